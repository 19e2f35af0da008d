#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <memory>

class ORArchiveTaskView;
class QAbstractButton;
class QWidget;
namespace Ui {
class WaitView;
}

// The sub-view of an extraction row whose job waits in the queue: the archive's name
// (with how many more volumes it has) and Cancel. The row owns the sub-view once it is
// made.
class ORTaskWaitView
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveTaskView)
public:
    ORTaskWaitView();
    ~ORTaskWaitView();

    // Made on first use; Cancel goes to the row's slot.
    QWidget *load(ORArchiveTaskView *row);
    QWidget *view() const { return m_view; }

    // volumes: every volume's path once known (the first is the archive).
    void setup(const QString &archivePath, const QStringList &volumes);
    void update(const QString &archivePath, const QStringList &volumes);
    QAbstractButton *cancelButton() const;

private:
    QWidget *m_view = nullptr;
    std::unique_ptr<Ui::WaitView> ui;
};
