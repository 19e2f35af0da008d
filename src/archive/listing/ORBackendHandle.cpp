/*
 * Lists an archive's entries by index and reads single ones on demand from one backend.
 * readHeaders() either relies on the headers that the backend holds or packs them into m_records,
 * with all names in the one buffer m_names, and entry() hides the difference from the other
 * methods. Data is reached by resolving a hard link with dataEntryFor(), then seek(), then block
 * by block. Names are stored as bytes and decoded at each request. The backend's password callback
 * answers from m_password, so setPassword() has to come before an encrypted entry is read.
 */
#include "archive/listing/ORBackendHandle.h"

#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORExtractionLimits.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Entry data read into memory is capped at this size.
constexpr qint64 contentsLimit = qint64(1) << 31;

} // namespace

ORBackendHandle::ORBackendHandle(const ORArchiveVolumes::Set &volumes,
                                 std::unique_ptr<ORArchiveBackend> backend)
    : m_volumes(volumes), m_backend(std::move(backend))
{
    // Installed before the headers are read, since encrypted names need a password there already.
    // The callback captures this, so the handle must stay at its address while the backend can
    // call it.
    m_backend->setPasswordSource([this] { return providePassword(); });
    // A preview or a dragged item that another program unpacks is held to the limit too;
    // no one can be asked here, as on opening: past it the read fails.
    m_backend->setWorkLimit(ORExtractionLimits::openingLimit(m_backend->archiveSize()), {});
    readHeaders();
}

ORBackendHandle::Entry ORBackendHandle::entryFor(const ORBackendEntry &header)
{
    Entry entry;
    entry.name = header.name;
    entry.nameIsUnicode = header.nameIsUnicode;
    entry.isDirectory = header.type == ORBackendEntry::Directory;
    entry.isEncrypted = header.encrypted;
    // Only a link without data of its own counts as a hard link here. One that carries a size is
    // read like a file, which spares the search for its target.
    entry.isHardlink = header.type == ORBackendEntry::Hardlink && header.size <= 0;
    entry.backslashSeparates = header.backslashSeparates;
    if (entry.isHardlink)
        entry.linkTarget = header.linkTarget;
    // Folders, symbolic links and special entries count as 0 bytes; for files and hard links an
    // unknown size of -1 is passed on.
    entry.size = header.type == ORBackendEntry::File || header.type == ORBackendEntry::Hardlink
                     ? header.size
                     : 0;
    entry.hasModificationTime = header.hasModificationTime;
    entry.seconds = header.modificationSeconds;
    entry.nanoseconds = header.modificationNanoseconds;
    return entry;
}

// The index is not checked; callers test validIndex() first or stay below m_count.
ORBackendHandle::Entry ORBackendHandle::entry(int index) const
{
    if (m_indexed) {
        ORBackendEntry header;
        m_backend->indexedEntry(index, &header);
        return entryFor(header);
    }
    const Record &record = m_records[size_t(index)];
    Entry entry;
    // A view into m_names, not a copy: it holds only while that buffer is unchanged, so an Entry
    // must not be kept across readHeaders().
    entry.name = QByteArray::fromRawData(m_names.constData() + record.nameOffset,
                                         qsizetype(record.nameLength));
    entry.nameIsUnicode = record.flags & NameIsUnicode;
    entry.isDirectory = record.flags & IsDirectory;
    entry.isEncrypted = record.flags & IsEncrypted;
    entry.isHardlink = record.flags & IsHardlink;
    entry.backslashSeparates = record.flags & BackslashSeparates;
    entry.hasModificationTime = record.flags & HasModificationTime;
    // Link targets lie apart from the records, keyed by index, so that other entries take no space
    // for one.
    if (entry.isHardlink)
        entry.linkTarget = m_linkTargets.value(index);
    entry.size = record.size;
    entry.seconds = record.seconds;
    entry.nanoseconds = record.nanoseconds;
    return entry;
}

void ORBackendHandle::readHeaders()
{
    // setPassword() can cause a second reading, so the lists start empty. m_encrypted and
    // m_namesEncrypted keep their values from the first.
    m_records.clear();
    m_names.clear();
    m_linkTargets.clear();
    m_count = 0;
    m_indexed = false;
    bool anyNonAscii = false;
    int code = ORArchiveError::NoError;
    // A negative count means that the backend keeps no index and its headers have to be read in
    // turn.
    const int indexed = m_backend->indexedEntryCount();
    if (indexed >= 0) {
        // The backend holds every header: nothing is copied.
        m_indexed = true;
        m_count = indexed;
        for (int i = 0; i < m_count; ++i) {
            const Entry header = entry(i);
            m_encrypted = m_encrypted || header.isEncrypted;
            // Only names that are neither ASCII nor declared as Unicode make detection worthwhile.
            anyNonAscii =
                anyNonAscii || (!header.nameIsUnicode && !ORArchiveNames::isAscii(header.name));
        }
    } else {
        code = m_backend->rewind();
        ORBackendEntry header;
        while (code == ORArchiveError::NoError) {
            code = m_backend->nextEntry(&header);
            if (code == ORArchiveBackend::End) {
                code = ORArchiveError::NoError;
                break;
            }
            // A fatal error ends the listing, but the entries read until then stay and the code
            // goes to m_lastError.
            if (code != ORArchiveError::NoError && m_backend->isFatal())
                break;
            code = ORArchiveError::NoError; // an unusable header still holds its place
            const Entry entry = entryFor(header);
            Record record;
            // The offset is taken before the name is appended: "a.txt" and then "b/c" give offset
            // 0 with length 5, and offset 5 with length 3. No separator is stored, so the length
            // is needed to find a name's end.
            record.nameOffset = m_names.size();
            record.nameLength = quint32(entry.name.size());
            m_names.append(entry.name);
            record.size = entry.size;
            record.seconds = entry.seconds;
            record.nanoseconds = entry.nanoseconds;
            record.flags =
                (entry.nameIsUnicode ? NameIsUnicode : 0) | (entry.isDirectory ? IsDirectory : 0) |
                (entry.isEncrypted ? IsEncrypted : 0) | (entry.isHardlink ? IsHardlink : 0) |
                (entry.backslashSeparates ? BackslashSeparates : 0) |
                (entry.hasModificationTime ? HasModificationTime : 0);
            // Done before push_back(), while the list's size is still the index that this record
            // will get.
            if (entry.isHardlink)
                m_linkTargets.insert(int(m_records.size()), entry.linkTarget);
            m_records.push_back(record);
            m_encrypted = m_encrypted || header.encrypted;
            anyNonAscii =
                anyNonAscii || (!header.nameIsUnicode && !ORArchiveNames::isAscii(header.name));
        }
        // Both grew step by step and may hold spare room, which is given back as the list is now
        // complete.
        m_names.squeeze();
        m_records.shrink_to_fit();
        m_count = int(m_records.size());
    }
    m_lastError = code;
    // Without the right password an archive with encrypted names lists nothing.
    if (m_count == 0 &&
        (code == ORArchiveError::NeedsPassword || code == ORArchiveError::WrongPassword)) {
        m_namesEncrypted = true;
        m_encrypted = true;
    }
    if (anyNonAscii) {
        // All names that the archive does not declare as Unicode, in entry order.
        QList<QByteArray> undeclared;
        for (int i = 0; i < m_count; ++i) {
            const Entry header = entry(i);
            if (!header.nameIsUnicode)
                undeclared.append(header.name);
        }
        m_detection = ORNameEncodingDetector::detect(undeclared);
    }
    // Run again with the encoding already set, to work out the common folder from the new entries.
    // It has to follow the detection, which decides how names are decoded when m_encoding is None.
    setNameEncoding(m_encoding);
}

bool ORBackendHandle::validIndex(int index) const
{
    return index >= 0 && index < m_count;
}

// The archive's own declaration comes first, then the encoding set by the caller, then the
// detected one. An encoding that OREncodings does not find is passed over, so the result is one
// that can be decoded with.
quint32 ORBackendHandle::decodingFor(const Entry &entry) const
{
    if (entry.nameIsUnicode)
        return OREncodings::UTF8;
    if (m_encoding != OREncodings::None && OREncodings::find(m_encoding))
        return m_encoding;
    if (m_detection.encoding != OREncodings::None && OREncodings::find(m_detection.encoding))
        return m_detection.encoding;
    return OREncodings::ISOLatin1;
}

QString ORBackendHandle::decode(const Entry &entry, const QByteArray &bytes) const
{
    // ASCII names skip the encoding lookup, whichever encoding is set.
    if (ORArchiveNames::isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (entry.nameIsUnicode)
        return QString::fromUtf8(bytes);
    return OREncodings::decode(bytes, decodingFor(entry));
}

QString ORBackendHandle::decodedName(const Entry &entry) const
{
    QString name = decode(entry, entry.name);
    // Replaced after decoding, not in the bytes: in Shift JIS, for one, the second byte of a
    // character can equal a backslash, and changing it would garble the name. "dir\\file" with one
    // backslash becomes "dir/file".
    if (entry.backslashSeparates)
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

// Changes no stored name. "a/x" and "a/y/z" give the common folder "a"; a further entry "b" leaves
// it null, and so does a name that cleanComponents() rejects.
void ORBackendHandle::setNameEncoding(quint32 encoding)
{
    m_encoding = encoding;
    // The one folder that holds everything, by the names as now decoded.
    m_commonTop.clear();
    QString top;
    bool holdsMore = false;
    for (int i = 0; i < m_count; ++i) {
        const Entry entry = this->entry(i);
        QStringList components;
        if (!ORArchiveNames::cleanComponents(decodedName(entry), &components))
            return;
        // A name without components says nothing about the top folder and does not rule one out.
        if (components.isEmpty())
            continue;
        if (top.isNull())
            top = components.first();
        else if (components.first() != top)
            return;
        // A lone file "a" shares its first component with all entries too but is no folder, so
        // something inside it, or a folder entry, is required.
        holdsMore = holdsMore || components.size() > 1 || entry.isDirectory;
    }
    if (holdsMore)
        m_commonTop = top;
}

int ORBackendHandle::entryCount() const
{
    return m_count;
}

QString ORBackendHandle::entryName(int index) const
{
    if (!validIndex(index))
        return QString();
    return decodedName(entry(index));
}

ORRawName ORBackendHandle::entryRawName(int index) const
{
    if (!validIndex(index))
        return ORRawName();
    const Entry header = entry(index);
    // The raw name keeps its bytes: a copy, not a view into the buffer.
    const QByteArray bytes(header.name.constData(), header.name.size());
    if (header.nameIsUnicode)
        return ORRawName(bytes, OREncodings::UTF8, 1.0f);
    // The detection result covers all undeclared names together, not this one alone.
    return ORRawName(bytes, m_detection.encoding, m_detection.confidence, m_detection.likely);
}

bool ORBackendHandle::entryIsDirectory(int index) const
{
    return validIndex(index) && entry(index).isDirectory;
}

qint64 ORBackendHandle::entrySize(int index) const
{
    // An invalid index gives -1, the same answer as an unknown size.
    return validIndex(index) ? entry(index).size : -1;
}

QDateTime ORBackendHandle::entryModificationDate(int index) const
{
    return validIndex(index) ? dateOf(entry(index)) : QDateTime();
}

// Whole milliseconds are kept: 2 seconds and 500,000,000 nanoseconds give 2500. Without a stored
// time the date is invalid, not 1970.
QDateTime ORBackendHandle::dateOf(const Entry &entry)
{
    if (!entry.hasModificationTime)
        return QDateTime();
    // An instant in UTC: a date in local time would look up the time zone for every entry.
    return QDateTime::fromMSecsSinceEpoch(entry.seconds * 1000 + entry.nanoseconds / 1000000,
                                          Qt::UTC);
}

ORArchiveHandle::EntryInfo ORBackendHandle::entryInfo(int index) const
{
    if (!validIndex(index))
        return {};
    // Fetched once for all four fields, where the separate getters would each build the entry
    // anew.
    const Entry header = entry(index);
    return {decodedName(header), header.isDirectory, header.size, dateOf(header)};
}

bool ORBackendHandle::entryIsEncrypted(int index) const
{
    return validIndex(index) && entry(index).isEncrypted;
}

bool ORBackendHandle::isEncrypted() const
{
    return m_encrypted;
}

bool ORBackendHandle::namesAreEncrypted() const
{
    return m_namesEncrypted;
}

void ORBackendHandle::setPassword(const QString &password)
{
    m_password = password;
    // Kept apart from the text, so that an empty password counts as given too.
    m_hasPassword = true;
    // Only a listing that is still empty is read again. Otherwise the password is just stored and
    // offered when the backend asks for it. The flag is cleared so that this reading gets the new
    // password even though an earlier one was refused.
    if (m_namesEncrypted && m_count == 0) {
        // The names come with the password, or stay hidden when it is wrong.
        m_passwordTried = false;
        readHeaders();
    }
}

QString ORBackendHandle::commonTopDirectory() const
{
    return m_commonTop;
}

int ORBackendHandle::lastError() const
{
    return m_lastError;
}

std::optional<QByteArray> ORBackendHandle::providePassword()
{
    // The password given is offered once per read; nobody is asked for another.
    if (!m_hasPassword || m_passwordTried)
        return std::nullopt;
    // A second request before the flag is cleared gets nothing, which keeps a wrong password from
    // being offered over and over.
    m_passwordTried = true;
    return m_password.toUtf8();
}

int ORBackendHandle::seek(int index, ORBackendEntry *entry)
{
    if (!validIndex(index))
        return ORArchiveError::UnknownError;
    const int code = m_backend->seekEntry(index, entry);
    if (code != ORArchiveError::NoError)
        return code;
    // An earlier entry may have used up the password's one offer; reading this one's data may need
    // it again.
    m_passwordTried = false;
    return ORArchiveError::NoError;
}

// Gives the index to read from: the entry's own, or for a hard link the nearest earlier entry with
// the target's name, or -1 when there is none. Names are compared as stored bytes, so the chosen
// encoding has no influence.
int ORBackendHandle::dataEntryFor(int index) const
{
    const Entry link = entry(index);
    if (!link.isHardlink)
        return index;
    // A hard link's data lies with the entry it links to, earlier in the archive.
    for (int i = index - 1; i >= 0; --i) {
        if (entry(i).name == link.linkTarget)
            return i;
    }
    return -1;
}

QByteArray ORBackendHandle::entryContents(int index)
{
    m_lastError = ORArchiveError::NoError;
    if (!validIndex(index))
        return QByteArray();
    const int target = dataEntryFor(index);
    if (target < 0) {
        m_lastError = ORArchiveError::LinkTargetMissing;
        return QByteArray();
    }
    ORBackendEntry entry;
    int code = seek(target, &entry);
    if (code != ORArchiveError::NoError) {
        m_lastError = code;
        return QByteArray();
    }
    // A folder, symbolic link or special entry gives empty data with no error, so lastError() is
    // what tells it from a failure.
    if (entry.type != ORBackendEntry::File && entry.type != ORBackendEntry::Hardlink)
        return QByteArray();
    if (entry.encrypted && !m_backend->decryptsEntries()) {
        m_lastError = ORArchiveError::UnsupportedEncryption;
        return QByteArray();
    }
    // Tested before reserve(), so that a huge declared size does not lead to a huge allocation.
    if (entry.size > contentsLimit) {
        m_lastError = ORArchiveError::OutOfMemory;
        return QByteArray();
    }
    QByteArray data;
    if (entry.size > 0)
        data.reserve(entry.size);
    for (;;) {
        const char *block = nullptr;
        size_t size = 0;
        qint64 offset = 0;
        code = m_backend->readBlock(&block, &size, &offset);
        if (code == ORArchiveBackend::End) {
            // An end offset equal to the size tells a trailing hole from cut-off data: with size
            // 100, 60 bytes read and the end at 100, 40 zeros are added. With the end at 60 they
            // are not, unless zeroFillsToSize is set, and the check below reports an error.
            if (entry.size >= 0 && data.size() < entry.size &&
                (offset == entry.size || entry.zeroFillsToSize))
                data.append(QByteArray(entry.size - data.size(), '\0')); // ends in a hole
            break;
        }
        if (code != ORArchiveError::NoError) {
            m_lastError = code;
            return QByteArray();
        }
        // Checked for each block as well, because the declared size may be unknown or smaller than
        // what really comes.
        if (offset + qint64(size) > contentsLimit) {
            m_lastError = ORArchiveError::OutOfMemory;
            return QByteArray();
        }
        // A jump in the offset is a hole: with 10 bytes held and a block at 30, 20 zeros go in
        // between.
        if (offset > data.size())
            data.append(QByteArray(offset - data.size(), '\0'));
        // At the end of the data this replaces nothing and so appends. A block that overlaps
        // overwrites: 15 bytes at offset 20 of 30 replace the last 10, and the data grows to 35.
        data.replace(offset, qMin<qint64>(qint64(size), data.size() - offset),
                     QByteArray::fromRawData(block, qsizetype(size)));
    }
    if (entry.size >= 0 && data.size() < entry.size) {
        m_lastError =
            m_volumes.isVolumeSet ? ORArchiveError::MissingVolume : ORArchiveError::DamagedData;
        return QByteArray();
    }
    return data;
}

// Writes the data at its offsets without gathering it in memory, so contentsLimit does not apply.
// The descriptor stays open in every case; the caller finishes or discards the file.
int ORBackendHandle::streamData(int fd, const ORBackendEntry &entry)
{
    const qint64 expectedSize = entry.size;
    qint64 end = 0;
    for (;;) {
        const char *block = nullptr;
        size_t size = 0;
        qint64 offset = 0;
        const int code = m_backend->readBlock(&block, &size, &offset);
        if (code == ORArchiveBackend::End) {
            if (expectedSize >= 0 && end < expectedSize &&
                (offset == expectedSize || entry.zeroFillsToSize))
                end = expectedSize; // a sparse file that ends in a hole
            break;
        }
        if (code != ORArchiveError::NoError)
            return code;
        if (const int error = ORExtractionTarget::writeAll(fd, block, size, offset))
            return ORExtractionTarget::codeForErrno(error);
        // The furthest byte written, which a block at a lower offset must not reduce.
        end = qMax(end, offset + qint64(size));
    }
    // Sets the final length, since a hole at the end is never written: with data up to 60 and end
    // at 100, the file grows to 100.
    if (::ftruncate(fd, off_t(end)) != 0)
        return ORExtractionTarget::codeForErrno(errno);
    // The short file is left as it is; the error makes extractEntry() discard it.
    if (expectedSize >= 0 && end < expectedSize)
        return m_volumes.isVolumeSet ? ORArchiveError::MissingVolume : ORArchiveError::DamagedData;
    return ORArchiveError::NoError;
}

QString ORBackendHandle::extractEntry(int index, const QString &folder)
{
    m_lastError = ORArchiveError::NoError;
    if (!validIndex(index) || !QFileInfo(folder).isDir()) {
        m_lastError = ORArchiveError::OutputFailed;
        return QString();
    }
    QStringList components;
    // The whole path is checked although only its last component is used: "a/b/c.txt" is written
    // as "c.txt".
    if (!ORArchiveNames::cleanComponents(entryName(index), &components) || components.isEmpty()) {
        m_lastError = ORArchiveError::UnsafePath;
        return QString();
    }
    const QStringList leaf{components.last()};

    // A hard link is written as a copy of the file it links to.
    const int source = dataEntryFor(index);
    if (source < 0) {
        m_lastError = ORArchiveError::LinkTargetMissing;
        return QString();
    }

    ORBackendEntry entry;
    int code = seek(source, &entry);
    // Each call writes into the folder anew, so links of earlier calls are not tracked.
    ORExtractionTarget target(folder, {true, true, true});
    const ORExtractionTarget::Metadata metadata = ORExtractionTarget::metadataOf(entry);
    QString path;
    if (code == ORArchiveError::NoError) {
        switch (entry.type) {
        case ORBackendEntry::Directory:
            code = target.makeDirectory(leaf, metadata, &path);
            break;
        case ORBackendEntry::Symlink: {
            // The local header hides the method of the same name, hence this->. The target's text
            // is decoded as the entry's own name is.
            const QString link = decode(this->entry(index), entry.linkTarget);
            // Judged from where the link will stand, directly in the folder, not from its place
            // inside the archive.
            code = ORArchiveNames::linkStaysInside(leaf, link)
                       ? target.makeSymlink(leaf, QFile::encodeName(link), metadata, &path)
                       : int(ORArchiveError::UnsafePath);
            break;
        }
        case ORBackendEntry::Special:
            code = ORArchiveError::UnsupportedEntry;
            break;
        case ORBackendEntry::File:
        case ORBackendEntry::Hardlink: {
            if (entry.encrypted && !m_backend->decryptsEntries()) {
                code = ORArchiveError::UnsupportedEncryption;
                break;
            }
            int fd = -1;
            code = target.createFile(leaf, &fd, &path);
            if (code != ORArchiveError::NoError)
                break;
            code = streamData(fd, entry);
            if (code == ORArchiveError::NoError) {
                code = target.finishFile(fd, metadata);
            } else {
                // A file that was only partly written is removed with its descriptor, and the path
                // is cleared so that none is returned.
                target.discardFile(fd, path);
                path.clear();
            }
            break;
        }
        }
    }
    // Runs after failures too, once the entry's file has been finished or discarded.
    target.finish();
    m_lastError = code;
    return code == ORArchiveError::NoError ? path : QString();
}
