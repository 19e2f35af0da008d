#pragma once

#include "platform/ORNotifier.h"

#include <QHash>
#include <QObject>

// Notifications through org.freedesktop.Notifications on the session bus. Calls are
// asynchronous, so a slow or missing service never holds up the interface.
class ORFreedesktopNotifier : public QObject, public ORNotifier
{
    Q_OBJECT
public:
    explicit ORFreedesktopNotifier(QObject *parent = nullptr);

    // Main thread.
    void notify(const QString &summary, const QString &body, const QString &folder) override;
    bool hasOpenActions() const override { return pending > 0 || !folders.isEmpty(); }

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    bool connected = false;
    // Notifications with an action asked for and not answered yet.
    int pending = 0;
    // The folder of each notification shown with an "Open folder" action.
    QHash<uint, QString> folders;
};
