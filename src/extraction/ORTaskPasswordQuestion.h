#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

class ORArchiveTaskView;
class QAbstractButton;
class QWidget;
namespace Ui {
class ORPasswordView;
}

// The password question of an extraction row: the field, "Apply to all archives", and
// for the archives whose passwords depend on it, the encoding the password was typed
// for. The row owns the sub-view once it is made.
class ORTaskPasswordQuestion
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveTaskView)
public:
    ORTaskPasswordQuestion();
    ~ORTaskPasswordQuestion();

    // Made on first use; its buttons answer through the row's slots.
    QWidget *load(ORArchiveTaskView *row);
    QWidget *view() const { return m_view; }

    // An empty field, with the warning after a wrong password, the encoding pop-up when
    // the encoding matters, and the row height that goes with it.
    void setup(const QString &archivePath, bool afterWrongPassword, bool encodingMatters);
    QAbstractButton *stopButton() const;
    QAbstractButton *continueButton() const;
    QWidget *field() const;

    // The answer as the controls hold it: an empty field is an empty password (never
    // null); encoding 0 when the pop-up is not shown.
    QString password() const;
    bool applyToAll() const;
    quint32 encoding() const;

private:
    QWidget *m_view = nullptr;
    std::unique_ptr<Ui::ORPasswordView> ui;
};
