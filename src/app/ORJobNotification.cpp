#include "app/ORJobNotification.h"

#include "archive/core/ORArchiveFiles.h"
#include "extraction/ORArchiveManageController.h"
#include "platform/ORNotifier.h"

#include <QFileInfo>

void ORJobNotification::notifyJobEnded(const ORArchiveManageController *controller)
{
    using Outcome = ORArchiveManageController::Outcome;
    const QString archive = QFileInfo(controller->filename()).fileName();
    const QString result = controller->resultPath();
    // "Open folder" shows the extracted folder itself, or the folder that holds the item.
    const QString folder =
        ORArchiveFiles::isRealFolder(result) ? result : QFileInfo(result).absolutePath();
    ORNotifier *notifier = ORNotifier::instance();
    if (controller->testsOnly()) {
        if (controller->outcome() == Outcome::Succeeded)
            notifier->notify(tr("\u201c%1\u201d is intact").arg(archive),
                             controller->outcomeMessage(), QString());
        else if (controller->outcome() == Outcome::Failed)
            notifier->notify(tr("\u201c%1\u201d failed the test").arg(archive),
                             controller->outcomeMessage(), QString());
        return;
    }
    switch (controller->outcome()) {
    case Outcome::Succeeded:
        if (controller->missingEntryCount() > 0)
            // Gone on past damaged entries: the message says how many are missing.
            notifier->notify(tr("Extracted \u201c%1\u201d, %n entries missing", nullptr,
                                int(controller->missingEntryCount()))
                                 .arg(archive),
                             controller->outcomeMessage(), folder);
        else
            notifier->notify(tr("Extracted \u201c%1\u201d").arg(archive),
                             tr("The contents are in \u201c%1\u201d.").arg(result), folder);
        break;
    case Outcome::Incomplete:
        notifier->notify(tr("\u201c%1\u201d was extracted incompletely").arg(archive),
                         controller->outcomeMessage(), folder);
        break;
    case Outcome::Failed: {
        QString reason = controller->outcomeMessage();
        if (reason.isEmpty())
            reason = tr("Nothing was extracted.");
        notifier->notify(tr("\u201c%1\u201d could not be extracted").arg(archive), reason,
                         QString());
        break;
    }
    case Outcome::Cancelled: // the user stopped it and knows
    case Outcome::Pending:
        break;
    }
}