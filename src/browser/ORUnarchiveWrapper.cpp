#include "browser/ORUnarchiveWrapper.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveFiles.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"
#include "platform/ORTempFolder.h"
#include "shared/ORPrefsDefault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ORUnarchiveWrapper::ORUnarchiveWrapper(const QString &path)
    : handle(ORArchiveReader::openForListing(path)), m_archivePath(path)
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
        m_nameEncoding = setting;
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
            m_nameEncoding = name.encoding();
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
    m_nameEncoding = encoding;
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

namespace {

enum class PathKind { Same, Cleaned, Outside };

// The name's path below the listing folder: its components without empty ones and ".",
// refused for ".." (as ORArchiveNames::cleanComponents()). Same: the name itself up to
// *length (the usual case, with no string made); Cleaned: *cleaned; Outside: no path.
PathKind relativePathFor(QByteArrayView name, qsizetype *length, QByteArray *cleaned)
{
    bool plain = !name.startsWith('/');
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == '/')
        --end;
    bool any = false;
    for (qsizetype start = 0; start <= end;) {
        qsizetype slash = name.indexOf('/', start);
        if (slash < 0 || slash > end)
            slash = end;
        const QByteArrayView part = name.sliced(start, slash - start);
        if (part == "..")
            return PathKind::Outside;
        if (part.isEmpty() || part == ".")
            plain = false;
        else
            any = true;
        start = slash + 1;
    }
    if (!any)
        return PathKind::Outside;
    if (plain) {
        *length = end;
        return PathKind::Same;
    }
    cleaned->clear();
    for (qsizetype start = 0; start <= name.size();) {
        qsizetype slash = name.indexOf('/', start);
        if (slash < 0)
            slash = name.size();
        const QByteArrayView part = name.sliced(start, slash - start);
        if (!part.isEmpty() && part != ".") {
            if (!cleaned->isEmpty())
                cleaned->append('/');
            cleaned->append(part);
        }
        start = slash + 1;
    }
    return PathKind::Cleaned;
}

} // namespace

bool ORUnarchiveWrapper::obtainArchiveContents(const std::function<bool(int)> &progress,
                                               const QString &temporaryFolder)
{
    const QString programFolder =
        temporaryFolder.isEmpty() ? ORTempFolder::programFolder() : temporaryFolder;
    items.clear();
    m_text = std::make_shared<ORListingText>();
    if (programFolder.isEmpty())
        return false;
    removeEarlierListings(programFolder);
    m_listingFolder = programFolder + QLatin1Char('/') + listingFolderName(m_archivePath);
    QDir().mkpath(m_listingFolder);
    m_text->folder = m_listingFolder;
    // The tree's top stands for the listing folder, named after it.
    m_text->append(listingFolderName(m_archivePath).toUtf8());
    m_tmpArchivePath = m_listingFolder;
    if (!handle)
        return true;
    const QString top = handle->commonTopDirectory();
    if (!top.isEmpty())
        m_tmpArchivePath = m_listingFolder + QLatin1Char('/') + top;

    const int count = handle->entryCount();
    items.reserve(size_t(count));
    ORListingText &text = *m_text;
    QByteArray cleaned;
    for (int i = 0; i < count; ++i) {
        const ORArchiveHandle::EntryInfo info = handle->entryInfo(i);
        const QByteArray name = info.name.toUtf8();
        const quint32 nameOffset = text.append(name);
        if (nameOffset == ORListingText::noRoom)
            return false;
        qsizetype length = 0;
        quint32 relativeOffset = ORArchiveItem::noPath;
        quint32 relativeLength = 0;
        switch (relativePathFor(name, &length, &cleaned)) {
        case PathKind::Same:
            relativeOffset = nameOffset;
            relativeLength = quint32(length);
            break;
        case PathKind::Cleaned:
            relativeOffset = text.append(cleaned);
            if (relativeOffset == ORListingText::noRoom)
                return false;
            relativeLength = quint32(cleaned.size());
            break;
        case PathKind::Outside:
            break;
        }
        ORArchiveItem &item = items.emplace_back(m_text.get(), nameOffset, quint32(name.size()),
                                                 relativeOffset, relativeLength, info.isDirectory);
        item.index = i;
        item.size = info.isDirectory ? 0 : qMax<qint64>(0, info.size);
        item.setModified(info.modified);
        if (progress && (i % 256 == 0 || i == count - 1) && !progress(i + 1))
            return false;
    }
    return true;
}

QStringList ORUnarchiveWrapper::archiveIndexContents() const
{
    QStringList names;
    names.reserve(qsizetype(items.size()));
    for (const ORArchiveItem &item : items)
        names.append(item.itemName());
    return names;
}

int ORUnarchiveWrapper::indexOfName(const QString &name) const
{
    const QByteArray bytes = name.toUtf8();
    for (const ORArchiveItem &item : items) {
        if (item.nameView() == bytes)
            return item.index;
    }
    return -1;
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
    if (!item || !item->hasPath())
        return false;
    return !itemDataForItem(item).isEmpty();
}

const ORArchiveItem *ORUnarchiveWrapper::passwordTestItem() const
{
    const ORArchiveItem *best = nullptr;
    for (const ORArchiveItem &item : items) {
        if (item.isFolder || item.size <= 0 || !item.hasPath())
            continue;
        // An encrypted entry proves the password; a plain one would pass any password.
        const bool encrypted = handle && handle->entryIsEncrypted(item.index);
        const bool bestEncrypted = best && handle->entryIsEncrypted(best->index);
        if (!best || (encrypted && !bestEncrypted) ||
            (encrypted == bestEncrypted && item.size < best->size))
            best = &item;
    }
    return best;
}

const ORArchiveItem *ORUnarchiveWrapper::item(int index) const
{
    return index >= 0 && size_t(index) < items.size() ? &items[size_t(index)] : nullptr;
}

bool ORUnarchiveWrapper::holdsItem(const ORArchiveItem *item) const
{
    return item && item->index >= 0 && size_t(item->index) < items.size() &&
           &items[size_t(item->index)] == item;
}
