// Runs one extraction job from the command line, as the task window would, and
// prints the created item's path. Used by bench/extract.sh and by tests.
//
//   extract_job [--mode N] [--password-stdin | --password-fd N] [--keep-going]
//               [--expansion-limit BYTES] ARCHIVE DEST
//
// The password never comes from the command line, which every user can read. Exit
// status: 0 when the job succeeded, 1 when it failed, was stopped or was cancelled,
// 2 for a usage error.

#include "archive/extraction/ORExtractionLimits.h"
#include "archive/names/OREncodings.h"
#include "extraction/ORArchiveManageController.h"
#include "shared/ORSecret.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// A row without a window: takes the password it was given, uses the detected name
// encoding, stops at every error. An entry that grows past the expansion limit is told
// on standard error and stops the job, unless the row was told to keep going.
class ConsoleTaskRow : public ORArchiveTaskViewBase
{
public:
    ConsoleTaskRow(QString password, bool keepGoing)
        : m_password(std::move(password)), m_keepGoing(keepGoing)
    {
    }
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
    bool displayExpansionQuestion(const QString &message) override
    {
        std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(message),
                     m_keepGoing ? "Going on (--keep-going)."
                                 : "Stopped; --keep-going would go on.");
        return m_keepGoing;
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
    bool m_keepGoing = false;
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
    parser.addOption({"keep-going", "Go on when an entry grows past the expansion limit "
                                    "(by default the job stops there)."});
    parser.addOption({"expansion-limit",
                      "Bytes an extraction may write before it asks (default: 1000 times the "
                      "archive, at least 1 GiB).",
                      "BYTES"});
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

    qint64 expansionLimit = 0;
    if (parser.isSet("expansion-limit")) {
        bool ok = false;
        expansionLimit = parser.value("expansion-limit").toLongLong(&ok);
        if (!ok || expansionLimit <= 0) {
            std::fputs("--expansion-limit takes a number of bytes.\n", stderr);
            return 2;
        }
    }

    auto job = ORArchiveManageController::initWithFilename(parser.positionalArguments().at(0));
    // The row's copy has a buffer of its own, so that this one can be wiped now.
    ConsoleTaskRow row(ORSecret::deepCopy(password), parser.isSet("keep-going"));
    ORSecret::wipe(password);
    job->setDestination(parser.positionalArguments().at(1));
    job->setFolderMode(parser.value("mode").toInt());
    if (expansionLimit > 0) {
        job->setExpansionLimit(expansionLimit);
        // Also for a decoder that runs when the archive is opened.
        ORExtractionLimits::setOpeningLimit(expansionLimit);
    }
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
