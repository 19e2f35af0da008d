#include "platform/ORFreedesktop.h"

#include "platform/ORMimeApps.h"
#include "platform/ORTrash.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

bool ORFreedesktop::moveToTrash(const QString &folder, const QStringList &names)
{
    bool all = true;
    const QDir dir(folder);
    for (const QString &name : names) {
        if (!ORTrash::moveToTrash(dir.filePath(name)))
            all = false;
    }
    return all;
}

void ORFreedesktop::openFolder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ORFreedesktop::revealItem(const QString &path)
{
    // The file manager selects the item when it offers FileManager1; otherwise the
    // best we can do is to open the folder that holds it. The call is asynchronous: a
    // slow file manager must not hold up the interface.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !QCoreApplication::instance()) {
        QDesktopServices::openUrl(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 3000));
    // Delivered on the main thread, where opening a URL belongs.
    watcher->moveToThread(QCoreApplication::instance()->thread());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, QCoreApplication::instance(),
                     [folder](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         if (finished->isError())
                             QDesktopServices::openUrl(folder);
                     });
}

bool ORFreedesktop::canOpenFile(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true; // the file manager
    return ORMimeApps::hasApplicationFor(QMimeDatabase().mimeTypeForFile(path).name());
}

int ORFreedesktop::colorScheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return -1;
    // Read (not ReadOne) is offered by every portal version; it wraps the value in one
    // more variant, which the loop below takes off.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // The appearance is asked for on every repaint of some panes: a missing portal must
    // not hold the interface up for long.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 250);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return -1;
    QVariant value = reply.arguments().constFirst();
    for (int depth = 0; depth < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok && scheme <= 2 ? int(scheme) : -1;
}
