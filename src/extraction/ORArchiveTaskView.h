#pragma once

#include "archive/names/ORRawName.h"
#include "extraction/ORArchiveTaskViewBase.h"
#include "extraction/ORMultipleTasksView.h"
#include "extraction/ORTaskEncodingQuestion.h"
#include "extraction/ORTaskErrorQuestion.h"
#include "extraction/ORTaskNotice.h"
#include "extraction/ORTaskPasswordQuestion.h"
#include "extraction/ORTaskProgressView.h"
#include "extraction/ORTaskWaitView.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class ORArchiveManageController;
class QAbstractButton;
class QKeyEvent;

// The row of one extraction job in the task window. It shows one of six sub-views
// (waiting, progress, an error with a choice, an error to confirm, a password or a
// filename-encoding question) and carries the job's questions from its worker thread
// to the user: the worker posts the question to the main thread and sleeps on the
// row's condition lock until an answer button wakes it. Each question takes exactly
// one answer.
class ORArchiveTaskView : public ORMultipleTasksView, public ORArchiveTaskViewBase
{
    Q_OBJECT
public:
    // Answers of the buttons: stop and OK are 0, continue is 1.
    enum Response { Stop = 0, Continue = 1 };

    explicit ORArchiveTaskView(QWidget *parent = nullptr);
    ~ORArchiveTaskView() override;

    void setArchiveController(std::shared_ptr<ORArchiveManageController> controller);
    std::shared_ptr<ORArchiveManageController> archiveController() const { return archive; }

    // Main thread.
    void setCancelAction(const QByteArray &selector, QObject *target) override;
    void showNotice(const QString &message, std::function<void()> confirmed) override;
    // The same, for a result that may be good news (a test that found everything intact).
    void showResult(const QString &message, bool good, std::function<void()> confirmed);
    void setupWaitView();
    void updateWaitView();
    void setupProgressViewInPreparingMode();

    // Worker thread.
    void setName(const QString &name) override;
    void setProgress(double fraction) override;
    void setProgressReport(const ORExtractionProgress &progress) override;
    bool displayError(const QString &message, bool *ignoreAll) override;
    void displayOpenError(const QString &message) override;
    quint32 displayEncodingSelectorForRawName(const ORRawName &name) override;
    QString displayPasswordInputWithApplyToAllPointer(bool *applyToAll, quint32 *encoding) override;
    QString displayPasswordInputAfterWrongPassword(bool *applyToAll, quint32 *encoding) override;
    bool displayExpansionQuestion(const QString &message) override;

    // Main thread: stops the job the way its cancel button does, and answers an open
    // question with stop (a notice with OK).
    void stopJob();
    bool hasOpenQuestion() const { return openKind != NoQuestion; }

    // The handshake: the worker waits for an answer, the main thread provides one.
    int waitForResponseFromUI();
    void provideResponseFromUI(int response);

    // The sub-views, null until first used.
    QWidget *waitview() const { return waitRow.view(); }
    QWidget *progressview() const { return progressRow.view(); }
    QWidget *errorview() const { return errorQuestion.view(); }
    QWidget *openerrorview() const { return notice.view(); }
    QWidget *passwordview() const { return passwordQuestion.view(); }
    QWidget *encodingview() const { return encodingQuestion.view(); }

    // Heights of the password question without and with the encoding pop-up.
    static constexpr int PasswordViewHeight = 86;
    static constexpr int PasswordViewWithEncodingHeight = 106;

protected:
    // Return and Escape answer the open question while the focus is in this row.
    void keyPressEvent(QKeyEvent *event) override;
    // Wrapped sentences need more lines in a narrower row.
    void resizeEvent(QResizeEvent *event) override;

public slots:
    void cancelWait();
    void cancelExtraction();
    void stopAfterError();
    void continueAfterError();
    void okAfterOpenError();
    void stopAfterPassword();
    void continueAfterPassword();
    void stopAfterEncoding();
    void continueAfterEncoding();
    void selectEncoding();

private:
    enum QuestionKind {
        NoQuestion,
        ErrorQuestion,
        ExpansionQuestion,
        OpenErrorQuestion,
        PasswordQuestion,
        EncodingQuestion
    };

    void setupErrorView(const QString &message);
    void setupExpansionView(const QString &message);
    void setupOpenErrorView(const QString &message);
    void setupPasswordView(bool afterWrongPassword);
    void setupEncodingViewForRawName(const ORRawName &name);
    void showProgressView();
    void applyReport(const ORExtractionProgress &progress);
    QString askForPassword(bool afterWrongPassword, bool *applyToAll, quint32 *encoding);
    // Shows a question's sub-view as high as its text needs and puts the focus on its
    // default control.
    void showQuestion(QWidget *view, QWidget *defaultControl);
    int fittedHeight(QWidget *view) const;
    void getUserAttention();

    // Opens a question: its answer buttons take one click between them.
    void openQuestion(QuestionKind kind, std::initializer_list<QAbstractButton *> buttons);
    // True for the first answer to the open question; closes it.
    bool takeAnswer();
    void callCancelAction(QAbstractButton *button);

    QString archiveFileName() const;
    // The row's job tests its archive rather than extracting it.
    bool testing() const;
    QString archivePath() const;

    // Runs fn on the main thread later; the call is dropped if the row is gone.
    void post(std::function<void()> fn);

    std::shared_ptr<ORArchiveManageController> archive;
    QPointer<QObject> canceltarget;
    QByteArray cancelselector;

    ORTaskWaitView waitRow;
    ORTaskProgressView progressRow;
    // The questions' sub-views.
    ORTaskErrorQuestion errorQuestion;
    ORTaskNotice notice;
    ORTaskPasswordQuestion passwordQuestion;
    ORTaskEncodingQuestion encodingQuestion;

    // pauselock with its integer condition: 0 = no answer pending, 1 = an answer waits.
    std::mutex pauselock;
    std::condition_variable pausechanged;
    int condition = 0;
    int uiresponse = 0;
    // What the controls held when the answer was given, read by the worker once it has
    // taken the answer (guarded by pauselock).
    bool answeredIgnoreAll = false;
    bool answeredApplyToAll = false;
    quint32 answeredEncoding = 0;
    QString password;

    // Main thread only.
    QuestionKind openKind = NoQuestion;
    QList<QPointer<QAbstractButton>> answerButtons;
    std::function<void()> noticeConfirmed;

    // Progress and name reports are merged: only the latest value is shown.
    std::mutex progresslock;
    ORExtractionProgress pendingProgress;
    bool progressPosted = false;
    std::mutex namelock;
    QString pendingName;
    bool namePosted = false;
};
