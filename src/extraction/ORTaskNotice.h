#pragma once

#include <QString>
#include <memory>

class ORArchiveTaskView;
class QAbstractButton;
class QWidget;
namespace Ui {
class ORReadErrorView;
}

// A message in an extraction row that takes only OK: why the archive could not be read,
// or a test's result. The row owns the sub-view once it is made.
class ORTaskNotice
{
public:
    ORTaskNotice();
    ~ORTaskNotice();

    // Made on first use; OK answers through the row's slot.
    QWidget *load(ORArchiveTaskView *row);
    QWidget *view() const { return m_view; }

    // With the error icon, or the good one.
    void setup(const QString &message);
    void markGood();
    QAbstractButton *okButton() const;

private:
    QWidget *m_view = nullptr;
    std::unique_ptr<Ui::ORReadErrorView> ui;
};
