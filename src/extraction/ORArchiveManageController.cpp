#include "extraction/ORArchiveManageController.h"

#include "app/ORPrefsDefault.h"
#include "archive/ORArchiveError.h"
#include "archive/ORArchiveFiles.h"
#include "archive/OREncodings.h"
#include "platform/ORDesktop.h"
#include "platform/ORFilePackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <thread>

namespace {

// Process-wide state of all jobs. The extract queue runs one job at a time, but the
// browser may set the password from the main thread, so it is guarded all the same.
QMutex globalsLock;
QString globalPasswordValue;
quint32 globalPasswordEncodingValue = 0;
QList<int> entrySelection;
std::atomic<int> temporaryFolderCounter{0};

} // namespace

std::shared_ptr<ORArchiveManageController>
ORArchiveManageController::initWithFilename(const QString &path)
{
    return std::shared_ptr<ORArchiveManageController>(new ORArchiveManageController(path));
}

ORArchiveManageController::ORArchiveManageController(const QString &path) : m_archivename(path) {}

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

QString ORArchiveManageController::localizedDescriptionOfError(int code)
{
    const QByteArray description = ORArchiveError::describe(code).toUtf8();
    return QCoreApplication::translate("ORArchiveError", description.constData());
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

void ORArchiveManageController::clearGlobalPassword()
{
    QMutexLocker locker(&globalsLock);
    globalPasswordValue = QString();
    globalPasswordEncodingValue = 0;
}

void ORArchiveManageController::setGlobalPassword(const QString &password, quint32 encoding)
{
    QMutexLocker locker(&globalsLock);
    globalPasswordValue = password;
    globalPasswordEncodingValue = encoding;
}

QString ORArchiveManageController::globalPassword()
{
    QMutexLocker locker(&globalsLock);
    return globalPasswordValue;
}

quint32 ORArchiveManageController::globalPasswordEncoding()
{
    QMutexLocker locker(&globalsLock);
    return globalPasswordEncodingValue;
}

void ORArchiveManageController::setEntrySelectionList(const QList<int> &indices)
{
    QMutexLocker locker(&globalsLock);
    entrySelection = indices;
}

QList<int> ORArchiveManageController::entrySelectionList()
{
    QMutexLocker locker(&globalsLock);
    return entrySelection;
}

void ORArchiveManageController::resetTemporaryFolderCounter()
{
    temporaryFolderCounter = 0;
}

void ORArchiveManageController::runWithFinishAction(const QByteArray &selector, QObject *target)
{
    m_finishTarget = target;
    m_finishSelector = selector;
    if (m_view)
        m_view->setCancelAction("archiveTaskViewCancelled", this);

    // A folder of that name that is already there is someone else's: never extract into
    // it, and never delete it afterwards. Take the next number instead.
    const QDir destination(m_destination);
    do {
        m_tmpdest =
            destination.filePath(QStringLiteral(".Tarnvale%1").arg(temporaryFolderCounter++));
    } while (QFileInfo::exists(m_tmpdest) || QFileInfo(m_tmpdest).isSymLink());

    std::thread([self = shared_from_this()] { self->extract(); }).detach();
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

void ORArchiveManageController::extract()
{
    if (!m_reader) {
        if (m_view)
            m_view->displayOpenError(
                tr("DO NOT support unarchive this archive due to the format error."));
        postFailed();
        return;
    }

    const int mode = folderCreationMode();
    const bool copy = copyArchiveDateToExtractedFolder();
    const bool change = changeDateOfExtractedSingleItems();

    m_reader->setDelegate(this);
    m_reader->setPropagatesRelevantMetadata(true);
    m_reader->setAlwaysRenamesFiles(true);
    m_reader->setCopiesArchiveModificationTimeToEnclosingDirectory(copy);
    m_reader->setCopiesArchiveModificationTimeToSoloItems(copy && change);
    m_reader->setResetsDateForSoloItems(!copy && change);

    for (int index : entrySelectionList())
        m_reader->addIndexFilter(index);

    int code = m_reader->parse();
    if (code == ORArchiveError::Stopped) {
        postFailed();
        return;
    }
    if (code != ORArchiveError::NoError) {
        const QString message =
            tr("ERROR happened while reading the contents of the file \"%1\": %2")
                .arg(currentArchiveName(), localizedDescriptionOfError(code));
        bool ignoreAll = m_isIgnoreAll;
        const bool goOn = m_view && m_view->displayError(message, &ignoreAll);
        m_isIgnoreAll = ignoreAll;
        if (!goOn) {
            postFailed();
            return;
        }
        m_isErrors = true;
    }

    if (mode == 3) {
        m_reader->setDestination(m_destination);
        m_reader->setEnclosingDirectoryName(QString());
    } else {
        m_reader->setDestination(m_tmpdest);
        m_reader->setRemovesEnclosingDirectoryForSoloItems(mode != 2);
        // Listed before anything is written, so that a run that ends abruptly leaves
        // nothing behind that the next start does not clean up.
        ORPrefsDefault::rememberTempDirectory(m_tmpdest);
        if (!QDir().mkdir(m_tmpdest)) {
            // Whatever holds that name now is not this job's: never delete it.
            ORPrefsDefault::forgetTempDirectory(m_tmpdest);
            if (m_view)
                m_view->displayOpenError(
                    tr("ERROR happened while extracting the contents of the file \"%1\": %2")
                        .arg(currentArchiveName(),
                             localizedDescriptionOfError(ORArchiveError::PermissionDenied)));
            postFailed();
            return;
        }
        m_tmpdestRemembered = true;
    }

    code = m_reader->unarchive();
    if (code == ORArchiveError::NoError) {
        postFinished();
    } else if (code == ORArchiveError::Stopped) {
        postFailed();
    } else {
        if (m_view)
            m_view->displayOpenError(
                tr("ERROR happened while extracting the contents of the file \"%1\": %2")
                    .arg(currentArchiveName(), localizedDescriptionOfError(code)));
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
    const quint32 setting = quint32(ORPrefsDefault::fileEncode());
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

    const quint32 answer = m_view ? m_view->displayEncodingSelectorForRawName(name) : 0;
    m_selectedEncoding = answer;
    if (answer == 0) {
        m_isCancelled = true;
        return QString();
    }
    return OREncodings::nameForEncoding(answer);
}

void ORArchiveManageController::extractionNeedsPassword(ORArchiveExtractor *extractor)
{
    const QString global = globalPassword();
    if (!global.isNull()) {
        extractor->setPassword(global);
        if (const quint32 encoding = globalPasswordEncoding())
            extractor->setPasswordEncodingName(OREncodings::nameForEncoding(encoding));
        return;
    }

    bool applyToAll = false;
    quint32 encoding = 0;
    const QString password =
        m_view ? m_view->displayPasswordInputWithApplyToAllPointer(&applyToAll, &encoding)
               : QString();
    if (password.isNull()) {
        m_isCancelled = true;
        return;
    }
    extractor->setPassword(password);
    if (encoding != 0)
        extractor->setPasswordEncodingName(OREncodings::nameForEncoding(encoding));
    if (applyToAll)
        setGlobalPassword(password, encoding);
}

QString ORArchiveManageController::nameText(const ORRawName &name) const
{
    if (name.isEmpty())
        return QString();
    quint32 encoding = quint32(ORPrefsDefault::fileEncode());
    if (encoding == 0)
        encoding = m_selectedEncoding;
    if (encoding == 0)
        encoding = name.encoding();
    return encoding != 0 ? name.stringWithEncoding(encoding) : name.string();
}

void ORArchiveManageController::willExtractEntry(ORArchiveExtractor *,
                                                 const OREntryProperties &entry, const QString &)
{
    if (m_view)
        m_view->setName(nameText(entry.rawName));
}

void ORArchiveManageController::extractionProgress(ORArchiveExtractor *, const OREntryProperties &,
                                                   qint64, qint64, qint64 totalDone,
                                                   qint64 totalSize)
{
    if (m_view && totalSize > 0)
        m_view->setProgress(double(totalDone) / double(totalSize));
}

void ORArchiveManageController::extractionEstimatedProgress(ORArchiveExtractor *,
                                                            const OREntryProperties &, double,
                                                            double totalFraction)
{
    if (m_view)
        m_view->setProgress(totalFraction);
}

void ORArchiveManageController::didExtractEntry(ORArchiveExtractor *,
                                                const OREntryProperties &entry, const QString &,
                                                int errorCode)
{
    if (errorCode == ORArchiveError::NoError || m_isIgnoreAll || m_isCancelled)
        return;

    const QString name = nameText(entry.rawName);
    const QString description = localizedDescriptionOfError(errorCode);
    const QString message = entry.isResourceFork
                                ? tr("DO NOT extract the files \"%1\" from the archive \"%2\":\n%3")
                                      .arg(name, currentArchiveName(), description)
                                : tr("DO NOT extract the files \"%1\" from archive \"%2\": %3")
                                      .arg(name, currentArchiveName(), description);
    bool ignoreAll = m_isIgnoreAll;
    const bool goOn = m_view && m_view->displayError(message, &ignoreAll);
    m_isIgnoreAll = ignoreAll;
    if (!goOn)
        m_isCancelled = true;
    m_isErrors = true;
}

void ORArchiveManageController::extractFailed()
{
    if (m_tmpdestRemembered) {
        ORArchiveFiles::removeItem(m_tmpdest);
        ORPrefsDefault::forgetTempDirectory(m_tmpdest);
    }
    callFinishAction(false);
}

void ORArchiveManageController::extractFinished()
{
    QString finalPath;
    if (!m_reader->enclosingDirectoryName().isNull()) {
        const QString item = m_reader->createdItem();
        if (!item.isEmpty() && QFileInfo(item).exists()) {
            QString name = QFileInfo(item).fileName();
            // An enclosing folder named like an application bundle would be shown as one.
            if (!m_reader->wasSoloItem() && ORFilePackage::isFilePackage(item))
                name = QFileInfo(name).completeBaseName();
            finalPath = ORArchiveFiles::uniquePath(QDir(m_destination).filePath(name));
            if (!ORArchiveFiles::moveItem(item, finalPath)) {
                // Keep what was extracted: the temporary folder is neither deleted now
                // nor at the next start, and the user is told where the items are.
                ORPrefsDefault::forgetTempDirectory(m_tmpdest);
                const QString notice =
                    tr("The extracted items could not be moved to \"%1\". They were kept in "
                       "\"%2\".")
                        .arg(finalPath, item);
                if (m_view) {
                    m_view->showNotice(
                        notice, [self = shared_from_this()] { self->callFinishAction(false); });
                } else {
                    callFinishAction(false);
                }
                return;
            }
        }
        ORArchiveFiles::removeItem(m_tmpdest);
    }
    ORPrefsDefault::forgetTempDirectory(m_tmpdest);
    finishPlacing(finalPath);
}

void ORArchiveManageController::finishPlacing(const QString &finalPath)
{
    m_resultPath = finalPath.isEmpty() ? m_destination : finalPath;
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
            const QFileInfo info(finalPath);
            if (info.isDir() && !ORFilePackage::isFilePackage(finalPath))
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
    callFinishAction(true);
}

void ORArchiveManageController::callFinishAction(bool succeeded)
{
    emit finished(succeeded);
    if (m_finishTarget && !m_finishSelector.isEmpty())
        QMetaObject::invokeMethod(m_finishTarget, m_finishSelector.constData(),
                                  Qt::DirectConnection, Q_ARG(QObject *, this));
}
