#include "archive/backends/ORToolProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int pollMilliseconds = 100;
// While a folder is watched: often enough that a fast writer passes the limit by little.
constexpr int watchedPollMilliseconds = 25;

void visitBelow(int dirFd, const QByteArray &prefix,
                const std::function<void(const QByteArray &, const struct stat &)> &visit)
{
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent *item = ::readdir(dir)) {
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), item->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QByteArray name = prefix + item->d_name;
        visit(name, st);
        if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(::dirfd(dir), item->d_name,
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                visitBelow(sub, name + '/', visit);
        }
    }
    ::closedir(dir);
}

} // namespace

namespace ORToolProcess {

Result run(const QString &program, const QStringList &arguments, const QByteArray &input,
           const QString &workingDirectory, const std::function<bool()> &stopCheck,
           const std::function<void(const QByteArray &)> &onOutput, const Watch &watch)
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
    const pid_t group = pid_t(process.processId());
    const auto end = [&] {
        ::kill(-group, SIGKILL);
        process.waitForFinished(-1);
        result.stopped = true;
    };
    bool watching = !watch.folder.isEmpty();
    QElapsedTimer clock;
    clock.start();
    qint64 nextMeasure = 0;
    while (!process.waitForFinished(watching ? watchedPollMilliseconds : pollMilliseconds)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (onOutput)
            takeOutput();
        if (stopCheck && stopCheck()) {
            end();
            return result;
        }
        if (!watching || clock.elapsed() < nextMeasure)
            continue;
        // A walk over many small files costs time: the more it costs, the rarer it is.
        const qint64 started = clock.elapsed();
        const qint64 bytes = folderBytes(watch.folder);
        nextMeasure = clock.elapsed() + 20 * (clock.elapsed() - started);
        if (bytes <= watch.limit)
            continue;
        // Held still while someone decides, so that it writes nothing meanwhile.
        ::kill(-group, SIGSTOP);
        const bool goOn = watch.allowed && watch.allowed(bytes);
        ::kill(-group, SIGCONT);
        if (!goOn) {
            end();
            result.overLimit = true;
            return result;
        }
        watching = false;
    }
    // It may have written fast enough to end before it was measured.
    if (watching) {
        const qint64 bytes = folderBytes(watch.folder);
        if (bytes > watch.limit && !(watch.allowed && watch.allowed(bytes))) {
            result.stopped = true;
            result.overLimit = true;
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

void forEachItem(const QString &folder,
                 const std::function<void(const QByteArray &name, const struct stat &st)> &visit)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        visitBelow(fd, QByteArray(), visit);
}

qint64 folderBytes(const QString &folder)
{
    qint64 total = 0;
    forEachItem(folder, [&total](const QByteArray &, const struct stat &st) {
        if (!S_ISDIR(st.st_mode))
            total += std::max<qint64>(st.st_size, qint64(st.st_blocks) * 512);
    });
    return total;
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
