#include "shared/ORBaseViewCter.h"

#include "platform/ORDesktop.h"

#include <QFileInfo>
#include <QMimeDatabase>

ORBaseViewCter::ORBaseViewCter(QWidget *parent) : QWidget(parent) {}

void ORBaseViewCter::initNib(const QString &, ORBasedViewCterDelegate *) {}

void ORBaseViewCter::or_Status(qint64) {}

bool ORBaseViewCter::openWithApplication(const QString &path, QString *said)
{
    ORDesktop *desktop = ORDesktop::instance();
    const QString name = QFileInfo(path).fileName();
    if (desktop->canOpenFile(path)) {
        desktop->openFile(path);
        *said = tr("Opened \"%1\".").arg(name);
        return true;
    }
    // Of no known type: the type's name ("unknown") would say nothing.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    *said = type.isDefault()
                ? tr("No application is set up to open \"%1\".").arg(name)
                : tr("No application is set up to open \"%1\" (%2).").arg(name, type.comment());
    return false;
}
