#include "extraction/ORArchiveTestRun.h"

#include "archive/core/ORArchiveError.h"
#include "archive/core/ORPrivateFolder.h"
#include "extraction/ORArchiveManageController.h"
#include "shared/ORPrefsDefault.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Where a test lets another program unpack the archive (7-Zip, an outside decoder): the
// user's cache, on a disk rather than in memory, in a private folder of the job's own.
QString testWorkParent()
{
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    const QString folder = cache + QStringLiteral("/tarnvale");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

bool ORArchiveTestRun::isDamage(int code)
{
    return code == ORArchiveError::DamagedData || code == ORArchiveError::MissingVolume;
}

void ORArchiveTestRun::test()
{
    job.m_fileEncode = quint32(ORPrefsDefault::fileEncode());
    job.m_reader->setDelegate(&job);
    job.m_reader->setTestsOnly(true);
    if (job.m_expansionLimit > 0)
        job.m_reader->setExpansionLimit(job.m_expansionLimit);
    job.m_archiveBytes = 0;
    for (const QString &volume : job.m_reader->allFilenames())
        job.m_archiveBytes += std::max<qint64>(QFileInfo(volume).size(), 0);
    job.m_clock.start();

    int code = job.m_reader->parse();
    if (code == ORArchiveError::NoError && !job.m_isCancelled) {
        // Listed before anything is unpacked, so that the next start removes what a run
        // that ends abruptly leaves there.
        ORPrivateFolder work(testWorkParent(), QStringLiteral(".tarnvale-test-"));
        if (work.isValid())
            ORPrefsDefault::rememberTempDirectory(work.path());
        job.m_reader->setDestination(work.path());
        code = job.m_reader->unarchive();
        if (work.isValid())
            ORPrefsDefault::forgetTempDirectory(work.path());
    }
    if (code == ORArchiveError::Stopped || job.m_isCancelled) {
        job.postFailed();
        return;
    }
    const bool intact = code == ORArchiveError::NoError && job.m_missingEntries.isEmpty() &&
                        job.m_uncheckedEntries.isEmpty();
    job.m_outcomeMessage = testResultText(code);
    if (ORArchiveManageController::isUnattended() || !job.m_workerView)
        ORArchiveManageController::printMessage(
            tr("%1: %2").arg(QFileInfo(job.filename()).fileName(), job.m_outcomeMessage));
    if (intact) {
        if (job.m_workerView)
            job.m_workerView->setProgressReport(job.m_meter.finish(job.m_clock.elapsed()));
        QMetaObject::invokeMethod(
            &job,
            [self = job.shared_from_this()] {
                self->callFinishAction(ORArchiveManageController::Outcome::Succeeded);
            },
            Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            &job,
            [self = job.shared_from_this()] {
                self->callFinishAction(ORArchiveManageController::Outcome::Failed);
            },
            Qt::QueuedConnection);
    }
}

QString ORArchiveTestRun::testResultText(int code) const
{
    const int damaged = int(job.m_missingEntries.size());
    const int unchecked = int(job.m_uncheckedEntries.size());
    if (code == ORArchiveError::NoError && damaged == 0 && unchecked == 0)
        return tr("All %Ln files are intact", nullptr, job.m_testedFiles);
    QStringList sentences;
    // Nothing could be read at all: why, as extraction would say it. The row, the
    // notification and the batch's output name the archive before these sentences.
    if (code != ORArchiveError::NoError && !isDamage(code) && job.m_testedFiles == 0 &&
        damaged == 0 && unchecked == 0)
        return tr("The archive could not be tested: %1").arg(job.describeError(code));
    if (damaged > 0)
        sentences << tr("%Ln files are damaged: %1.", nullptr, damaged)
                         .arg(job.quotedNames(job.m_missingEntries));
    if (unchecked > 0)
        sentences << tr("%Ln files could not be checked: %1.", nullptr, unchecked)
                             .arg(job.quotedNames(job.m_uncheckedEntries)) +
                         QLatin1Char(' ') + job.describeError(job.m_uncheckedCode);
    if (code != ORArchiveError::NoError)
        sentences
            << tr("The archive could not be read to its end: %1").arg(job.describeError(code));
    const int intactFiles = job.m_testedFiles - damaged - unchecked;
    if (code == ORArchiveError::NoError && intactFiles > 0)
        sentences << tr("The other %Ln files are intact.", nullptr, intactFiles);
    return sentences.join(QLatin1Char(' '));
}
