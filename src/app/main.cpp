#include "app/AppDelegate.h"
#include "app/ORDBusService.h"
#include "app/ORLaunchBatch.h"
#include "app/ORLifeCycle.h"
#include "app/ORMainMenu.h"
#include "app/ORSingleInstance.h"
#include "app/ORTranslations.h"
#include "app/ORWindowForms.h"
#include "browser/ORArchiveContentsViewController.h"
#include "extraction/ORArchiveManageController.h"
#include "platform/ORProcessLimits.h"
#include "shared/ORPrefsDefault.h"
#include "winmail/DDWinmailParser.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFileOpenEvent>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The platform's file-open requests, where it sends them.
class FileOpenFilter : public QObject
{
public:
    explicit FileOpenFilter(AppDelegate *delegate) : delegate(delegate) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FileOpen) {
            delegate->applicationOpenFile(static_cast<QFileOpenEvent *>(event)->file());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AppDelegate *delegate;
};

// Qt's own options (QGuiApplication, QApplication and the X11 platform). They are known
// to the parser only so that it passes them over; QApplication takes them from argv.
void addQtOptions(QCommandLineParser &parser)
{
    static const char *const withValue[] = {
        "platform",      "platformpluginpath",
        "platformtheme", "plugin",
        "qmljsdebugger", "qwindowgeometry",
        "qwindowicon",   "qwindowtitle",
        "session",       "style",
        "stylesheet",    "display",
        "geometry",      "title",
        "name",          "visual",
    };
    static const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A launch request that lists its archive in the browser (--list).
constexpr int ListRequest = 4;
// A launch request whose paths are listed in the Compress tab (--compress).
constexpr int CompressRequest = 5;
// A start by the session bus for a request on it (--dbus-service): no window of its own.
constexpr int ServiceRequest = 6;
// How long a start by the bus waits for its request before it ends.
constexpr int ServiceWaitMs = 20000;

} // namespace

int main(int argc, char *argv[])
{
    ORProcessLimits::raiseOpenFilesLimit();

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tarnvale extracts the archives it is given, one after another, asking "
                       "where to put them unless an option says so."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption here(QStringLiteral("extract-here"),
                                  QStringLiteral("Extract each archive next to itself."));
    const QCommandLineOption desktop(
        QStringLiteral("extract-to-desktop"),
        QStringLiteral("Extract each archive into the desktop folder of the settings."));
    const QCommandLineOption elsewhere(
        QStringLiteral("extract-to"),
        QStringLiteral("Ask once for a folder and extract the archives into it."));
    const QCommandLineOption batch(
        QStringLiteral("batch"),
        QStringLiteral("Quit once the given archives are done (without it Tarnvale keeps "
                       "running); the exit status is 0 only when every job succeeded. A "
                       "launch that hands its archives to a running Tarnvale waits for them."));
    const QCommandLineOption noQuestions(
        QStringLiteral("no-questions"),
        QStringLiteral("Ask nothing: a job that needs a password, a file-name encoding or a "
                       "decision stops, and messages go to standard error."));
    const QCommandLineOption list(
        QStringLiteral("list"),
        QStringLiteral("Show the archive's contents in the browser instead of extracting it."));
    const QCommandLineOption compress(
        QStringLiteral("compress"),
        QStringLiteral("List the given files and folders in the Compress tab instead of "
                       "extracting them."));
    const QCommandLineOption service(
        QStringLiteral("dbus-service"),
        QStringLiteral("Start without a window and wait for requests on the session bus, as "
                       "the bus does when a file manager or script calls Tarnvale there; end "
                       "when they are done."));
    const QCommandLineOption test(
        QStringLiteral("test"),
        QStringLiteral("Test each archive: read every entry to its end and check it, writing "
                       "nothing; each row says whether the archive is intact. With --batch the "
                       "exit status is 0 only when every archive is intact."));
    parser.addOptions(
        {here, desktop, elsewhere, batch, noQuestions, list, compress, service, test});
    // Qt's options are written with one dash (-style fusion); ours with two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("archives"),
                                 QStringLiteral("The archives to extract."),
                                 QStringLiteral("[archives...]"));
    // Parsed before any window system is needed, so that --help works everywhere.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // No application object exists yet to name the program.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tarnvale"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    const int kinds = int(parser.isSet(here)) + int(parser.isSet(desktop)) +
                      int(parser.isSet(elsewhere)) + int(parser.isSet(list)) +
                      int(parser.isSet(compress)) + int(parser.isSet(service)) +
                      int(parser.isSet(test));
    if (kinds > 1) {
        std::fputs("Give at most one of --extract-here, --extract-to-desktop, --extract-to, "
                   "--list, --compress, --dbus-service, --test.\n",
                   stderr);
        return 2;
    }
    if (parser.isSet(service) && !parser.positionalArguments().isEmpty()) {
        std::fputs("--dbus-service takes no archives.\n", stderr);
        return 2;
    }

    ORSingleInstance::Request request;
    request.kind = parser.isSet(here)        ? AppDelegate::NextToArchive
                   : parser.isSet(desktop)   ? AppDelegate::DesktopFolder
                   : parser.isSet(elsewhere) ? AppDelegate::AskUser
                   : parser.isSet(list)      ? ListRequest
                   : parser.isSet(compress)  ? CompressRequest
                   : parser.isSet(service)   ? ServiceRequest
                   : parser.isSet(test)      ? AppDelegate::TestRequest
                                             : 0;
    // Absolute paths: a running program does not know this launch's working folder.
    for (const QString &path : parser.positionalArguments())
        request.paths << QDir::current().absoluteFilePath(path);
    // Under --batch a hand-off waits for the jobs it handed over and exits with their
    // status.
    request.wait = parser.isSet(batch);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnvale"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnvale"));
    QApplication::setApplicationVersion(ORMainMenu::version());
    QApplication::setDesktopFileName(QStringLiteral("org.tarnvale.Tarnvale"));
    ORTranslations::install(&app);
    // Closing the last window does not quit: the program waits for further archives.
    QApplication::setQuitOnLastWindowClosed(false);

    ORSingleInstance instance;
    int handedStatus = 0;
    switch (instance.handOff(request, &handedStatus)) {
    case ORSingleInstance::Role::HandedOff:
        return handedStatus;
    case ORSingleInstance::Role::Failed:
        return 1;
    case ORSingleInstance::Role::Primary:
        break;
    }

    ORArchiveManageController::setUnattended(parser.isSet(noQuestions));
    AppDelegate delegate;
    bool tempFoldersCleared = false;
    QObject::connect(&delegate, &AppDelegate::tempFoldersCleared,
                     [&tempFoldersCleared] { tempFoldersCleared = true; });
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarnvale.svg")));
    delegate.awakeFromNib();
    delegate.applicationDidFinishLaunching();
    delegate.setQuitWhenIdle(parser.isSet(batch));
    // A batch ends by itself: what its jobs say goes to the terminal as well.
    delegate.setPrintsMessages(parser.isSet(batch));

    // The main window, in the form the settings choose, with its menus; the preferences
    // window switches the form.
    ORWindowForms forms;
    ORMainMenu menus(&delegate, &forms);
    forms.setPaneSetup([&delegate, &forms](ORBaseViewCter *pane) {
        if (auto *browser = qobject_cast<ORArchiveContentsViewController *>(pane)) {
            browser->setApplication(
                {[&delegate](const QString &path) { delegate.unarchiveZip(path); },
                 [&delegate](const QString &path, const QList<int> &indices) {
                     delegate.unarchiveZip(path, indices);
                 },
                 [&forms] { forms.openPrefsWindow(); },
                 [&delegate](const QString &path) { delegate.testArchiveForPath(path); }});
        }
    });
    forms.setWindowSetup([&menus](QMainWindow *window) { menus.install(window); });
    auto listArchive = [&forms](const QString &path) { forms.listArchive(path); };
    delegate.setArchiveLister(listArchive);
    auto compressItems = [&forms](const QStringList &paths) { forms.compressItems(paths); };
    // winmail.dat files and mails given to the program open in the Winmail pane, with or
    // without --list; the pane shows one message at a time, the last one given. Every path
    // given to test is tested, a winmail.dat too (it is no archive).
    auto takeWinmail = [&forms](int kind, const QStringList &paths) {
        if (kind == AppDelegate::TestRequest)
            return paths;
        QStringList archives;
        QString message;
        for (const QString &path : paths) {
            if (DDWinmailParser::isWinmailFile(path))
                message = path;
            else
                archives << path;
        }
        if (!message.isEmpty())
            forms.openWinmail(message);
        return archives;
    };
    // The program ends when no job runs and no window is shown, and at Quit (which asks
    // first while jobs run).
    ORLifeCycle lifeCycle(&delegate);
    QObject::connect(&lifeCycle, &ORLifeCycle::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&menus, &ORMainMenu::quitRequested, &lifeCycle,
                     [&lifeCycle] { lifeCycle.quit(QApplication::activeWindow()); });

    instance.setRequestHandler([=, &delegate, &forms](const ORSingleInstance::Request &handed,
                                                      std::function<void(int)> done) {
        if (handed.kind == CompressRequest) {
            compressItems(handed.paths);
            done(0);
            return;
        }
        if (handed.kind == ServiceRequest) {
            // The bus started a second program while this one runs: nothing to show.
            done(0);
            return;
        }
        if (handed.paths.isEmpty()) {
            // Started again without archives: the running program's main window.
            if (!handed.wait)
                forms.showMianWindow();
            done(0);
            return;
        }
        const QStringList archives = takeWinmail(handed.kind, handed.paths);
        if (handed.kind == ListRequest || (archives.isEmpty() && !handed.paths.isEmpty())) {
            // The browser shows one archive at a time: the last one given.
            if (handed.kind == ListRequest && !archives.isEmpty())
                listArchive(archives.constLast());
            done(0);
            return;
        }
        const std::shared_ptr<ORLaunchBatch> jobs =
            delegate.handleLaunchRequest(handed.kind, archives);
        if (jobs->isFinished()) {
            done(jobs->status());
            return;
        }
        // The handed archives' jobs show, also those that were already queued.
        delegate.showTaskWindow();
        // The jobs hold their batch until the last one ends, which finishes it.
        QObject::connect(jobs.get(), &ORLaunchBatch::finished, &delegate,
                         [done](int status) { done(status); });
    });
    // Scripts and file-manager plug-ins reach the running program on the session bus,
    // when there is one.
    ORDBusService bus(&delegate);
    bus.setLister(listArchive);
    bus.setCompressor(compressItems);
    bus.registerOn(QDBusConnection::sessionBus());
    QObject::connect(&bus, &ORDBusService::requested, &lifeCycle, &ORLifeCycle::start);
    FileOpenFilter fileOpen(&delegate);
    app.installEventFilter(&fileOpen);

    const QStringList archives =
        request.kind == CompressRequest ? QStringList() : takeWinmail(request.kind, request.paths);
    if (request.kind == ServiceRequest) {
        // The request comes on the bus, right after the name is taken.
    } else if (request.kind == CompressRequest) {
        compressItems(request.paths);
    } else if (request.kind == ListRequest) {
        if (!archives.isEmpty())
            listArchive(archives.constLast());
    } else if (!archives.isEmpty() || request.paths.isEmpty()) {
        delegate.handleLaunchRequest(request.kind, archives);
    }
    // Started without an archive (or to list one): the main window is what there is.
    if (!parser.isSet(batch) && request.kind != ServiceRequest &&
        (request.paths.isEmpty() || request.kind == ListRequest))
        forms.showMianWindow();
    if (request.kind == ServiceRequest)
        // Until the bus hands over the call it started the program for, or a while.
        QTimer::singleShot(ServiceWaitMs, &lifeCycle, &ORLifeCycle::start);
    else
        lifeCycle.start();
    int status = 0;
    if (!parser.isSet(batch) || delegate.isRunning())
        status = app.exec();
    if (parser.isSet(batch))
        status = delegate.exitStatus();
    if (delegate.isRunning()) {
        // Told to quit (the session ends) while a job exists: its worker may be writing,
        // or asleep on its row's condition until an answer that will never come, and
        // destroying the row under it would hang or crash. End here instead; the
        // temporary folders it leaves are listed for the next start to remove.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    // The start-up clean-up finishes its list before the program ends.
    if (!tempFoldersCleared) {
        QEventLoop wait;
        QObject::connect(&delegate, &AppDelegate::tempFoldersCleared, &wait, &QEventLoop::quit);
        if (!tempFoldersCleared)
            wait.exec();
    }
    return status;
}
