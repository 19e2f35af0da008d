#include "app/ORDBusService.h"

#include "app/AppDelegate.h"

#include <QDBusError>
#include <QDir>

namespace {

const char kNotAvailable[] = "org.tarnvale.Tarnvale.Error.NotAvailable";

} // namespace

ORDBusService::ORDBusService(AppDelegate *delegate, QObject *parent)
    : QObject(parent), delegate(delegate)
{
}

bool ORDBusService::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(QLatin1String(objectPath), this,
                            QDBusConnection::ExportAllSlots |
                                QDBusConnection::ExportScriptableProperties |
                                QDBusConnection::ExportAllProperties))
        return false;
    if (!bus.registerService(QLatin1String(serviceName))) {
        bus.unregisterObject(QLatin1String(objectPath));
        return false;
    }
    return true;
}

bool ORDBusService::isRunning() const
{
    return delegate && delegate->isRunning();
}

bool ORDBusService::checkPaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!QDir::isAbsolutePath(path)) {
            if (calledFromDBus())
                sendErrorReply(QDBusError::InvalidArgs,
                               tr("\u201c%1\u201d is not an absolute path.").arg(path));
            return false;
        }
    }
    return true;
}

void ORDBusService::extract(const QStringList &paths, int kind)
{
    if (!delegate || !checkPaths(paths))
        return;
    // As from the command line: every path is a job, and one that cannot be read says
    // so in its row.
    delegate->handleLaunchRequest(kind, paths);
    emit requested();
}

void ORDBusService::ExtractHere(const QStringList &paths)
{
    extract(paths, AppDelegate::NextToArchive);
}

void ORDBusService::ExtractToDesktop(const QStringList &paths)
{
    extract(paths, AppDelegate::DesktopFolder);
}

void ORDBusService::ExtractTo(const QStringList &paths)
{
    extract(paths, AppDelegate::AskUser);
}

void ORDBusService::Test(const QStringList &paths)
{
    extract(paths, AppDelegate::TestRequest);
}

void ORDBusService::List(const QString &path)
{
    if (!checkPaths({path}))
        return;
    if (!list) {
        if (calledFromDBus())
            sendErrorReply(QLatin1String(kNotAvailable),
                           tr("This version of Tarnvale cannot list archives yet."));
        return;
    }
    list(path);
    emit requested();
}

void ORDBusService::Compress(const QStringList &paths)
{
    if (!checkPaths(paths))
        return;
    if (!compress) {
        if (calledFromDBus())
            sendErrorReply(QLatin1String(kNotAvailable),
                           tr("This version of Tarnvale cannot compress files yet."));
        return;
    }
    compress(paths);
    emit requested();
}
