// Runs one extraction job from the command line, as the task window would, and
// prints the created item's path. Used by bench/extract.sh and by tests.
//
//   extract_job [--mode N] [--password P] ARCHIVE DEST

#include "archive/OREncodings.h"
#include "extraction/ORArchiveManageController.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

// A row without a window: takes the password from the command line, uses the
// detected name encoding, stops at every error.
class ConsoleTaskRow : public ORArchiveTaskViewBase
{
public:
    explicit ConsoleTaskRow(QString password) : m_password(std::move(password)) {}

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
        return m_password;
    }

private:
    QString m_password;
    bool m_passwordGiven = false;
};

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
    parser.addOption({"password", "Password for encrypted archives.", "P"});
    parser.addPositionalArgument("ARCHIVE", "The archive.");
    parser.addPositionalArgument("DEST", "The destination folder.");
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);

    auto job = ORArchiveManageController::initWithFilename(parser.positionalArguments().at(0));
    ConsoleTaskRow row(parser.isSet("password") ? parser.value("password") : QString());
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
