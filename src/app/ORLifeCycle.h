#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class AppDelegate;
class QMessageBox;
class QWidget;

// How long the program lives: while a job exists or one of its windows is shown, and
// not a moment longer, so that no invisible process is left behind once the user is
// done (a double-clicked archive, a closed main window). Quit ends the program at once
// when no job runs; otherwise it asks whether to stop the jobs, stops them, and ends.
class ORLifeCycle : public QObject
{
    Q_OBJECT
public:
    explicit ORLifeCycle(AppDelegate *delegate, QObject *parent = nullptr);
    ~ORLifeCycle() override;

    // From now on the program ends when nothing keeps it. Called once the start-up has
    // shown what the launch asked for.
    void start();
    bool isStarted() const { return started; }

    // Quit (the menu command, Ctrl+Q). window: where the question about running jobs
    // is shown (a sheet of it), or null.
    void quit(QWidget *window);
    // The question asked by quit() while jobs run, while it is open.
    QMessageBox *quitQuestion() const { return question; }

    // True while a window of the program is shown (a minimised one counts; menus and
    // tool tips do not).
    static bool anyWindowShown();

    // How long a notification with an action keeps the program after the rest is done,
    // and how long Quit waits for stopped jobs to end before the program ends anyway.
    void setLingerTimes(int notificationMs, int stopMs)
    {
        notificationLinger = notificationMs;
        stopTimeout = stopMs;
    }

signals:
    // Time to end the program.
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkSoon();
    void check();
    void end(const char *why);

    AppDelegate *delegate;
    bool started = false;
    bool stopping = false;
    bool ended = false;
    QTimer pendingCheck;
    QTimer stopDeadline;
    QElapsedTimer lingering;
    int notificationLinger = 10000;
    int stopTimeout = 5000;
    QPointer<QMessageBox> question;
};
