#include "platform/ORNotifier.h"

#include "platform/ORFreedesktopNotifier.h"

#include <QCoreApplication>
#include <QPointer>
#include <atomic>

namespace {
std::atomic<ORNotifier *> installed{nullptr};
}

ORNotifier *ORNotifier::instance()
{
    ORNotifier *notifier = installed.load();
    if (notifier)
        return notifier;
    // Owned by the application object, so that it goes while the bus connection is
    // still there (a function-local static would outlive it).
    static QPointer<ORFreedesktopNotifier> real;
    if (!real)
        real = new ORFreedesktopNotifier(QCoreApplication::instance());
    return real.data();
}

void ORNotifier::setInstance(ORNotifier *notifier)
{
    installed.store(notifier);
}
