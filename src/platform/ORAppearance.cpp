#include "platform/ORAppearance.h"

#include "platform/ORDesktop.h"

#include <QDBusConnection>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

ORAppearance *ORAppearance::instance()
{
    static ORAppearance *appearance = new ORAppearance;
    return appearance;
}

ORAppearance::ORAppearance()
{
    scheme = ORDesktop::instance()->colorScheme();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(QString(), QStringLiteral("/org/freedesktop/portal/desktop"),
                    QStringLiteral("org.freedesktop.portal.Settings"),
                    QStringLiteral("SettingChanged"), this,
                    SLOT(settingChanged(QString, QString, QDBusVariant)));
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool ORAppearance::isDark() const
{
    if (scheme == 1)
        return true;
    if (scheme == 2)
        return false;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

QColor ORAppearance::windowColor() const
{
    return isDark() ? QColor(50, 59, 63) : QColor(Qt::white);
}

void ORAppearance::settingChanged(const QString &nameSpace, const QString &key,
                                  const QDBusVariant &value)
{
    if (nameSpace != QLatin1String("org.freedesktop.appearance") ||
        key != QLatin1String("color-scheme"))
        return;
    QVariant inner = value.variant();
    for (int depth = 0; depth < 3 && inner.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        inner = inner.value<QDBusVariant>().variant();
    bool ok = false;
    const uint next = inner.toUInt(&ok);
    scheme = ok && next <= 2 ? int(next) : -1;
    emit changed();
}

bool ORAppearance::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange &&
        watched == QCoreApplication::instance())
        emit changed();
    return QObject::eventFilter(watched, event);
}
