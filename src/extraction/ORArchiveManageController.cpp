#include "extraction/ORArchiveManageController.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveFiles.h"
#include "archive/core/ORPrivateFolder.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/names/OREncodings.h"
#include "extraction/ORArchiveTestRun.h"
#include "extraction/ORExtractionFinishing.h"
#include "platform/ORDesktop.h"
#include "platform/ORFilePackage.h"
#include "shared/ORErrorText.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORNameElision.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORSecret.h"
#include "shared/ORUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <thread>

namespace {

std::atomic<int> temporaryFolderCounter{0};
std::atomic<bool> unattended{false};

} // namespace

void ORArchiveManageController::printMessage(const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    std::fflush(stderr);
}

std::shared_ptr<ORArchiveManageController>
ORArchiveManageController::initWithFilename(const QString &path)
{
    return std::shared_ptr<ORArchiveManageController>(new ORArchiveManageController(path));
}

ORArchiveManageController::ORArchiveManageController(const QString &path)
    : m_archivename(path), m_entrySelection(ORExtractionSession::shared().entrySelectionList()),
      m_finishing(std::make_unique<ORExtractionFinishing>(*this)),
      m_testRun(std::make_unique<ORArchiveTestRun>(*this))
{
}

ORArchiveManageController::~ORArchiveManageController() = default;

QString ORArchiveManageController::filename() const
{
    return m_reader ? m_reader->filename() : m_archivename;
}

QStringList ORArchiveManageController::allFilenames() const
{
    return m_reader ? m_reader->allFilenames() : QStringList();
}

bool ORArchiveManageController::volumeScanningFailed() const
{
    return m_reader && m_reader->volumeScanningFailed();
}

bool ORArchiveManageController::caresAboutPasswordEncoding() const
{
    return m_reader && m_reader->caresAboutPasswordEncoding();
}

QString ORArchiveManageController::currentArchiveName() const
{
    const QString current = m_reader ? m_reader->currentFilename() : QString();
    return QFileInfo(current.isEmpty() ? filename() : current).fileName();
}

void ORArchiveManageController::prepare()
{
    m_reader.reset();
    m_reader = ORArchiveReader::openForExtraction(m_archivename);
}

void ORArchiveManageController::prepareInBackground(QObject *context, std::function<void()> done)
{
    m_reader.reset();
    // The worker fills a holder of its own; the reader becomes the job's on the main
    // thread, where everything else reads it.
    auto opened = std::make_shared<std::unique_ptr<ORArchiveExtractor>>();
    auto *watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context,
                     [watcher, opened, self = shared_from_this(), done = std::move(done)] {
                         watcher->deleteLater();
                         self->m_reader = std::move(*opened);
                         if (done)
                             done();
                     });
    const QString path = m_archivename;
    watcher->setFuture(
        QtConcurrent::run([opened, path] { *opened = ORArchiveReader::openForExtraction(path); }));
}

QString ORArchiveManageController::describeError(int code) const
{
    if (code == ORArchiveError::MissingVolume && m_reader) {
        const QString missing = QFileInfo(m_reader->missingVolumeName()).fileName();
        if (!missing.isEmpty())
            return tr("\"%1\" is missing.").arg(ORNameElision::elideMiddle(missing));
    }
    if (code == ORArchiveError::MissingProgram && m_reader && !m_reader->neededProgram().isEmpty())
        return tr("This archive needs the program \"%1\" (package %2), which is not installed.")
            .arg(m_reader->neededProgram(), m_reader->neededPackage());
    return ORErrorText::localizedDescriptionOfError(code);
}

int ORArchiveManageController::folderCreationMode() const
{
    return m_folderMode >= 0 ? m_folderMode : int(ORPrefsDefault::creatFolder());
}

bool ORArchiveManageController::copyArchiveDateToExtractedFolder() const
{
    return m_copydateMode >= 0 ? m_copydateMode != 0 : ORPrefsDefault::modifiedDate() == 2;
}

bool ORArchiveManageController::changeDateOfExtractedSingleItems() const
{
    return m_changeFileMode >= 0 ? m_changeFileMode != 0 : ORPrefsDefault::changeDate();
}

bool ORArchiveManageController::deleteArchive() const
{
    return m_removeArchiveMode >= 0 ? m_removeArchiveMode != 0 : ORPrefsDefault::removeArchive();
}

bool ORArchiveManageController::openExtractedItem() const
{
    return m_openFolderMode >= 0 ? m_openFolderMode != 0 : ORPrefsDefault::openFolder();
}

void ORArchiveManageController::resetTemporaryFolderCounter()
{
    temporaryFolderCounter = 0;
}

void ORArchiveManageController::setUnattended(bool on)
{
    unattended = on;
}

bool ORArchiveManageController::isUnattended()
{
    return unattended;
}

void ORArchiveManageController::runWithFinishAction(const QByteArray &selector, QObject *target)
{
    m_finishTarget = target;
    m_finishSelector = selector;
    if (m_view)
        m_view->setCancelAction("archiveTaskViewCancelled", this);
    m_workerView = m_view;
    m_extracting = true;
    // A test works in a private folder of its own, outside any destination.
    if (!m_testsOnly)
        m_tmpdest = nextTemporaryFolder();

    std::thread([self = shared_from_this()] { self->extract(); }).detach();
}

QString ORArchiveManageController::nextTemporaryFolder() const
{
    // Absolute, as the start-up clean-up deletes only absolute paths.
    return QDir(m_destination)
        .absoluteFilePath(QStringLiteral(".Tarnvale%1").arg(temporaryFolderCounter++));
}

void ORArchiveManageController::archiveTaskViewCancelled(QObject *)
{
    m_isCancelled = true;
}

void ORArchiveManageController::postFinished()
{
    QMetaObject::invokeMethod(
        this, [self = shared_from_this()] { self->m_finishing->extractFinished(); },
        Qt::QueuedConnection);
}

void ORArchiveManageController::postFailed()
{
    QMetaObject::invokeMethod(
        this, [self = shared_from_this()] { self->m_finishing->extractFailed(); },
        Qt::QueuedConnection);
}

bool ORArchiveManageController::askError(const QString &message)
{
    if (unattended || !m_workerView) {
        printMessage(message);
        return false;
    }
    bool ignoreAll = m_isIgnoreAll;
    const bool goOn = m_workerView->displayError(message, &ignoreAll);
    m_isIgnoreAll = ignoreAll;
    return goOn;
}

void ORArchiveManageController::tellOpenError(const QString &message)
{
    m_outcomeMessage = message;
    if (unattended || !m_workerView)
        printMessage(message);
    else
        m_workerView->displayOpenError(message);
}

void ORArchiveManageController::extract()
{
    if (!m_reader) {
        // A file that is not there is not a format error.
        const QString name = ORNameElision::elideMiddle(QFileInfo(m_archivename).fileName());
        if (!QFileInfo::exists(m_archivename))
            tellOpenError(tr("\"%1\" could not be found.").arg(name));
        else
            tellOpenError(tr("DO NOT support unarchive the archive \"%1\" due to the format error.")
                              .arg(name));
        postFailed();
        return;
    }

    if (m_testsOnly) {
        m_testRun->test();
        return;
    }

    const int mode = folderCreationMode();
    m_placementMode = mode;
    const bool copy = copyArchiveDateToExtractedFolder();
    const bool change = changeDateOfExtractedSingleItems();

    m_fileEncode = quint32(ORPrefsDefault::fileEncode());
    m_reader->setDelegate(this);
    m_reader->setPropagatesRelevantMetadata(true);
    m_reader->setAlwaysRenamesFiles(true);
    m_reader->setCopiesArchiveModificationTimeToEnclosingDirectory(copy);
    m_reader->setCopiesArchiveModificationTimeToSoloItems(copy && change);
    m_reader->setResetsDateForSoloItems(!copy && change);
    if (m_expansionLimit > 0)
        m_reader->setExpansionLimit(m_expansionLimit);

    for (int index : m_entrySelection)
        m_reader->addIndexFilter(index);

    // When the reader knows only fractions of the archive read, they are shown as
    // bytes of the archive.
    m_archiveBytes = 0;
    for (const QString &volume : m_reader->allFilenames())
        m_archiveBytes += std::max<qint64>(QFileInfo(volume).size(), 0);
    m_clock.start();

    int code = m_reader->parse();
    if (code == ORArchiveError::Stopped) {
        postFailed();
        return;
    }
    if (code != ORArchiveError::NoError) {
        const QString message =
            tr("ERROR happened while reading the contents of the file \"%1\": %2")
                .arg(ORNameElision::elideMiddle(currentArchiveName()), describeError(code));
        if (!askError(message)) {
            m_outcomeMessage = message;
            postFailed();
            return;
        }
        m_isErrors = true;
    }

    // Every mode works in the temporary folder, also mode 3 (no enclosing folder): a
    // job that fails then takes away exactly what it wrote, partial files included,
    // and never anything that was in the destination before.
    m_reader->setDestination(m_tmpdest);
    if (mode == 3)
        m_reader->setEnclosingDirectoryName(QString());
    else
        m_reader->setRemovesEnclosingDirectoryForSoloItems(mode != 2);
    // Listed before anything is written, so that a run that ends abruptly leaves
    // nothing behind that the next start does not clean up. The folder is this job's only
    // if this job made it: a name that is taken (another program's job, or anything else)
    // is never used nor deleted, and the next number is tried.
    int error = 0;
    for (;;) {
        ORPrefsDefault::rememberTempDirectory(m_tmpdest);
        if (::mkdir(QFile::encodeName(m_tmpdest).constData(), 0777) == 0) {
            error = 0;
            break;
        }
        error = errno;
        ORPrefsDefault::forgetTempDirectory(m_tmpdest);
        if (error != EEXIST)
            break;
        m_tmpdest = nextTemporaryFolder();
        m_reader->setDestination(m_tmpdest);
    }
    if (error != 0) {
        const QString why =
            error == ENOENT || error == ENOTDIR
                ? tr("The destination folder \"%1\" does not exist.")
                      .arg(ORNameElision::elideMiddle(QDir::toNativeSeparators(m_destination)))
                : ORErrorText::localizedDescriptionOfError(ORExtractionTarget::codeForErrno(error));
        tellOpenError(tr("ERROR happened while extracting the contents of the file \"%1\": %2")
                          .arg(ORNameElision::elideMiddle(currentArchiveName()), why));
        postFailed();
        return;
    }
    m_tmpdestRemembered = true;

    code = m_reader->unarchive();
    if (code == ORArchiveError::NoError) {
        if (m_workerView)
            m_workerView->setProgressReport(m_meter.finish(m_clock.elapsed()));
        postFinished();
    } else if (code == ORArchiveError::Stopped || m_isCancelled) {
        postFailed();
    } else {
        // The user already chose to go on past damaged entries: keep what was read. The
        // entry being written when the archive broke off is incomplete: not kept.
        if (m_isErrors && !m_currentEntryTarget.isEmpty() &&
            m_currentEntryTarget.startsWith(m_tmpdest + QLatin1Char('/')) &&
            !ORArchiveFiles::isRealFolder(m_currentEntryTarget)) {
            ORArchiveFiles::removeItem(m_currentEntryTarget);
            if (!m_currentEntryName.isEmpty() && !m_missingEntries.contains(m_currentEntryName))
                m_missingEntries.append(m_currentEntryName);
        }
        // Nothing read at all fails: no empty folder is placed as what was extracted.
        if (m_isErrors &&
            !ORExtractionFinishing::holdsNothing(m_tmpdest, m_reader->enclosingDirectoryName())) {
            m_incomplete = true;
            m_fatalDescription = describeError(code);
            postFinished();
            return;
        }
        tellOpenError(
            tr("ERROR happened while extracting the contents of the file \"%1\": %2")
                .arg(ORNameElision::elideMiddle(currentArchiveName()), describeError(code)));
        postFailed();
    }
}

bool ORArchiveManageController::extractionShouldStop(ORArchiveExtractor *)
{
    return m_isCancelled;
}

QString ORArchiveManageController::encodingNameForRawName(ORArchiveExtractor *,
                                                          const ORRawName &name)
{
    const quint32 setting = m_fileEncode;
    if (setting != 0)
        return OREncodings::nameForEncoding(setting);

    const quint32 selected = m_selectedEncoding;
    if (selected != 0) {
        if (name.canDecodeWithEncoding(selected))
            return OREncodings::nameForEncoding(selected);
    } else {
        const float confidence = name.confidence() * 100.0f;
        if (confidence >= float(ORPrefsDefault::autoThreshold()) && name.encoding() != 0 &&
            name.canDecodeWithEncoding(name.encoding()))
            return OREncodings::nameForEncoding(name.encoding());
    }

    // A test only names entries: it reads them as they are detected, without asking.
    if (m_testsOnly)
        return name.encoding() != 0 ? OREncodings::nameForEncoding(name.encoding()) : QString();

    const quint32 answer =
        (unattended || !m_workerView) ? 0 : m_workerView->displayEncodingSelectorForRawName(name);
    m_selectedEncoding = answer;
    if (answer == 0) {
        m_isCancelled = true;
        return QString();
    }
    return OREncodings::nameForEncoding(answer);
}

void ORArchiveManageController::extractionNeedsPassword(ORArchiveExtractor *extractor)
{
    const QString global = ORExtractionSession::shared().globalPassword();
    if (!global.isNull()) {
        // A copy of its own, wiped when this job ends; the batch's stays.
        ORSecret::wipe(m_password);
        m_password = ORSecret::deepCopy(global);
        extractor->setPassword(m_password);
        if (const quint32 encoding = ORExtractionSession::shared().globalPasswordEncoding())
            extractor->setPasswordEncodingName(OREncodings::nameForEncoding(encoding));
        return;
    }

    bool applyToAll = false;
    quint32 encoding = 0;
    QString password;
    if (unattended || !m_workerView)
        printMessage(tr("\"%1\" needs a password.").arg(currentArchiveName()));
    else if (m_passwordGiven) // asked again after one from the user: that one was wrong
        password = m_workerView->displayPasswordInputAfterWrongPassword(&applyToAll, &encoding);
    else
        password = m_workerView->displayPasswordInputWithApplyToAllPointer(&applyToAll, &encoding);
    if (password.isNull()) {
        m_isCancelled = true;
        return;
    }
    ORSecret::wipe(m_password);
    m_password = password;
    password = QString();
    extractor->setPassword(m_password);
    m_passwordGiven = true;
    if (encoding != 0)
        extractor->setPasswordEncodingName(OREncodings::nameForEncoding(encoding));
    if (applyToAll)
        ORExtractionSession::shared().setGlobalPassword(m_password, encoding);
}

QString ORArchiveManageController::nameText(const ORRawName &name) const
{
    if (name.isEmpty())
        return QString();
    quint32 encoding = m_fileEncode;
    if (encoding == 0)
        encoding = m_selectedEncoding;
    if (encoding == 0)
        encoding = name.encoding();
    return encoding != 0 ? name.stringWithEncoding(encoding) : name.string();
}

void ORArchiveManageController::willExtractEntry(ORArchiveExtractor *,
                                                 const OREntryProperties &entry,
                                                 const QString &targetPath)
{
    m_currentEntryName = nameText(entry.rawName);
    m_currentEntryTarget = targetPath;
    if (m_workerView)
        m_workerView->setName(m_currentEntryName);
}

void ORArchiveManageController::reportProgress(qint64 done, qint64 total, double fraction)
{
    // The reader calls often; the row hears a few times a second, never once per entry.
    if (m_workerView && m_meter.update(m_clock.elapsed(), done, total, fraction))
        m_workerView->setProgressReport(m_meter.report());
}

void ORArchiveManageController::extractionProgress(ORArchiveExtractor *, const OREntryProperties &,
                                                   qint64, qint64, qint64 totalDone,
                                                   qint64 totalSize)
{
    if (totalSize > 0)
        reportProgress(totalDone, totalSize, -1);
}

void ORArchiveManageController::extractionEstimatedProgress(ORArchiveExtractor *,
                                                            const OREntryProperties &, double,
                                                            double totalFraction)
{
    const bool sized = m_archiveBytes > 0;
    reportProgress(sized ? qint64(totalFraction * double(m_archiveBytes)) : -1,
                   sized ? m_archiveBytes : -1, totalFraction);
}

void ORArchiveManageController::didExtractEntry(ORArchiveExtractor *,
                                                const OREntryProperties &entry, const QString &,
                                                int errorCode)
{
    m_currentEntryTarget.clear();
    if (m_testsOnly) {
        // A test asks nothing: it notes the entry and goes on to the next.
        if (!entry.isDirectory)
            ++m_testedFiles;
        if (errorCode == ORArchiveError::NoError)
            return;
        const QString name = nameText(entry.rawName);
        if (ORArchiveTestRun::isDamage(errorCode)) {
            m_missingEntries.append(name);
        } else {
            if (m_uncheckedEntries.isEmpty())
                m_uncheckedCode = errorCode;
            m_uncheckedEntries.append(name);
        }
        return;
    }
    if (errorCode == ORArchiveError::NoError)
        return;
    const QString name = nameText(entry.rawName);
    if (!m_missingEntries.contains(name))
        m_missingEntries.append(name);
    if (m_isIgnoreAll || m_isCancelled)
        return;

    const QString description = describeError(errorCode);
    const QString shownName = ORNameElision::elideMiddle(name);
    const QString archiveName = ORNameElision::elideMiddle(currentArchiveName());
    const QString message = entry.isResourceFork
                                ? tr("DO NOT extract the files \"%1\" from the archive \"%2\":\n%3")
                                      .arg(shownName, archiveName, description)
                                : tr("DO NOT extract the files \"%1\" from archive \"%2\": %3")
                                      .arg(shownName, archiveName, description);
    if (!askError(message))
        m_isCancelled = true;
    m_isErrors = true;
}

bool ORArchiveManageController::extractionExceedsExpansionLimit(ORArchiveExtractor *,
                                                                const OREntryProperties &entry,
                                                                qint64 written, qint64 limit)
{
    // A decompression bomb, or an honest but extreme entry: the user decides, in the row.
    const QString message =
        tr("The file \"%1\" in the archive \"%2\" has grown to %3, more than the %4 that "
           "the archive could plausibly hold. It may be meant to fill the disk.")
            .arg(ORNameElision::elideMiddle(nameText(entry.rawName)),
                 ORNameElision::elideMiddle(currentArchiveName()),
                 ORUtilities::sizeFormatForNumber(written),
                 ORUtilities::sizeFormatForNumber(limit));
    if (unattended || !m_workerView) {
        printMessage(message);
        return false;
    }
    if (m_isCancelled)
        return false;
    if (m_workerView->displayExpansionQuestion(message))
        return true;
    m_isCancelled = true;
    return false;
}

void ORArchiveManageController::showNotice(const QString &message, std::function<void()> then)
{
    // Shown in the row (or printed), and the job goes on at once: the queue never waits
    // for a message to be read.
    if (unattended || !m_view)
        printMessage(message);
    else
        m_view->showNotice(message, {});
    then();
}

QString ORArchiveManageController::missingEntriesSentence() const
{
    return tr("%n entries are missing: %1.", nullptr, int(m_missingEntries.size()))
        .arg(missingEntriesText());
}

QString ORArchiveManageController::missingEntriesText() const
{
    return quotedNames(m_missingEntries);
}

QString ORArchiveManageController::quotedNames(const QStringList &entries)
{
    // A short list: a few names, then how many more.
    constexpr int shown = 5;
    QStringList names;
    for (const QString &name : entries.mid(0, shown))
        names.append(QStringLiteral("\u201c%1\u201d").arg(name));
    QString text = names.join(QStringLiteral(", "));
    if (entries.size() > shown)
        text += QLatin1Char(' ') + tr("and %n more", nullptr, int(entries.size() - shown));
    return text;
}

void ORArchiveManageController::callFinishAction(Outcome outcome)
{
    m_outcome = outcome;
    m_extracting = false;
    // The job is over: its password goes (the reader's copy shares the buffer).
    ORSecret::wipe(m_password);
    emit finished(outcome == Outcome::Succeeded);
    if (m_finishTarget && !m_finishSelector.isEmpty())
        QMetaObject::invokeMethod(m_finishTarget, m_finishSelector.constData(),
                                  Qt::DirectConnection, Q_ARG(QObject *, this));
}
