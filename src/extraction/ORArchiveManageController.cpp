#include "extraction/ORArchiveManageController.h"

#include "archive/ORArchiveError.h"
#include "archive/ORArchiveFiles.h"
#include "archive/OREncodings.h"
#include "archive/ORExtractionTarget.h"
#include "archive/ORPrivateFolder.h"
#include "extraction/ORNameElision.h"
#include "platform/ORDesktop.h"
#include "platform/ORFilePackage.h"
#include "shared/ORErrorText.h"
#include "shared/ORExtractionSession.h"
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

// Whether anything is at path, without following a link there: a dangling link is an
// item too.
bool itemExists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A real folder (not a link to one).
bool isRealFolder(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QStringList itemsIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void printMessage(const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    std::fflush(stderr);
}

} // namespace

std::shared_ptr<ORArchiveManageController>
ORArchiveManageController::initWithFilename(const QString &path)
{
    return std::shared_ptr<ORArchiveManageController>(new ORArchiveManageController(path));
}

ORArchiveManageController::ORArchiveManageController(const QString &path)
    : m_archivename(path), m_entrySelection(ORExtractionSession::shared().entrySelectionList())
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
    m_reader = ORArchiveExtractor::open(m_archivename);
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
        QtConcurrent::run([opened, path] { *opened = ORArchiveExtractor::open(path); }));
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
        this, [self = shared_from_this()] { self->extractFinished(); }, Qt::QueuedConnection);
}

void ORArchiveManageController::postFailed()
{
    QMetaObject::invokeMethod(
        this, [self = shared_from_this()] { self->extractFailed(); }, Qt::QueuedConnection);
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
        test();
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
    } else if (m_isErrors) {
        // The user already chose to go on past damaged entries: keep what was read. The
        // entry being written when the archive broke off is incomplete: not kept.
        if (!m_currentEntryTarget.isEmpty() &&
            m_currentEntryTarget.startsWith(m_tmpdest + QLatin1Char('/')) &&
            !isRealFolder(m_currentEntryTarget)) {
            ORArchiveFiles::removeItem(m_currentEntryTarget);
            if (!m_currentEntryName.isEmpty() && !m_missingEntries.contains(m_currentEntryName))
                m_missingEntries.append(m_currentEntryName);
        }
        m_incomplete = true;
        m_fatalDescription = describeError(code);
        postFinished();
    } else {
        tellOpenError(
            tr("ERROR happened while extracting the contents of the file \"%1\": %2")
                .arg(ORNameElision::elideMiddle(currentArchiveName()), describeError(code)));
        postFailed();
    }
}

namespace {

// Codes that mean the data itself is broken, rather than that it could not be checked.
bool isDamage(int code)
{
    return code == ORArchiveError::DamagedData || code == ORArchiveError::MissingVolume;
}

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

void ORArchiveManageController::test()
{
    m_fileEncode = quint32(ORPrefsDefault::fileEncode());
    m_reader->setDelegate(this);
    m_reader->setTestsOnly(true);
    if (m_expansionLimit > 0)
        m_reader->setExpansionLimit(m_expansionLimit);
    m_archiveBytes = 0;
    for (const QString &volume : m_reader->allFilenames())
        m_archiveBytes += std::max<qint64>(QFileInfo(volume).size(), 0);
    m_clock.start();

    int code = m_reader->parse();
    if (code == ORArchiveError::NoError && !m_isCancelled) {
        // Listed before anything is unpacked, so that the next start removes what a run
        // that ends abruptly leaves there.
        ORPrivateFolder work(testWorkParent(), QStringLiteral(".tarnvale-test-"));
        if (work.isValid())
            ORPrefsDefault::rememberTempDirectory(work.path());
        m_reader->setDestination(work.path());
        code = m_reader->unarchive();
        if (work.isValid())
            ORPrefsDefault::forgetTempDirectory(work.path());
    }
    if (code == ORArchiveError::Stopped || m_isCancelled) {
        postFailed();
        return;
    }
    const bool intact = code == ORArchiveError::NoError && m_missingEntries.isEmpty() &&
                        m_uncheckedEntries.isEmpty();
    m_outcomeMessage = testResultText(code);
    if (unattended || !m_workerView)
        printMessage(tr("%1: %2").arg(QFileInfo(filename()).fileName(), m_outcomeMessage));
    if (intact) {
        if (m_workerView)
            m_workerView->setProgressReport(m_meter.finish(m_clock.elapsed()));
        QMetaObject::invokeMethod(
            this, [self = shared_from_this()] { self->callFinishAction(Outcome::Succeeded); },
            Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            this, [self = shared_from_this()] { self->callFinishAction(Outcome::Failed); },
            Qt::QueuedConnection);
    }
}

QString ORArchiveManageController::testResultText(int code) const
{
    const int damaged = int(m_missingEntries.size());
    const int unchecked = int(m_uncheckedEntries.size());
    if (code == ORArchiveError::NoError && damaged == 0 && unchecked == 0)
        return tr("All %Ln files are intact", nullptr, m_testedFiles);
    QStringList sentences;
    // Nothing could be read at all: why, as extraction would say it.
    if (code != ORArchiveError::NoError && !isDamage(code) && m_testedFiles == 0 && damaged == 0 &&
        unchecked == 0)
        return tr("\"%1\" could not be tested: %2")
            .arg(ORNameElision::elideMiddle(currentArchiveName()), describeError(code));
    if (damaged > 0)
        sentences << tr("%Ln files are damaged: %1.", nullptr, damaged)
                         .arg(quotedNames(m_missingEntries));
    if (unchecked > 0)
        sentences << tr("%Ln files could not be checked: %1.", nullptr, unchecked)
                             .arg(quotedNames(m_uncheckedEntries)) +
                         QLatin1Char(' ') + describeError(m_uncheckedCode);
    if (code != ORArchiveError::NoError)
        sentences << tr("\"%1\" could not be read to its end: %2")
                         .arg(ORNameElision::elideMiddle(currentArchiveName()),
                              describeError(code));
    const int intactFiles = m_testedFiles - damaged - unchecked;
    if (code == ORArchiveError::NoError && intactFiles > 0)
        sentences << tr("The other %Ln files are intact.", nullptr, intactFiles);
    return sentences.join(QLatin1Char(' '));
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
        if (isDamage(errorCode)) {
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

void ORArchiveManageController::extractFailed()
{
    const Outcome outcome = m_isCancelled ? Outcome::Cancelled : Outcome::Failed;
    if (!m_tmpdestRemembered) {
        callFinishAction(outcome);
        return;
    }
    // A big tree takes a while to delete: off the main thread, then finish here.
    const QString folder = m_tmpdest;
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this,
            [watcher, outcome, folder, self = shared_from_this()] {
                watcher->deleteLater();
                ORPrefsDefault::forgetTempDirectory(folder);
                self->callFinishAction(outcome);
            });
    watcher->setFuture(QtConcurrent::run([folder] { ORArchiveFiles::removeItem(folder); }));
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

void ORArchiveManageController::keepTemporaryFolder(const QString &target, const QString &kept)
{
    // Keep what was extracted: the temporary folder is neither deleted now nor at the
    // next start, and the user is told where the items are.
    ORPrefsDefault::forgetTempDirectory(m_tmpdest);
    m_outcomeMessage =
        tr("The extracted items could not be moved to \"%1\". They were kept in \"%2\".")
            .arg(target, kept);
    showNotice(m_outcomeMessage,
               [self = shared_from_this()] { self->callFinishAction(Outcome::Failed); });
}

bool ORArchiveManageController::placeEveryItem(const QString &folder, QString *firstPlaced)
{
    // Each top-level item of folder goes to a free name in the destination.
    for (const QString &name : itemsIn(folder)) {
        const QString item = QDir(folder).filePath(name);
        // Another program may take the same names at the same time: never replaced.
        const QString target = ORArchiveFiles::moveToFreeName(item, m_destination, name);
        if (target.isEmpty()) {
            keepTemporaryFolder(QDir(m_destination).filePath(name), m_tmpdest);
            return false;
        }
        if (firstPlaced && firstPlaced->isEmpty())
            *firstPlaced = target;
    }
    return true;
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

void ORArchiveManageController::extractFinished()
{
    QString finalPath;
    // The mode the job was extracted with, whatever the setting says by now.
    const int mode = m_placementMode;
    if (m_incomplete || mode == 3) {
        // No single created item to go by: every item that was written is placed, by the
        // folder rule: the enclosing folder of a broken-off archive that holds one item
        // gives way to that item, as after a whole extraction.
        QString from = m_tmpdest;
        const QString enclosingName = m_reader->enclosingDirectoryName();
        if (mode != 2 && mode != 3 && !enclosingName.isEmpty()) {
            const QString enclosing = QDir(m_tmpdest).filePath(enclosingName);
            if (itemsIn(m_tmpdest) == QStringList{enclosingName} && isRealFolder(enclosing) &&
                itemsIn(enclosing).size() == 1)
                from = enclosing;
        }
        QString first;
        if (!placeEveryItem(from, &first))
            return;
        if (mode != 3)
            finalPath = first;
        ORArchiveFiles::removeItem(m_tmpdest);
    } else {
        const QString item = m_reader->createdItem();
        // Tested without following links: a job whose only item is a link that leads
        // nowhere still places that link.
        if (!item.isEmpty() && itemExists(item)) {
            QString name = QFileInfo(item).fileName();
            // An enclosing folder named like an application bundle would be shown as one.
            if (!m_reader->wasSoloItem() && isRealFolder(item) &&
                ORFilePackage::isFilePackage(item))
                name = QFileInfo(name).completeBaseName();
            finalPath = ORArchiveFiles::moveToFreeName(item, m_destination, name);
            if (finalPath.isEmpty()) {
                keepTemporaryFolder(QDir(m_destination).filePath(name), item);
                return;
            }
        }
        ORArchiveFiles::removeItem(m_tmpdest);
    }
    ORPrefsDefault::forgetTempDirectory(m_tmpdest);

    if (!m_incomplete) {
        finishPlacing(finalPath);
        return;
    }
    const QString where = finalPath.isEmpty() ? m_destination : finalPath;
    // The reader's description is a sentence of its own.
    QString notice = tr("\"%1\" could not be read to its end, so what was extracted into "
                        "\"%2\" is incomplete.")
                         .arg(currentArchiveName(), where) +
                     QLatin1Char(' ') + m_fatalDescription;
    if (!m_missingEntries.isEmpty())
        notice += QLatin1Char(' ') + missingEntriesSentence();
    m_outcomeMessage = notice;
    showNotice(notice, [self = shared_from_this(), finalPath] { self->finishPlacing(finalPath); });
}

void ORArchiveManageController::finishPlacing(const QString &finalPath)
{
    m_resultPath = finalPath.isEmpty() ? m_destination : finalPath;
    // Gone on past damaged entries: the job is done, and what it lacks is said.
    if (!m_incomplete && !m_missingEntries.isEmpty())
        m_outcomeMessage = tr("The contents are in \"%1\".").arg(m_resultPath) + QLatin1Char(' ') +
                           missingEntriesSentence();
    ORDesktop *desktop = ORDesktop::instance();
    if (deleteArchive() && !m_isErrors) {
        const QString folder = QFileInfo(m_archivename).absolutePath();
        QStringList names;
        for (const QString &volume : m_reader->allFilenames()) {
            const QFileInfo info(volume);
            if (info.absolutePath() == folder)
                names.append(info.fileName());
        }
        desktop->moveToTrash(folder, names);
    }

    if (openExtractedItem()) {
        if (finalPath.isEmpty()) {
            desktop->openFolder(m_destination);
        } else {
            // A link is revealed, never followed to wherever it points.
            if (isRealFolder(finalPath) && !ORFilePackage::isFilePackage(finalPath))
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
    callFinishAction(m_incomplete ? Outcome::Incomplete : Outcome::Succeeded);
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
