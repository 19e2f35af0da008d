#include "extraction/ORArchiveTaskView.h"

#include "extraction/ORArchiveManageController.h"
#include "extraction/ORElidedLabel.h"
#include "extraction/ORNameElision.h"
#include "extraction/ORTaskListsView.h"
#include "platform/ORFileIcons.h"
#include "shared/OREncodePopButton.h"

#include "ui_OREncodeView.h"
#include "ui_ORPasswordView.h"
#include "ui_ORReadErrorView.h"
#include "ui_ORUnarchiveErrorView.h"
#include "ui_ProgressView.h"
#include "ui_WaitView.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMetaObject>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <algorithm>

static void initTaskViewResources()
{
    // The icons live in the core library's resources, which a static link would drop.
    static const bool once = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(once);
}

namespace {

void setIcon(QLabel *label, const QString &path)
{
    label->setPixmap(ORFileIcons::archiveIconForPath(path).pixmap(label->minimumSize()));
}

// Forgets the cached sizes of a layout and of the layouts inside it.
void invalidateLayouts(QLayoutItem *item)
{
    item->invalidate();
    if (QLayout *layout = item->layout()) {
        for (int i = 0; QLayoutItem *child = layout->itemAt(i); ++i)
            invalidateLayouts(child);
    }
}

// The height a sub-view has in its layout file: the least it takes in the row.
const char *const baseHeightProperty = "orBaseHeight";

void keepBaseHeight(QWidget *view)
{
    view->setProperty(baseHeightProperty, view->height());
    // Out of the row a sub-view is a hidden window, and a window's layout would make its
    // minimum size that of whatever it showed last: the row sets the heights instead.
    // (A minimum of 0 would not count as set.)
    view->setMinimumSize(1, 1);
}

void setStandardIcon(QLabel *label, QStyle::StandardPixmap which)
{
    label->setPixmap(QApplication::style()->standardIcon(which).pixmap(label->minimumSize()));
}

} // namespace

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
    for (QWidget *view :
         {waitView, progressView, errorView, openErrorView, passwordView, encodingView}) {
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

void ORArchiveTaskView::loadWaitView()
{
    if (waitView)
        return;
    waitView = new QWidget;
    waitUi = std::make_unique<Ui::WaitView>();
    waitUi->setupUi(waitView);
    keepBaseHeight(waitView);
    connect(waitUi->waitCancelButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::cancelWait);
}

void ORArchiveTaskView::loadProgressView()
{
    if (progressView)
        return;
    progressView = new QWidget;
    progressUi = std::make_unique<Ui::ProgressView>();
    progressUi->setupUi(progressView);
    keepBaseHeight(progressView);
    // The figures wrap in a narrow window rather than lose their end.
    progressUi->progressdetailfield->setWordWrap(true);
    connect(progressUi->progressCancelButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::cancelExtraction);
}

void ORArchiveTaskView::loadErrorView()
{
    if (errorView)
        return;
    errorView = new QWidget;
    errorUi = std::make_unique<Ui::ORUnarchiveErrorView>();
    errorUi->setupUi(errorView);
    errorUi->errorfield->setWordWrap(true);
    keepBaseHeight(errorView);
    connect(errorUi->errorStopButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::stopAfterError);
    connect(errorUi->errorContinueButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::continueAfterError);
}

void ORArchiveTaskView::loadOpenErrorView()
{
    if (openErrorView)
        return;
    openErrorView = new QWidget;
    openErrorUi = std::make_unique<Ui::ORReadErrorView>();
    openErrorUi->setupUi(openErrorView);
    openErrorUi->openerrorfield->setWordWrap(true);
    keepBaseHeight(openErrorView);
    connect(openErrorUi->openErrorOkButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::okAfterOpenError);
}

void ORArchiveTaskView::loadPasswordView()
{
    if (passwordView)
        return;
    passwordView = new QWidget;
    passwordUi = std::make_unique<Ui::ORPasswordView>();
    passwordUi->setupUi(passwordView);
    passwordUi->passwordmessagefield->setWordWrap(true);
    keepBaseHeight(passwordView);
    connect(passwordUi->passwordStopButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::stopAfterPassword);
    connect(passwordUi->passwordContinueButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::continueAfterPassword);
}

void ORArchiveTaskView::loadEncodingView()
{
    if (encodingView)
        return;
    encodingView = new QWidget;
    encodingUi = std::make_unique<Ui::OREncodeView>();
    encodingUi->setupUi(encodingView);
    encodingUi->encodingmessagefield->setWordWrap(true);
    keepBaseHeight(encodingView);
    connect(encodingUi->encodingStopButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::stopAfterEncoding);
    connect(encodingUi->encodingContinueButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::continueAfterEncoding);
    connect(encodingUi->btnEncodePopButton, &QComboBox::currentIndexChanged, this,
            &ORArchiveTaskView::selectEncoding);
}

// ---- main-thread states ----

void ORArchiveTaskView::setCancelAction(const QByteArray &selector, QObject *target)
{
    cancelselector = selector;
    canceltarget = target;
}

void ORArchiveTaskView::setupWaitView()
{
    loadWaitView();
    updateWaitView();
    setIcon(waitUi->waiticon, archivePath());
    setDisplayedView(waitView);
}

void ORArchiveTaskView::updateWaitView()
{
    loadWaitView();
    const QStringList all = archive ? archive->allFilenames() : QStringList();
    if (all.size() > 1)
        waitUi->waitfield->setTextWithName(tr("%1 (+%n more)", nullptr, int(all.size() - 1)),
                                           archiveFileName());
    else
        waitUi->waitfield->setText(archiveFileName());
}

void ORArchiveTaskView::setupProgressViewInPreparingMode()
{
    loadProgressView();
    progressUi->actionfield->setTextWithName(testing() ? tr("Preparing to test \"%1\"")
                                                       : tr("Preparing to extract \"%1\""),
                                             archiveFileName());
    progressUi->namefield->setText(QString());
    progressUi->progressdetailfield->clear();
    progressView->resize(progressView->width(), progressView->property(baseHeightProperty).toInt());
    setIcon(progressUi->progressicon, archivePath());
    // A range of 0 to 0 is Qt's busy (indeterminate, animated) bar.
    progressUi->progressindicator->setRange(0, 0);
    progressUi->progressindicator->setValue(-1);
    setDisplayedView(progressView);
}

void ORArchiveTaskView::showProgressView()
{
    if (!progressView)
        setupProgressViewInPreparingMode();
    else
        setDisplayedView(progressView);
}

void ORArchiveTaskView::applyProgress(double fraction)
{
    loadProgressView();
    QProgressBar *bar = progressUi->progressindicator;
    if (bar->maximum() == 0) {
        // The first report of the job: the bar stops being busy and starts counting.
        progressUi->actionfield->setTextWithName(
            testing() ? tr("Testing \"%1\"") : tr("Extracting \"%1\""), archiveFileName());
        bar->setRange(0, 10000);
        bar->setValue(0);
    }
    bar->setValue(int(qBound(0.0, fraction, 1.0) * 10000.0 + 0.5));
}

void ORArchiveTaskView::applyReport(const ORExtractionProgress &progress)
{
    loadProgressView();
    if (progress.fraction >= 0)
        applyProgress(progress.fraction);
    progressUi->progressdetailfield->setText(ORExtractionProgress::text(progress));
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
    const int base = view->property(baseHeightProperty).toInt();
    const int width = this->width() > 0 ? this->width() : view->width();
    QLayout *layout = view->layout();
    if (!layout)
        return base;
    // Controls just shown or hidden have not reached the layouts' cached heights yet.
    invalidateLayouts(layout);
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height();
    return std::max(base, needed);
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
    if (!view || view == waitView || event->oldSize().width() == width())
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
    loadErrorView();
    errorUi->errorfield->setText(message);
    setStandardIcon(errorUi->erroricon, QStyle::SP_MessageBoxWarning);
    errorUi->errorapplyallcheck->setVisible(true);
    errorUi->errorStopButton->setText(tr("Stop"));
    errorUi->errorContinueButton->setText(tr("Continue"));
    errorUi->errorStopButton->setDefault(false);
    errorUi->errorContinueButton->setDefault(true);
    openQuestion(ErrorQuestion, {errorUi->errorStopButton, errorUi->errorContinueButton});
    showQuestion(errorView, errorUi->errorContinueButton);
}

void ORArchiveTaskView::setupExpansionView(const QString &message)
{
    // The error view with other answers: keep going, or stop (the default).
    loadErrorView();
    errorUi->errorfield->setText(message);
    setStandardIcon(errorUi->erroricon, QStyle::SP_MessageBoxWarning);
    errorUi->errorapplyallcheck->setChecked(false);
    errorUi->errorapplyallcheck->setVisible(false);
    errorUi->errorStopButton->setText(tr("Stop"));
    errorUi->errorContinueButton->setText(tr("Keep going"));
    errorUi->errorContinueButton->setDefault(false);
    errorUi->errorStopButton->setDefault(true);
    openQuestion(ExpansionQuestion, {errorUi->errorStopButton, errorUi->errorContinueButton});
    showQuestion(errorView, errorUi->errorStopButton);
}

void ORArchiveTaskView::setupOpenErrorView(const QString &message)
{
    loadOpenErrorView();
    openErrorUi->openerrorfield->setText(message);
    setStandardIcon(openErrorUi->openerroricon, QStyle::SP_MessageBoxCritical);
    openQuestion(OpenErrorQuestion, {openErrorUi->openErrorOkButton});
    showQuestion(openErrorView, openErrorUi->openErrorOkButton);
}

void ORArchiveTaskView::setupPasswordView(bool afterWrongPassword)
{
    loadPasswordView();
    passwordUi->passwordmessagefield->setText(
        tr("Enter a PASSWORD to open the archive \"%1\".")
            .arg(ORNameElision::elideMiddle(archiveFileName())));
    passwordUi->passwordwrongfield->setVisible(afterWrongPassword);
    setIcon(passwordUi->passwordicon, archivePath());
    passwordUi->passwordfield->clear();
    const bool encodingMatters = archive && archive->caresAboutPasswordEncoding();
    if (encodingMatters) {
        passwordView->resize(passwordView->width(), PasswordViewWithEncodingHeight);
        passwordUi->passwordpopup->buildEncodingListWithDefaultEncoding();
        passwordUi->passwordpopup->selectItemWithTag(0);
    } else {
        passwordView->resize(passwordView->width(), PasswordViewHeight);
    }
    passwordUi->passwordpopuplabel->setVisible(encodingMatters);
    passwordUi->passwordpopup->setVisible(encodingMatters);
    passwordView->setProperty(baseHeightProperty, passwordView->height());
    openQuestion(PasswordQuestion,
                 {passwordUi->passwordStopButton, passwordUi->passwordContinueButton});
    showQuestion(passwordView, passwordUi->passwordfield);
}

void ORArchiveTaskView::setupEncodingViewForRawName(const ORRawName &name)
{
    namestring = name;
    loadEncodingView();
    setIcon(encodingUi->encodingicon, archivePath());
    encodingUi->encodingmessagefield->setText(
        tr("Choose the encoding of the file names in the archive \"%1\":")
            .arg(ORNameElision::elideMiddle(archiveFileName())));
    OREncodePopButton *popup = encodingUi->btnEncodePopButton;
    {
        const QSignalBlocker quiet(popup);
        popup->buildEncodingListMatchingRawName(&namestring);
        if (namestring.encoding() != 0 && !popup->selectItemWithTag(namestring.encoding()))
            popup->selectItemWithTag(5); // ISO Latin 1
    }
    selectEncoding();
    openQuestion(EncodingQuestion,
                 {encodingUi->encodingStopButton, encodingUi->encodingContinueButton});
    showQuestion(encodingView, encodingUi->encodingContinueButton);
}

void ORArchiveTaskView::selectEncoding()
{
    if (!encodingUi)
        return;
    const quint32 tag = quint32(encodingUi->btnEncodePopButton->selectedTag());
    encodingUi->encodingfield->setText(
        namestring.canDecodeWithEncoding(tag) ? namestring.stringWithEncoding(tag) : QString());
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
        setStandardIcon(openErrorUi->openerroricon, QStyle::SP_DialogApplyButton);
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
        answeredIgnoreAll = errorUi->errorapplyallcheck->isChecked();
    }
    provideResponseFromUI(Stop);
}

void ORArchiveTaskView::continueAfterError()
{
    if (!takeAnswer())
        return;
    {
        std::lock_guard<std::mutex> lock(pauselock);
        answeredIgnoreAll = errorUi->errorapplyallcheck->isChecked();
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
        password = passwordUi->passwordfield->text();
        if (password.isNull())
            password = QLatin1String("");
        answeredApplyToAll = passwordUi->passwordapplyallcheck->isChecked();
        answeredEncoding = passwordUi->passwordpopup->isVisibleTo(passwordView)
                               ? quint32(passwordUi->passwordpopup->selectedTag())
                               : 0;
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
        answeredEncoding = quint32(encodingUi->btnEncodePopButton->selectedTag());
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
    callCancelAction(waitUi ? waitUi->waitCancelButton : nullptr);
}

void ORArchiveTaskView::cancelExtraction()
{
    callCancelAction(progressUi ? progressUi->progressCancelButton : nullptr);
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
        loadProgressView();
        progressUi->namefield->setText(text);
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
