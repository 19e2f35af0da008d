#pragma once

#include <QColor>
#include <QDBusVariant>
#include <QObject>

// The desktop's light or dark appearance, kept current without polling: the portal's
// "color-scheme" is read once and then followed through its SettingChanged signal, and
// palette changes of the application are followed too. Main thread only.
class ORAppearance : public QObject
{
    Q_OBJECT
public:
    static ORAppearance *instance();

    bool isDark() const;
    // The background of panes and of the preview window: red 50, green 59, blue 63 when
    // dark, else white.
    QColor windowColor() const;

    // The portal's value as last read (1 dark, 2 light, 0 no preference, -1 unknown).
    int colorScheme() const { return scheme; }

public slots:
    // The portal's org.freedesktop.portal.Settings.SettingChanged.
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

signals:
    // The appearance may have changed; views re-apply their colours.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ORAppearance();
    int scheme = -1;
};
