#include "extraction/ORExtractionFinishing.h"

#include "archive/core/ORArchiveFiles.h"
#include "extraction/ORArchiveManageController.h"
#include "platform/ORDesktop.h"
#include "platform/ORFilePackage.h"
#include "shared/ORPrefsDefault.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QtConcurrent>

QStringList ORExtractionFinishing::itemsIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString ORExtractionFinishing::loneEnclosingFolder(const QString &folder, const QString &enclosing)
{
    if (enclosing.isEmpty() || itemsIn(folder) != QStringList{enclosing})
        return {};
    const QString inside = QDir(folder).filePath(enclosing);
    return ORArchiveFiles::isRealFolder(inside) ? inside : QString();
}

bool ORExtractionFinishing::holdsNothing(const QString &folder, const QString &enclosing)
{
    if (itemsIn(folder).isEmpty())
        return true;
    const QString inside = loneEnclosingFolder(folder, enclosing);
    return !inside.isEmpty() && itemsIn(inside).isEmpty();
}

void ORExtractionFinishing::extractFailed()
{
    using Outcome = ORArchiveManageController::Outcome;
    const Outcome outcome = job.m_isCancelled ? Outcome::Cancelled : Outcome::Failed;
    if (!job.m_tmpdestRemembered) {
        job.callFinishAction(outcome);
        return;
    }
    // A big tree takes a while to delete: off the main thread, then finish here.
    const QString folder = job.m_tmpdest;
    auto *watcher = new QFutureWatcher<void>(&job);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, &job,
                     [watcher, outcome, folder, self = job.shared_from_this()] {
                         watcher->deleteLater();
                         ORPrefsDefault::forgetTempDirectory(folder);
                         self->callFinishAction(outcome);
                     });
    watcher->setFuture(QtConcurrent::run([folder] { ORArchiveFiles::removeItem(folder); }));
}

void ORExtractionFinishing::keepTemporaryFolder(const QString &target, const QString &kept)
{
    // Keep what was extracted: the temporary folder is neither deleted now nor at the
    // next start, and the user is told where the items are.
    ORPrefsDefault::forgetTempDirectory(job.m_tmpdest);
    job.m_outcomeMessage =
        tr("The extracted items could not be moved to \"%1\". They were kept in \"%2\".")
            .arg(target, kept);
    job.showNotice(job.m_outcomeMessage, [self = job.shared_from_this()] {
        self->callFinishAction(ORArchiveManageController::Outcome::Failed);
    });
}

bool ORExtractionFinishing::placeEveryItem(const QString &folder, QString *firstPlaced)
{
    // Each top-level item of folder goes to a free name in the destination.
    for (const QString &name : itemsIn(folder)) {
        const QString item = QDir(folder).filePath(name);
        // Another program may take the same names at the same time: never replaced.
        const QString target = ORArchiveFiles::moveToFreeName(item, job.m_destination, name);
        if (target.isEmpty()) {
            keepTemporaryFolder(QDir(job.m_destination).filePath(name), job.m_tmpdest);
            return false;
        }
        if (firstPlaced && firstPlaced->isEmpty())
            *firstPlaced = target;
    }
    return true;
}

void ORExtractionFinishing::extractFinished()
{
    QString finalPath;
    // The mode the job was extracted with, whatever the setting says by now.
    const int mode = job.m_placementMode;
    if (job.m_incomplete || mode == 3) {
        // No single created item to go by: every item that was written is placed, by the
        // folder rule: the enclosing folder of a broken-off archive that holds one item
        // gives way to that item, as after a whole extraction.
        QString from = job.m_tmpdest;
        if (mode != 2 && mode != 3) {
            const QString enclosing =
                loneEnclosingFolder(job.m_tmpdest, job.m_reader->enclosingDirectoryName());
            if (!enclosing.isEmpty() && itemsIn(enclosing).size() == 1)
                from = enclosing;
        }
        QString first;
        if (!placeEveryItem(from, &first))
            return;
        if (mode != 3)
            finalPath = first;
        ORArchiveFiles::removeItem(job.m_tmpdest);
    } else {
        const QString item = job.m_reader->createdItem();
        // Tested without following links: a job whose only item is a link that leads
        // nowhere still places that link.
        if (!item.isEmpty() && ORArchiveFiles::itemExists(item)) {
            QString name = QFileInfo(item).fileName();
            // An enclosing folder named like an application bundle would be shown as one.
            if (!job.m_reader->wasSoloItem() && ORArchiveFiles::isRealFolder(item) &&
                ORFilePackage::isFilePackage(item))
                name = QFileInfo(name).completeBaseName();
            finalPath = ORArchiveFiles::moveToFreeName(item, job.m_destination, name);
            if (finalPath.isEmpty()) {
                keepTemporaryFolder(QDir(job.m_destination).filePath(name), item);
                return;
            }
        }
        ORArchiveFiles::removeItem(job.m_tmpdest);
    }
    ORPrefsDefault::forgetTempDirectory(job.m_tmpdest);

    if (!job.m_incomplete) {
        finishPlacing(finalPath);
        return;
    }
    const QString where = finalPath.isEmpty() ? job.m_destination : finalPath;
    // The reader's description is a sentence of its own.
    QString notice = tr("\"%1\" could not be read to its end, so what was extracted into "
                        "\"%2\" is incomplete.")
                         .arg(job.currentArchiveName(), where) +
                     QLatin1Char(' ') + job.m_fatalDescription;
    if (!job.m_missingEntries.isEmpty())
        notice += QLatin1Char(' ') + job.missingEntriesSentence();
    job.m_outcomeMessage = notice;
    job.showNotice(notice, [self = job.shared_from_this(), finalPath] {
        self->m_finishing->finishPlacing(finalPath);
    });
}

void ORExtractionFinishing::finishPlacing(const QString &finalPath)
{
    job.m_resultPath = finalPath.isEmpty() ? job.m_destination : finalPath;
    // Gone on past damaged entries: the job is done, and what it lacks is said.
    if (!job.m_incomplete && !job.m_missingEntries.isEmpty())
        job.m_outcomeMessage = tr("The contents are in \"%1\".").arg(job.m_resultPath) +
                               QLatin1Char(' ') + job.missingEntriesSentence();
    ORDesktop *desktop = ORDesktop::instance();
    if (job.deleteArchive() && !job.m_isErrors) {
        const QString folder = QFileInfo(job.m_archivename).absolutePath();
        QStringList names;
        for (const QString &volume : job.m_reader->allFilenames()) {
            const QFileInfo info(volume);
            if (info.absolutePath() == folder)
                names.append(info.fileName());
        }
        desktop->moveToTrash(folder, names);
    }

    if (job.openExtractedItem()) {
        if (finalPath.isEmpty()) {
            desktop->openFolder(job.m_destination);
        } else {
            // A link is revealed, never followed to wherever it points.
            if (ORArchiveFiles::isRealFolder(finalPath) && !ORFilePackage::isFilePackage(finalPath))
                desktop->openFolder(finalPath);
            else
                desktop->revealItem(finalPath);
        }
    } else if (!finalPath.isEmpty()) {
        static const QRegularExpression mailDownloads(
            QStringLiteral("/Library/Mail Downloads/[^/]+$"));
        if (mailDownloads.match(finalPath).hasMatch())
            desktop->revealItem(finalPath);
    }
    job.callFinishAction(job.m_incomplete ? ORArchiveManageController::Outcome::Incomplete
                                          : ORArchiveManageController::Outcome::Succeeded);
}
