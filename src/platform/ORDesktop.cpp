#include "platform/ORDesktop.h"

#include "platform/ORFreedesktop.h"

#include <QDesktopServices>
#include <QUrl>
#include <atomic>

namespace {
std::atomic<ORDesktop *> installed{nullptr};
}

ORDesktop *ORDesktop::instance()
{
    static ORFreedesktop real;
    ORDesktop *desktop = installed.load();
    return desktop ? desktop : &real;
}

void ORDesktop::setInstance(ORDesktop *desktop)
{
    installed.store(desktop);
}

void ORDesktop::openFile(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
