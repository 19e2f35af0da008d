#include "platform/ORFreedesktopNotifier.h"

#include "platform/ORDesktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kOpenAction = QStringLiteral("open-folder");

} // namespace

ORFreedesktopNotifier::ORFreedesktopNotifier(QObject *parent) : QObject(parent) {}

void ORFreedesktopNotifier::notify(const QString &summary, const QString &body,
                                   const QString &folder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!connected) {
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(notificationClosed(uint, uint)));
        connected = true;
    }

    QStringList actions;
    if (!folder.isEmpty())
        actions << kOpenAction << QCoreApplication::translate("ORNotifier", "Open folder");
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.tarnvale.Tarnvale"));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QCoreApplication::translate("ORNotifier", "Tarnvale") << uint(0)
         << QStringLiteral("org.tarnvale.Tarnvale") << summary << body << actions << hints
         << int(-1);
    // Without a notification service the call fails, and nothing is shown: that is fine.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), this);
    if (!folder.isEmpty())
        ++pending;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, folder](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                if (!folder.isEmpty())
                    --pending;
                const QDBusPendingReply<uint> reply = *finished;
                if (!reply.isError() && !folder.isEmpty())
                    folders.insert(reply.value(), folder);
            });
}

void ORFreedesktopNotifier::actionInvoked(uint id, const QString &action)
{
    const auto it = folders.constFind(id);
    if (it == folders.constEnd() || action != kOpenAction)
        return;
    ORDesktop::instance()->openFolder(it.value());
}

void ORFreedesktopNotifier::notificationClosed(uint id, uint)
{
    folders.remove(id);
}
