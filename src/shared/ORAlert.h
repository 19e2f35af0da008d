#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QMessageBox;
class QWidget;

// The one form of every alert: the message "Information", the text as informative
// text, and the named buttons ("OK" when none are named). The answer is 1000 for the
// first button, 1001 for the second, and so on.
class ORAlert
{
public:
    ORAlert() = delete;

    static constexpr int FirstButtonReturn = 1000;

    // Shows the alert as a sheet of window (window-modal) and returns at once; completion
    // receives the answer. The alert deletes itself afterwards.
    static QMessageBox *beginSheet(QWidget *window, const QString &text,
                                   const QStringList &buttons = {},
                                   std::function<void(int)> completion = {});
    // Application-modal: waits for the answer and returns it.
    static int runModal(const QString &text, const QStringList &buttons = {});
    // The alert, not yet shown.
    static QMessageBox *alert(const QString &text, const QStringList &buttons,
                              QWidget *window = nullptr);
};
