#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

class ORArchiveTaskView;
class QAbstractButton;
class QWidget;
namespace Ui {
class ORUnarchiveErrorView;
}

// The question of an extraction row about an entry that failed (Stop, or Continue with
// "Ignore all errors") or that grows beyond what its archive could hold (Stop, or Keep
// going). The row owns the sub-view once it is made.
class ORTaskErrorQuestion
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveTaskView)
public:
    ORTaskErrorQuestion();
    ~ORTaskErrorQuestion();

    // Made on first use; its buttons answer through the row's slots.
    QWidget *load(ORArchiveTaskView *row);
    QWidget *view() const { return m_view; }

    // Continue is the default.
    void setupError(const QString &message);
    // Stop is the default, and there is nothing to ignore.
    void setupExpansion(const QString &message);
    QAbstractButton *stopButton() const;
    QAbstractButton *continueButton() const;
    bool ignoreAll() const;

private:
    void setMessage(const QString &message);

    QWidget *m_view = nullptr;
    std::unique_ptr<Ui::ORUnarchiveErrorView> ui;
};
