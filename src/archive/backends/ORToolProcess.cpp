#include "archive/backends/ORToolProcess.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int pollMilliseconds = 100;

} // namespace

namespace ORToolProcess {

Result run(const QString &program, const QStringList &arguments, const QByteArray &input,
           const QString &workingDirectory, const std::function<bool()> &stopCheck,
           const std::function<void(const QByteArray &)> &onOutput)
{
    Result result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    // Its texts in English and file names in UTF-8, as they are read here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // Its own process group, so that a stop ends everything it started; and it ends with
    // this program, even when this program is killed, so that nothing writes on into a
    // folder that the next start deletes.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });
    process.start();
    if (!process.waitForStarted()) {
        result.err = process.errorString().toUtf8();
        return result;
    }
    result.started = true;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    const auto takeOutput = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (!chunk.isEmpty()) {
            result.out += chunk;
            onOutput(chunk);
        }
    };
    while (!process.waitForFinished(pollMilliseconds)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (onOutput)
            takeOutput();
        if (stopCheck && stopCheck()) {
            ::kill(-pid_t(process.processId()), SIGKILL);
            process.waitForFinished(-1);
            result.stopped = true;
            return result;
        }
    }
    if (onOutput)
        takeOutput();
    else
        result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

int openInside(const QString &root, const QByteArray &name)
{
    int dir = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return -1;
    const QList<QByteArray> parts = name.split('/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray &part = parts.at(i);
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            ::close(dir);
            return -1;
        }
        const bool last = i == parts.size() - 1;
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? 0 : O_DIRECTORY);
        const int next = ::openat(dir, part.constData(), flags);
        ::close(dir);
        if (next < 0)
            return -1;
        dir = next;
    }
    struct stat info;
    if (::fstat(dir, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(dir);
        return -1;
    }
    return dir;
}

} // namespace ORToolProcess
