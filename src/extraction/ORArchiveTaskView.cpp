#include "extraction/ORArchiveTaskView.h"

#include "extraction/ORArchiveManageController.h"
#include "extraction/ORTaskListsView.h"
#include "extraction/ORTaskRowLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMetaObject>
#include <QScrollArea>
#include <QTimer>

static void initTaskViewResources()
{
    // The icons live in the core library's resources, which a static link would drop.
    static const bool once = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(once);
}

ORArchiveTaskView::ORArchiveTaskView(QWidget *parent) : ORMultipleTasksView(parent)
{
    initTaskViewResources();
    // The row itself takes the focus after an answer, so that it never passes on to
    // another job's cancel button.
    setFocusPolicy(Qt::ClickFocus);
}

ORArchiveTaskView::~ORArchiveTaskView()
{
    // Sub-views that are not shown now have no parent; the shown one goes with the row.
    for (QWidget *view : {waitRow.view(), progressRow.view(), errorQuestion.view(), notice.view(),
                          passwordQuestion.view(), encodingQuestion.view()}) {
        if (view && view->parentWidget() != this)
            delete view;
    }
}

void ORArchiveTaskView::setArchiveController(std::shared_ptr<ORArchiveManageController> controller)
{
    archive = std::move(controller);
}

QString ORArchiveTaskView::archivePath() const
{
    return archive ? archive->filename() : QString();
}

QString ORArchiveTaskView::archiveFileName() const
{
    return QFileInfo(archivePath()).fileName();
}

void ORArchiveTaskView::post(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

// ---- loading the sub-views ----

// ---- main-thread states ----

void ORArchiveTaskView::setCancelAction(const QByteArray &selector, QObject *target)
{
    cancelselector = selector;
    canceltarget = target;
}

void ORArchiveTaskView::setupWaitView()
{
    waitRow.load(this);
    waitRow.setup(archivePath(), archive ? archive->allFilenames() : QStringList());
    setDisplayedView(waitRow.view());
}

void ORArchiveTaskView::updateWaitView()
{
    waitRow.load(this);
    waitRow.update(archivePath(), archive ? archive->allFilenames() : QStringList());
}

void ORArchiveTaskView::setupProgressViewInPreparingMode()
{
    progressRow.load(this);
    progressRow.setupPreparing(archivePath(), testing());
    setDisplayedView(progressRow.view());
}

void ORArchiveTaskView::showProgressView()
{
    if (!progressRow.view())
        setupProgressViewInPreparingMode();
    else
        setDisplayedView(progressRow.view());
}

void ORArchiveTaskView::applyReport(const ORExtractionProgress &progress)
{
    QWidget *progressView = progressRow.load(this);
    progressRow.setReport(progress, archivePath(), testing());
    // Grows when the figures need another line, and does not shrink back while the job
    // runs, so that the row does not jump up and down with the numbers.
    if (displayedView() == progressView) {
        const int height = fittedHeight(progressView);
        if (height > progressView->height()) {
            progressView->resize(progressView->width(), height);
            if (ORTaskListsView *list = taskListsView())
                list->setHeight(height, this);
            else
                resize(width(), height);
        }
    }
}

int ORArchiveTaskView::fittedHeight(QWidget *view) const
{
    return ORTaskRowLayout::fittedHeight(view, width() > 0 ? width() : view->width());
}

void ORArchiveTaskView::showQuestion(QWidget *view, QWidget *defaultControl)
{
    view->resize(view->width(), fittedHeight(view));
    setDisplayedView(view);
    if (defaultControl)
        defaultControl->setFocus(Qt::OtherFocusReason);
    getUserAttention();
}

void ORArchiveTaskView::resizeEvent(QResizeEvent *event)
{
    ORMultipleTasksView::resizeEvent(event);
    QWidget *view = displayedView();
    if (!view || view == waitRow.view() || event->oldSize().width() == width())
        return;
    const int height = fittedHeight(view);
    if (height == view->height())
        return;
    view->resize(view->width(), height);
    if (ORTaskListsView *list = taskListsView())
        list->setHeight(height, this);
    else
        resize(width(), height);
}

void ORArchiveTaskView::setupErrorView(const QString &message)
{
    errorQuestion.load(this);
    errorQuestion.setupError(message);
    openQuestion(ErrorQuestion, {errorQuestion.stopButton(), errorQuestion.continueButton()});
    showQuestion(errorQuestion.view(), errorQuestion.continueButton());
}

void ORArchiveTaskView::setupExpansionView(const QString &message)
{
    // The error view with other answers: keep going, or stop (the default).
    errorQuestion.load(this);
    errorQuestion.setupExpansion(message);
    openQuestion(ExpansionQuestion, {errorQuestion.stopButton(), errorQuestion.continueButton()});
    showQuestion(errorQuestion.view(), errorQuestion.stopButton());
}

void ORArchiveTaskView::setupOpenErrorView(const QString &message)
{
    notice.load(this);
    notice.setup(message);
    openQuestion(OpenErrorQuestion, {notice.okButton()});
    showQuestion(notice.view(), notice.okButton());
}

void ORArchiveTaskView::setupPasswordView(bool afterWrongPassword)
{
    passwordQuestion.load(this);
    passwordQuestion.setup(archivePath(), afterWrongPassword,
                           archive && archive->caresAboutPasswordEncoding());
    openQuestion(PasswordQuestion,
                 {passwordQuestion.stopButton(), passwordQuestion.continueButton()});
    showQuestion(passwordQuestion.view(), passwordQuestion.field());
}

void ORArchiveTaskView::setupEncodingViewForRawName(const ORRawName &name)
{
    encodingQuestion.load(this);
    encodingQuestion.setup(archivePath(), name);
    openQuestion(EncodingQuestion,
                 {encodingQuestion.stopButton(), encodingQuestion.continueButton()});
    showQuestion(encodingQuestion.view(), encodingQuestion.continueButton());
}

void ORArchiveTaskView::selectEncoding()
{
    encodingQuestion.showSample();
}

void ORArchiveTaskView::showNotice(const QString &message, std::function<void()> confirmed)
{
    setupOpenErrorView(message);
    noticeConfirmed = std::move(confirmed);
}

void ORArchiveTaskView::showResult(const QString &message, bool good,
                                   std::function<void()> confirmed)
{
    showNotice(message, std::move(confirmed));
    if (good)
        notice.markGood();
}

bool ORArchiveTaskView::testing() const
{
    return archive && archive->testsOnly();
}

void ORArchiveTaskView::getUserAttention()
{
    QWidget *window = this->window();
    if (window == this)
        return; // not in a window yet
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::alert(window);
    // A row below the end of a long list's view is scrolled to, once the list has taken
    // the row's new height.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            const QPointer<ORArchiveTaskView> self(this);
            QTimer::singleShot(0, area, [area, self] {
                if (self)
                    area->ensureWidgetVisible(self, 0, 0);
            });
            break;
        }
    }
}

// ---- answers ----

void ORArchiveTaskView::openQuestion(QuestionKind kind,
                                     std::initializer_list<QAbstractButton *> buttons)
{
    openKind = kind;
    answerButtons.clear();
    for (QAbstractButton *button : buttons) {
        button->setEnabled(true);
        answerButtons << button;
    }
}

bool ORArchiveTaskView::takeAnswer()
{
    if (openKind == NoQuestion)
        return false;
    openKind = NoQuestion;
    // The answer buttons are disabled and the sub-view goes: the focus stays in this
    // row instead of moving on to whatever comes next (another job's cancel button).
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    else if (QWidget *inWindow = window()->focusWidget(); inWindow && isAncestorOf(inWindow))
        setFocus(Qt::OtherFocusReason);
    for (const QPointer<QAbstractButton> &button : std::as_const(answerButtons)) {
        if (button)
            button->setEnabled(false);
    }
    answerButtons.clear();
    return true;
}

void ORArchiveTaskView::stopAfterError()
{
    if (!takeAnswer())
        return;
    {
        std::lock_guard<std::mutex> lock(pauselock);
        answeredIgnoreAll = errorQuestion.ignoreAll();
    }
    provideResponseFromUI(Stop);
}

void ORArchiveTaskView::continueAfterError()
{
    if (!takeAnswer())
        return;
    {
        std::lock_guard<std::mutex> lock(pauselock);
        answeredIgnoreAll = errorQuestion.ignoreAll();
    }
    provideResponseFromUI(Continue);
}

void ORArchiveTaskView::okAfterOpenError()
{
    if (!takeAnswer())
        return;
    // Nobody waits on the lock for a message: its job has ended without waiting.
    if (noticeConfirmed) {
        std::function<void()> confirmed = std::move(noticeConfirmed);
        noticeConfirmed = nullptr;
        confirmed();
    }
}

void ORArchiveTaskView::stopAfterPassword()
{
    if (!takeAnswer())
        return;
    provideResponseFromUI(Stop);
}

void ORArchiveTaskView::continueAfterPassword()
{
    if (!takeAnswer())
        return;
    {
        std::lock_guard<std::mutex> lock(pauselock);
        // An empty field is an empty password, never a stop.
        password = passwordQuestion.password();
        answeredApplyToAll = passwordQuestion.applyToAll();
        answeredEncoding = passwordQuestion.encoding();
    }
    provideResponseFromUI(Continue);
}

void ORArchiveTaskView::stopAfterEncoding()
{
    if (!takeAnswer())
        return;
    provideResponseFromUI(Stop);
}

void ORArchiveTaskView::continueAfterEncoding()
{
    if (!takeAnswer())
        return;
    {
        std::lock_guard<std::mutex> lock(pauselock);
        answeredEncoding = encodingQuestion.selectedEncoding();
    }
    provideResponseFromUI(Continue);
}

void ORArchiveTaskView::callCancelAction(QAbstractButton *button)
{
    if (button)
        button->setEnabled(false);
    if (canceltarget && !cancelselector.isEmpty())
        QMetaObject::invokeMethod(canceltarget, cancelselector.constData(), Qt::DirectConnection,
                                  Q_ARG(QObject *, this));
}

void ORArchiveTaskView::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool isEscape = event->key() == Qt::Key_Escape;
    if ((!isReturn && !isEscape) || event->modifiers() & ~Qt::KeypadModifier ||
        openKind == NoQuestion) {
        ORMultipleTasksView::keyPressEvent(event);
        return;
    }
    event->accept();
    switch (openKind) {
    case ErrorQuestion:
        isReturn ? continueAfterError() : stopAfterError();
        break;
    case ExpansionQuestion:
        // Stop is the default: only a click keeps such an entry going.
        stopAfterError();
        break;
    case OpenErrorQuestion:
        okAfterOpenError();
        break;
    case PasswordQuestion:
        isReturn ? continueAfterPassword() : stopAfterPassword();
        break;
    case EncodingQuestion:
        isReturn ? continueAfterEncoding() : stopAfterEncoding();
        break;
    case NoQuestion:
        break;
    }
}

void ORArchiveTaskView::stopJob()
{
    const QPointer<ORArchiveTaskView> self(this);
    callCancelAction(nullptr);
    if (!self)
        return;
    switch (openKind) {
    case ErrorQuestion:
    case ExpansionQuestion:
        stopAfterError();
        break;
    case OpenErrorQuestion:
        okAfterOpenError();
        break;
    case PasswordQuestion:
        stopAfterPassword();
        break;
    case EncodingQuestion:
        stopAfterEncoding();
        break;
    case NoQuestion:
        break;
    }
}

void ORArchiveTaskView::cancelWait()
{
    callCancelAction(waitRow.cancelButton());
}

void ORArchiveTaskView::cancelExtraction()
{
    callCancelAction(progressRow.cancelButton());
}

// ---- the handshake ----

int ORArchiveTaskView::waitForResponseFromUI()
{
    std::unique_lock<std::mutex> lock(pauselock);
    pausechanged.wait(lock, [this] { return condition == 1; });
    condition = 0;
    pausechanged.notify_all();
    return uiresponse;
}

void ORArchiveTaskView::provideResponseFromUI(int response)
{
    std::unique_lock<std::mutex> lock(pauselock);
    // Only waits when an earlier answer has not been taken yet.
    pausechanged.wait(lock, [this] { return condition == 0; });
    uiresponse = response;
    condition = 1;
    pausechanged.notify_all();
}

// ---- worker thread ----

void ORArchiveTaskView::setName(const QString &name)
{
    std::lock_guard<std::mutex> lock(namelock);
    pendingName = name;
    if (namePosted)
        return;
    namePosted = true;
    post([this] {
        QString text;
        {
            std::lock_guard<std::mutex> lock(namelock);
            text = pendingName;
            namePosted = false;
        }
        progressRow.load(this);
        progressRow.setEntryName(text);
    });
}

void ORArchiveTaskView::setProgress(double fraction)
{
    ORExtractionProgress progress;
    progress.fraction = fraction;
    setProgressReport(progress);
}

void ORArchiveTaskView::setProgressReport(const ORExtractionProgress &progress)
{
    std::lock_guard<std::mutex> lock(progresslock);
    pendingProgress = progress;
    if (progressPosted)
        return;
    progressPosted = true;
    post([this] {
        ORExtractionProgress latest;
        {
            std::lock_guard<std::mutex> lock(progresslock);
            latest = pendingProgress;
            progressPosted = false;
        }
        applyReport(latest);
    });
}

bool ORArchiveTaskView::displayError(const QString &message, bool *ignoreAll)
{
    post([this, message] { setupErrorView(message); });
    const int answer = waitForResponseFromUI();
    post([this] { showProgressView(); });
    std::lock_guard<std::mutex> lock(pauselock);
    if (ignoreAll)
        *ignoreAll = answeredIgnoreAll;
    return answer != Stop;
}

void ORArchiveTaskView::displayOpenError(const QString &message)
{
    // The job ends without waiting: the message stays in the row until it is confirmed,
    // while the next job goes ahead.
    post([this, message] { setupOpenErrorView(message); });
}

quint32 ORArchiveTaskView::displayEncodingSelectorForRawName(const ORRawName &name)
{
    post([this, name] { setupEncodingViewForRawName(name); });
    const int answer = waitForResponseFromUI();
    post([this] { showProgressView(); });
    if (answer == Stop)
        return 0;
    std::lock_guard<std::mutex> lock(pauselock);
    return answeredEncoding;
}

bool ORArchiveTaskView::displayExpansionQuestion(const QString &message)
{
    post([this, message] { setupExpansionView(message); });
    const int answer = waitForResponseFromUI();
    post([this] { showProgressView(); });
    return answer != Stop;
}

QString ORArchiveTaskView::displayPasswordInputWithApplyToAllPointer(bool *applyToAll,
                                                                     quint32 *encoding)
{
    return askForPassword(false, applyToAll, encoding);
}

QString ORArchiveTaskView::displayPasswordInputAfterWrongPassword(bool *applyToAll,
                                                                  quint32 *encoding)
{
    return askForPassword(true, applyToAll, encoding);
}

QString ORArchiveTaskView::askForPassword(bool afterWrongPassword, bool *applyToAll,
                                          quint32 *encoding)
{
    post([this, afterWrongPassword] { setupPasswordView(afterWrongPassword); });
    const int answer = waitForResponseFromUI();
    post([this] { showProgressView(); });
    std::lock_guard<std::mutex> lock(pauselock);
    const bool goOn = answer != Stop;
    if (applyToAll)
        *applyToAll = goOn && answeredApplyToAll;
    if (encoding)
        *encoding = goOn ? answeredEncoding : 0;
    if (!goOn)
        return QString();
    const QString result = password;
    password.clear();
    return result;
}
