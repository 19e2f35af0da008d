#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

class ORArchiveTaskView;
class QAbstractButton;
class QWidget;
struct ORExtractionProgress;
namespace Ui {
class ProgressView;
}

// The sub-view of an extraction row whose job runs: what it does to which archive, the
// entry being written, the bar (busy until the first report) and the figures, and
// Cancel. The row owns the sub-view once it is made and sets its height.
class ORTaskProgressView
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveTaskView)
public:
    ORTaskProgressView();
    ~ORTaskProgressView();

    // Made on first use; Cancel goes to the row's slot.
    QWidget *load(ORArchiveTaskView *row);
    QWidget *view() const { return m_view; }

    // testing: the job tests its archive rather than extracting it.
    void setupPreparing(const QString &archivePath, bool testing);
    void setFraction(double fraction, const QString &archivePath, bool testing);
    void setReport(const ORExtractionProgress &progress, const QString &archivePath, bool testing);
    void setEntryName(const QString &name);
    QAbstractButton *cancelButton() const;

private:
    QWidget *m_view = nullptr;
    std::unique_ptr<Ui::ProgressView> ui;
};
