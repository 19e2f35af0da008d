#include "platform/ORFreedesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

bool ORFreedesktop::moveToTrash(const QString &folder, const QStringList &names)
{
    bool all = true;
    const QDir dir(folder);
    for (const QString &name : names) {
        if (!QFile::moveToTrash(dir.filePath(name)))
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
    // best we can do is to open the folder that holds it.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
