#include "browser/ORUnarchiveWrapper.h"

#include "app/ORPrefsDefault.h"
#include "archive/ORArchiveFiles.h"
#include "archive/ORArchiveHandle.h"
#include "archive/ORArchiveNames.h"
#include "archive/OREncodings.h"
#include "platform/ORTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ORUnarchiveWrapper::ORUnarchiveWrapper(const QString &path)
    : handle(ORArchiveHandle::open(path)), m_archivePath(path)
{
}

ORUnarchiveWrapper::~ORUnarchiveWrapper() = default;

QString ORUnarchiveWrapper::listingFolderName(const QString &archivePath)
{
    const QString name = QFileInfo(archivePath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

void ORUnarchiveWrapper::removeEarlierListings(const QString &folder)
{
    QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        if (name.contains(QLatin1String("winmail")))
            continue;
        const QFileInfo info(dir.filePath(name));
        if (info.isDir() && !info.isSymLink())
            ORArchiveFiles::removeItem(info.filePath());
    }
}

bool ORUnarchiveWrapper::chooseNameEncoding(ORRawName *sample)
{
    if (!handle)
        return true;
    const quint32 setting = quint32(ORPrefsDefault::fileEncode());
    if (setting != 0 && OREncodings::find(setting)) {
        handle->setNameEncoding(setting);
        return true;
    }
    // The first name that the archive does not declare as Unicode and that is not
    // plain ASCII decides; the detection covers all names together.
    const int count = handle->entryCount();
    for (int i = 0; i < count; ++i) {
        const ORRawName name = handle->entryRawName(i);
        if (name.confidence() >= 1.0f && name.encoding() == OREncodings::UTF8)
            continue;
        if (ORArchiveNames::isAscii(name.bytes()))
            continue;
        if (name.encoding() != 0 &&
            name.confidence() * 100.0f >= float(ORPrefsDefault::autoThreshold()) &&
            name.canDecodeWithEncoding(name.encoding())) {
            handle->setNameEncoding(name.encoding());
            return true;
        }
        if (sample)
            *sample = name;
        return false;
    }
    return true;
}

void ORUnarchiveWrapper::setNameEncoding(quint32 encoding)
{
    if (handle)
        handle->setNameEncoding(encoding);
}

QStringList ORUnarchiveWrapper::sampleNames(quint32 encoding, int count) const
{
    QStringList samples;
    if (!handle)
        return samples;
    const int entries = handle->entryCount();
    for (int i = 0; i < entries && samples.size() < count; ++i) {
        const ORRawName name = handle->entryRawName(i);
        if (ORArchiveNames::isAscii(name.bytes()))
            continue;
        samples << (name.canDecodeWithEncoding(encoding) ? name.stringWithEncoding(encoding)
                                                         : QString());
    }
    return samples;
}

bool ORUnarchiveWrapper::obtainArchiveContents(const std::function<bool(int)> &progress,
                                               const QString &temporaryFolder)
{
    const QString programFolder =
        temporaryFolder.isEmpty() ? ORTempFolder::programFolder() : temporaryFolder;
    items.clear();
    names.clear();
    firstIndex.clear();
    if (programFolder.isEmpty())
        return false;
    removeEarlierListings(programFolder);
    m_listingFolder = programFolder + QLatin1Char('/') + listingFolderName(m_archivePath);
    QDir().mkpath(m_listingFolder);
    m_tmpArchivePath = m_listingFolder;
    if (!handle)
        return true;
    const QString top = handle->commonTopDirectory();
    if (!top.isEmpty())
        m_tmpArchivePath = m_listingFolder + QLatin1Char('/') + top;

    // Folders already made, by their path below the listing folder, so that each one
    // costs one system call however many entries it holds.
    QSet<QString> made;
    const QByteArray root = QFile::encodeName(m_listingFolder);
    const int count = handle->entryCount();
    items.reserve(size_t(count));
    names.reserve(count);
    firstIndex.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString name = handle->entryName(i);
        const bool folder = handle->entryIsDirectory(i);
        QStringList components;
        const bool safe =
            ORArchiveNames::cleanComponents(name, &components) && !components.isEmpty();
        const QString relative = safe ? components.join(QLatin1Char('/')) : QString();
        auto item = std::make_unique<ORArchiveItem>(
            safe ? m_listingFolder + QLatin1Char('/') + relative : QString(), name, folder);
        item->index = i;
        item->size = folder ? 0 : qMax<qint64>(0, handle->entrySize(i));
        item->modified = handle->entryModificationDate(i);
        items.push_back(std::move(item));
        names.append(name);
        if (safe) {
            // The placeholder: its folders on the way, then the folder or an empty file.
            QString prefix;
            const qsizetype folders = folder ? components.size() : components.size() - 1;
            for (qsizetype c = 0; c < folders; ++c) {
                prefix += (c ? QStringLiteral("/") : QString()) + components.at(c);
                if (made.contains(prefix))
                    continue;
                made.insert(prefix);
                ::mkdir((root + '/' + QFile::encodeName(prefix)).constData(), 0700);
            }
            if (!folder) {
                const QByteArray file = root + '/' + QFile::encodeName(relative);
                const int fd = ::open(file.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
                if (fd >= 0)
                    ::close(fd);
            }
        }
        if (progress && (i % 256 == 0 || i == count - 1) && !progress(i + 1))
            return false;
    }
    // The first of equal names is the one found by name.
    for (int i = count - 1; i >= 0; --i)
        firstIndex.insert(names.at(i), i);
    return true;
}

int ORUnarchiveWrapper::indexOfName(const QString &name) const
{
    return firstIndex.value(name, -1);
}

QByteArray ORUnarchiveWrapper::itemDataForName(const QString &name)
{
    const int index = indexOfName(name);
    return index >= 0 && handle ? handle->entryContents(index) : QByteArray();
}

QByteArray ORUnarchiveWrapper::itemDataForItem(const ORArchiveItem *item)
{
    if (!holdsItem(item) || !handle)
        return QByteArray();
    return handle->entryContents(item->index);
}

bool ORUnarchiveWrapper::crypted() const
{
    return handle && handle->isEncrypted();
}

bool ORUnarchiveWrapper::namesNeedPassword() const
{
    return handle && handle->namesAreEncrypted() && handle->entryCount() == 0;
}

void ORUnarchiveWrapper::setPassword(const QString &password)
{
    m_password.clear();
    if (password.isNull())
        return;
    m_password = password;
    if (handle)
        handle->setPassword(password);
}

bool ORUnarchiveWrapper::checkPassword(const ORArchiveItem *item)
{
    if (!item || item->itemPath.isEmpty())
        return false;
    return !itemDataForItem(item).isEmpty();
}

const ORArchiveItem *ORUnarchiveWrapper::passwordTestItem() const
{
    const ORArchiveItem *best = nullptr;
    for (const auto &item : items) {
        if (item->isFolder || item->size <= 0 || item->itemPath.isEmpty())
            continue;
        // An encrypted entry proves the password; a plain one would pass any password.
        const bool encrypted = handle && handle->entryIsEncrypted(item->index);
        const bool bestEncrypted = best && handle->entryIsEncrypted(best->index);
        if (!best || (encrypted && !bestEncrypted) ||
            (encrypted == bestEncrypted && item->size < best->size))
            best = item.get();
    }
    return best;
}

const ORArchiveItem *ORUnarchiveWrapper::item(int index) const
{
    return index >= 0 && size_t(index) < items.size() ? items[size_t(index)].get() : nullptr;
}

bool ORUnarchiveWrapper::holdsItem(const ORArchiveItem *item) const
{
    return item && item->index >= 0 && size_t(item->index) < items.size() &&
           items[size_t(item->index)].get() == item;
}
