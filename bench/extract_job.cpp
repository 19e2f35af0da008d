// Runs one extraction job from the command line, as the task window would, and
// prints the created item's path. Used by bench/extract.sh and by tests.
//
//   extract_job [--mode N] [--password-stdin | --password-fd N] ARCHIVE DEST
//
// The password never comes from the command line, which every user can read. Exit
// status: 0 when the job succeeded, 1 when it failed, was stopped or was cancelled,
// 2 for a usage error.

#include "app/ORSecret.h"
#include "archive/OREncodings.h"
#include "extraction/ORArchiveManageController.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// A row without a window: takes the password from the command line, uses the
// detected name encoding, stops at every error.
class ConsoleTaskRow : public ORArchiveTaskViewBase
{
public:
    explicit ConsoleTaskRow(QString password) : m_password(std::move(password)) {}
    ~ConsoleTaskRow() override { ORSecret::wipe(m_password); }

    void setCancelAction(const QByteArray &, QObject *) override {}
    void showNotice(const QString &message, std::function<void()> confirmed) override
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        QTimer::singleShot(0, std::move(confirmed));
    }
    void setName(const QString &) override {}
    void setProgress(double) override {}
    bool displayError(const QString &message, bool *) override
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return false;
    }
    void displayOpenError(const QString &message) override
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    quint32 displayEncodingSelectorForRawName(const ORRawName &name) override
    {
        return name.encoding() != 0 ? name.encoding() : OREncodings::ISOLatin1;
    }
    QString displayPasswordInputWithApplyToAllPointer(bool *, quint32 *) override
    {
        // Asked again after a wrong password: stop rather than loop.
        if (m_passwordGiven)
            return QString();
        m_passwordGiven = true;
        QString given = m_password;
        m_password = QString(); // the job owns (and wipes) it from now on
        return given;
    }

private:
    QString m_password;
    bool m_passwordGiven = false;
};

// Reads a password from a file descriptor up to the first line break or the end. The
// buffer is wiped once the text has been made from it.
bool readPassword(int fd, QString *password)
{
    QByteArray bytes;
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            break;
        bytes.append(c);
    }
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    *password = QString::fromUtf8(bytes);
    ORSecret::wipe(bytes);
    c = 0;
    return true;
}

class Finish : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void jobFinished(QObject *) { QCoreApplication::quit(); }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs one extraction job and prints the created item.");
    parser.addHelpOption();
    parser.addOption({"mode", "Folder-creation mode (1, 2 or 3).", "N", "1"});
    parser.addOption({"password-stdin", "Read the password (one line) from standard input."});
    parser.addOption({"password-fd", "Read the password (one line) from file descriptor N.", "N"});
    parser.addPositionalArgument("ARCHIVE", "The archive.");
    parser.addPositionalArgument("DEST", "The destination folder.");
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(parser.errorText()));
        return 2;
    }
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);

    QString password;
    if (parser.isSet("password-stdin") && parser.isSet("password-fd")) {
        std::fputs("Give at most one of --password-stdin and --password-fd.\n", stderr);
        return 2;
    }
    if (parser.isSet("password-stdin")) {
        readPassword(STDIN_FILENO, &password);
    } else if (parser.isSet("password-fd")) {
        bool ok = false;
        const int fd = parser.value("password-fd").toInt(&ok);
        if (!ok || fd < 0) {
            std::fputs("--password-fd takes a file descriptor number.\n", stderr);
            return 2;
        }
        readPassword(fd, &password);
    }

    auto job = ORArchiveManageController::initWithFilename(parser.positionalArguments().at(0));
    // The row's copy has a buffer of its own, so that this one can be wiped now.
    ConsoleTaskRow row(ORSecret::deepCopy(password));
    ORSecret::wipe(password);
    job->setDestination(parser.positionalArguments().at(1));
    job->setFolderMode(parser.value("mode").toInt());
    job->setTaskView(&row);
    job->prepare();

    Finish finish;
    bool succeeded = false;
    QObject::connect(job.get(), &ORArchiveManageController::finished,
                     [&](bool ok) { succeeded = ok; });
    job->runWithFinishAction("jobFinished", &finish);
    app.exec();
    if (!succeeded)
        return 1;
    std::printf("%s\n", qUtf8Printable(job->resultPath()));
    return 0;
}

#include "extract_job.moc"
