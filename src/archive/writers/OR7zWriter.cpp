#include "archive/writers/OR7zWriter.h"

#include "archive/writers/ORWriterProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// 7zz's progress lines ("  42% 7 + name") carry the share done.
int lastPercent(const QByteArray &output)
{
    static const QRegularExpression percent(QStringLiteral("(\\d{1,3})%"));
    int last = -1;
    QRegularExpressionMatchIterator it = percent.globalMatch(QString::fromLatin1(output));
    while (it.hasNext())
        last = it.next().captured(1).toInt();
    return qMin(last, 100);
}

// What 7zz said went wrong: the item and its cause where it names one, else its message.
ORWriteResult failureFrom(const QByteArray &errors, int exitCode)
{
    const QString text = QString::fromUtf8(errors);
    static const QRegularExpression itemError(QStringLiteral("^(/.*) : errno=\\d+ : (.*)$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = itemError.match(text);
    if (match.hasMatch())
        return ORWriteResult::failure(match.captured(1), match.captured(2).trimmed());

    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.endsWith(QLatin1Char(':')) &&
            !trimmed.startsWith(QLatin1String("----")))
            lines << trimmed;
    }
    lines.removeDuplicates();
    if (lines.isEmpty())
        lines << QCoreApplication::translate("OR7zWriter", "7-Zip ended with status %1.")
                     .arg(exitCode);
    static const QRegularExpression errnoPrefix(QStringLiteral("errno=\\d+ : "));
    return ORWriteResult::archiveFailure(
        lines.mid(0, 4).join(QLatin1Char(' ')).remove(errnoPrefix));
}

void endGroup(QProcess &process)
{
    const qint64 pid = process.processId();
    if (pid > 0) {
        ::kill(-pid_t(pid), SIGTERM);
        if (!process.waitForFinished(3000))
            ::kill(-pid_t(pid), SIGKILL);
    }
    process.waitForFinished(-1);
}

// Runs 7zz with args in workingDirectory (the current one when empty), the password on
// its standard input; its progress goes to progress, a cancel ends it.
ORWriteResult run(const QStringList &args, const QString &password, const QString &workingDirectory,
                  ORWriterProgress &progress)
{
    const QString sevenZip = OR7zWriter::program();
    if (sevenZip.isEmpty())
        return ORWriteResult::archiveFailure(
            QCoreApplication::translate("OR7zWriter", "The 7-Zip program (7zz) is not installed."));
    if (password.contains(QLatin1Char('\n')) || password.contains(QLatin1Char('\r')))
        return ORWriteResult::archiveFailure(
            QCoreApplication::translate("OR7zWriter", "A password cannot hold a line break."));

    QProcess process;
    process.setProgram(sevenZip);
    process.setArguments(args);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // Its own process group, so that a cancel ends whatever it started as well.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1))
        return ORWriteResult::archiveFailure(process.errorString());
    if (!password.isEmpty()) {
        // Twice: 7zz asks again for what it encrypts when it has opened an archive with it.
        const QByteArray line = password.toUtf8() + '\n';
        process.write(line + line);
    }
    process.closeWriteChannel();

    const qint64 start = progress.done();
    const qint64 span = progress.total() - start;
    QByteArray errors;
    while (process.state() != QProcess::NotRunning) {
        if (progress.isCancelled()) {
            endGroup(process);
            return ORWriteResult::cancelled();
        }
        process.waitForReadyRead(100);
        const int percent = lastPercent(process.readAllStandardOutput());
        if (percent >= 0 && span > 0)
            progress.setDone(qMax(progress.done(), start + span * percent / 100));
        errors += process.readAllStandardError();
    }
    errors += process.readAllStandardError();
    if (progress.isCancelled())
        return ORWriteResult::cancelled();
    if (process.exitStatus() != QProcess::NormalExit)
        return ORWriteResult::archiveFailure(
            QCoreApplication::translate("OR7zWriter", "7-Zip stopped unexpectedly."));
    if (process.exitCode() != 0)
        return failureFrom(errors, process.exitCode());
    progress.setDone(start + span);
    return {};
}

} // namespace

namespace OR7zWriter {

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("7zz"));
}

QStringList arguments(const QString &target, const QStringList &items, bool withPassword,
                      const Settings &settings)
{
    QStringList args = {QStringLiteral("a"), QStringLiteral("-t7z")};
    switch (settings.level) {
    case ORCompressionLevel::Store:
        args << QStringLiteral("-m0=Copy");
        break;
    case ORCompressionLevel::Fast:
        args << QStringLiteral("-m0=lzma2") << QStringLiteral("-mx=1");
        break;
    case ORCompressionLevel::Normal:
        args << QStringLiteral("-m0=lzma2") << QStringLiteral("-mx=5");
        break;
    case ORCompressionLevel::Best:
        args << QStringLiteral("-m0=lzma2") << QStringLiteral("-mx=9");
        break;
    }
    args << (settings.solid ? QStringLiteral("-ms=on") : QStringLiteral("-ms=off"))
         << QStringLiteral("-mhc=on") << QStringLiteral("-mmt=on") << QStringLiteral("-mtm=off")
         << QStringLiteral("-mtc=off") << QStringLiteral("-mta=off");
    // -p without a value: 7zz reads the password from its standard input.
    if (withPassword)
        args << (settings.encryptNames ? QStringLiteral("-mhe=on") : QStringLiteral("-mhe=off"))
             << QStringLiteral("-p");
    if (settings.volumeSize > 0)
        args << QStringLiteral("-v%1b").arg(settings.volumeSize);
    // "!" ends the switch: a name after it is never read as a list file or a switch.
    for (const QString &pattern : settings.excluded)
        args << QStringLiteral("-xr!") + pattern;
    // Progress on standard output and nothing else there; names are never wildcards;
    // links are stored as links.
    args << QStringLiteral("-bsp1") << QStringLiteral("-bso0") << QStringLiteral("-spd")
         << QStringLiteral("-snl") << QStringLiteral("-sccUTF-8") << QStringLiteral("--") << target;
    // Absolute paths: 7zz stores each under its last name, and none reads as a switch.
    for (const QString &item : items)
        args << QDir::cleanPath(QDir(item).absolutePath());
    return args;
}

ORWriteResult write(const QString &target, const QStringList &items, const QString &password,
                    ORWriterProgress &progress, const Settings &settings)
{
    return run(arguments(target, items, !password.isEmpty(), settings), password, QString(),
               progress);
}

QStringList updateArguments(const QString &archive, const QString &command,
                            const QStringList &names, bool withPassword, bool encryptNames)
{
    QStringList args = {command};
    if (command == QLatin1String("a"))
        args << QStringLiteral("-t7z") << QStringLiteral("-m0=lzma2") << QStringLiteral("-mx=9")
             << QStringLiteral("-ms=on") << QStringLiteral("-mhc=on") << QStringLiteral("-mmt=on");
    // -p without a value: 7zz reads the password from its standard input, once to open the
    // archive and once more for what it encrypts anew.
    if (withPassword)
        args << QStringLiteral("-p");
    if (encryptNames)
        args << QStringLiteral("-mhe=on");
    args << QStringLiteral("-bsp1") << QStringLiteral("-bso0") << QStringLiteral("-spd")
         << QStringLiteral("-sccUTF-8") << QStringLiteral("--") << archive << names;
    return args;
}

ORWriteResult update(const QString &archive, const QString &command, const QStringList &names,
                     const QString &workingDirectory, const QString &password, bool encryptNames,
                     ORWriterProgress &progress)
{
    return run(updateArguments(archive, command, names, !password.isEmpty(), encryptNames),
               password, workingDirectory, progress);
}

} // namespace OR7zWriter
