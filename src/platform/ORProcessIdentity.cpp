#include "platform/ORProcessIdentity.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(4096);
}

QString bootId()
{
    static const QString id =
        QString::fromLatin1(readSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id")))
            .trimmed();
    return id;
}

// Field 22 of /proc/PID/stat (clock ticks since boot); empty when the process is gone.
QString startTime(qint64 pid)
{
    const QByteArray stat = readSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name (field 2) is in parentheses and may hold spaces: count after it.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return QString();
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // fields[0] is field 3 (state), so field 22 is fields[19].
    return fields.size() > 19 ? QString::fromLatin1(fields.at(19)) : QString();
}

} // namespace

namespace ORProcessIdentity {

QString currentToken()
{
    const qint64 pid = ::getpid();
    return QStringLiteral("%1:%2:%3").arg(bootId()).arg(pid).arg(startTime(pid));
}

bool isTokenAlive(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const qint64 pid = parts.at(1).toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    // Another boot: every process of that boot has ended.
    if (!parts.at(0).isEmpty() && !bootId().isEmpty() && parts.at(0) != bootId())
        return false;
    const QString started = startTime(pid);
    if (!started.isEmpty())
        return parts.at(2).isEmpty() || parts.at(2) == started; // else: the pid was reused
    // No /proc entry to read: ask the kernel whether the pid exists at all.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace ORProcessIdentity
