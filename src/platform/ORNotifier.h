#pragma once

#include <QString>

// Desktop notifications. The real implementation (freedesktop notifications over D-Bus)
// is the default; tests install a recorder.
class ORNotifier
{
public:
    virtual ~ORNotifier() = default;

    // Shows a notification. With a non-empty folder it offers an "Open folder" action
    // that shows that folder in the file manager. Does nothing when the desktop has no
    // notification service.
    virtual void notify(const QString &summary, const QString &body, const QString &folder) = 0;
    // True while a notification with an action is (or may be) on the screen: its action
    // can only be carried out while the program runs.
    virtual bool hasOpenActions() const { return false; }

    // The notifier in use (the real one unless a test installed another).
    static ORNotifier *instance();
    // Installs notifier (not owned); nullptr goes back to the real one.
    static void setInstance(ORNotifier *notifier);
};
