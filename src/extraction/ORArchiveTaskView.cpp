#include "extraction/ORArchiveTaskView.h"

#include "extraction/ORArchiveManageController.h"
#include "extraction/OREncodePopButton.h"
#include "platform/ORFileIcons.h"

#include "ui_OREncodeView.h"
#include "ui_ORPasswordView.h"
#include "ui_ORReadErrorView.h"
#include "ui_ORUnarchiveErrorView.h"
#include "ui_ProgressView.h"
#include "ui_WaitView.h"

#include <QApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QStyle>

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
    label->setPixmap(ORFileIcons::pixmapForPath(path, label->minimumSize()));
}

void setStandardIcon(QLabel *label, QStyle::StandardPixmap which)
{
    label->setPixmap(QApplication::style()->standardIcon(which).pixmap(label->minimumSize()));
}

} // namespace

ORArchiveTaskView::ORArchiveTaskView(QWidget *parent) : ORMultipleTasksView(parent)
{
    initTaskViewResources();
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
    connect(passwordUi->passwordStopButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::stopAfterPassword);
    connect(passwordUi->passwordContinueButton, &QAbstractButton::clicked, this,
            &ORArchiveTaskView::continueAfterPassword);
    connect(passwordUi->passwordfield, &QLineEdit::returnPressed, this,
            &ORArchiveTaskView::continueAfterPassword);
}

void ORArchiveTaskView::loadEncodingView()
{
    if (encodingView)
        return;
    encodingView = new QWidget;
    encodingUi = std::make_unique<Ui::OREncodeView>();
    encodingUi->setupUi(encodingView);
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
    QString text = archiveFileName();
    const QStringList all = archive ? archive->allFilenames() : QStringList();
    if (all.size() > 1)
        text = tr("%1 (+%2 more)").arg(text).arg(all.size() - 1);
    waitUi->waitfield->setText(text);
}

void ORArchiveTaskView::setupProgressViewInPreparingMode()
{
    loadProgressView();
    progressUi->actionfield->setText(tr("Preparing to extract \"%1\"").arg(archiveFileName()));
    progressUi->namefield->setText(QString());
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
        progressUi->actionfield->setText(tr("Extracting \"%1\"").arg(archiveFileName()));
        bar->setRange(0, 10000);
        bar->setValue(0);
    }
    bar->setValue(int(qBound(0.0, fraction, 1.0) * 10000.0 + 0.5));
}

void ORArchiveTaskView::setupErrorView(const QString &message)
{
    loadErrorView();
    errorUi->errorfield->setText(message);
    setStandardIcon(errorUi->erroricon, QStyle::SP_MessageBoxWarning);
    openQuestion({errorUi->errorStopButton, errorUi->errorContinueButton});
    setDisplayedView(errorView);
    getUserAttention();
}

void ORArchiveTaskView::setupOpenErrorView(const QString &message)
{
    loadOpenErrorView();
    openErrorUi->openerrorfield->setText(message);
    setStandardIcon(openErrorUi->openerroricon, QStyle::SP_MessageBoxCritical);
    openQuestion({openErrorUi->openErrorOkButton});
    setDisplayedView(openErrorView);
    getUserAttention();
}

void ORArchiveTaskView::setupPasswordView()
{
    loadPasswordView();
    passwordUi->passwordmessagefield->setText(
        tr("Enter a PASSWORD to open the archive \"%1\".").arg(archiveFileName()));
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
    openQuestion({passwordUi->passwordStopButton, passwordUi->passwordContinueButton});
    setDisplayedView(passwordView);
    passwordUi->passwordfield->setFocus(Qt::OtherFocusReason);
    getUserAttention();
}

void ORArchiveTaskView::setupEncodingViewForRawName(const ORRawName &name)
{
    namestring = name;
    loadEncodingView();
    setIcon(encodingUi->encodingicon, archivePath());
    OREncodePopButton *popup = encodingUi->btnEncodePopButton;
    {
        const QSignalBlocker quiet(popup);
        popup->buildEncodingListMatchingRawName(&namestring);
        if (namestring.encoding() != 0 && !popup->selectItemWithTag(namestring.encoding()))
            popup->selectItemWithTag(5); // ISO Latin 1
    }
    selectEncoding();
    openQuestion({encodingUi->encodingStopButton, encodingUi->encodingContinueButton});
    setDisplayedView(encodingView);
    getUserAttention();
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

void ORArchiveTaskView::getUserAttention()
{
    QWidget *window = this->window();
    if (window == this)
        return; // not in a window yet
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::alert(window);
}

// ---- answers ----

void ORArchiveTaskView::openQuestion(std::initializer_list<QAbstractButton *> buttons)
{
    questionOpen = true;
    answerButtons.clear();
    for (QAbstractButton *button : buttons) {
        button->setEnabled(true);
        answerButtons << button;
    }
}

bool ORArchiveTaskView::takeAnswer()
{
    if (!questionOpen)
        return false;
    questionOpen = false;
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
    if (noticeConfirmed) {
        // A notice of the main thread: nobody waits on the lock for it.
        std::function<void()> confirmed = std::move(noticeConfirmed);
        noticeConfirmed = nullptr;
        confirmed();
        return;
    }
    provideResponseFromUI(Stop);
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
    pendingProgress.store(fraction);
    if (progressPosted.exchange(true))
        return;
    post([this] {
        progressPosted.store(false);
        applyProgress(pendingProgress.load());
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
    post([this, message] { setupOpenErrorView(message); });
    waitForResponseFromUI();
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

QString ORArchiveTaskView::displayPasswordInputWithApplyToAllPointer(bool *applyToAll,
                                                                     quint32 *encoding)
{
    post([this] { setupPasswordView(); });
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
