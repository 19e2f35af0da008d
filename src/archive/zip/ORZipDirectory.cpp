#include "archive/zip/ORZipDirectory.h"

#include "archive/names/ORArchiveNames.h"
#include "archive/zip/ORDosTimeConverter.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

quint16 le16(const uchar *p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint64 le64(const uchar *p)
{
    return quint64(le32(p)) | (quint64(le32(p + 4)) << 32);
}

// The volumes read as one byte sequence.
class JoinedFiles
{
public:
    explicit JoinedFiles(const QStringList &paths)
    {
        for (const QString &path : paths) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            struct stat st;
            if (fd < 0 || ::fstat(fd, &st) != 0) {
                if (fd >= 0)
                    ::close(fd);
                m_ok = false;
                continue;
            }
            m_parts.append({fd, m_size, qint64(st.st_size)});
            m_size += st.st_size;
        }
    }
    ~JoinedFiles()
    {
        for (const Part &part : m_parts)
            ::close(part.fd);
    }
    bool ok() const { return m_ok && !m_parts.isEmpty(); }
    qint64 size() const { return m_size; }

    bool read(qint64 offset, qint64 length, QByteArray *out) const
    {
        if (offset < 0 || length < 0 || offset + length > m_size)
            return false;
        out->resize(length);
        qint64 done = 0;
        for (const Part &part : m_parts) {
            if (done == length)
                break;
            const qint64 at = offset + done;
            if (at >= part.start + part.size || at < part.start)
                continue;
            const qint64 n = qMin(length - done, part.start + part.size - at);
            qint64 got = 0;
            while (got < n) {
                const ssize_t r = ::pread(part.fd, out->data() + done + got, size_t(n - got),
                                          at - part.start + got);
                if (r <= 0)
                    return false;
                got += r;
            }
            done += n;
        }
        return done == length;
    }

private:
    struct Part
    {
        int fd;
        qint64 start;
        qint64 size;
    };
    QList<Part> m_parts;
    qint64 m_size = 0;
    bool m_ok = true;
};

} // namespace

namespace {

// Type and permission bits as libarchive derives them from the record's system and
// external attributes, and from a name that ends in "/".
quint16 modeFor(int system, quint32 attributes, bool slash)
{
    quint32 mode = 0;
    if (system == 3) { // Unix
        mode = attributes >> 16;
    } else if (system == 0) { // MS-DOS: the directory and read-only attributes
        mode = (attributes & 0x10) ? 0040775 : 0100664;
        if (attributes & 0x01)
            mode &= 0555; // and the type goes with the write bits
    }
    if (mode == 0)
        mode = 0100664;
    if ((mode & 0170000) == 0)
        mode |= 0100000;
    if (slash && (mode & 0170000) != 0040000)
        mode = (mode & 07777) | 0040000 | 0111;
    return quint16(mode);
}

} // namespace

QByteArrayView ORZipDirectory::storedName(const Entry &entry) const
{
    if (!entry.is(StoredNameFollows))
        return name(entry);
    const auto *p =
        reinterpret_cast<const uchar *>(m_names.constData()) + entry.nameOffset + entry.nameLength;
    return QByteArrayView(reinterpret_cast<const char *>(p + 2), le16(p));
}

bool ORZipDirectory::isUnicodeName(const QByteArray &reported) const
{
    if (!m_unicodeNamesMade) {
        m_unicodeNamesMade = true;
        for (const Entry &entry : m_entries) {
            if (!entry.is(DeclaredUnicode))
                continue;
            // A flagged name that is not UTF-8 is a code page's bytes, read as undeclared.
            const QByteArray bytes = name(entry).toByteArray();
            if (!ORArchiveNames::isAscii(bytes) && ORArchiveNames::isValidUtf8(bytes))
                m_unicodeNames.insert(bytes);
            if (entry.is(StoredNameFollows) && !entry.is(FromUnicodeField)) {
                const QByteArray stored = storedName(entry).toByteArray();
                if (!ORArchiveNames::isAscii(stored) && ORArchiveNames::isValidUtf8(stored))
                    m_unicodeNames.insert(stored);
            }
        }
    }
    return m_unicodeNames.contains(reported);
}

bool ORZipDirectory::read(const QStringList &volumes)
{
    m_entries.clear();
    m_names.clear();
    m_unicodeNames.clear();
    m_unicodeNamesMade = false;
    m_traditionalEncryption = false;
    m_encrypted = false;
    m_endsTheFile = false;
    m_foreignUnicodeFields = false;

    JoinedFiles file(volumes);
    if (!file.ok() || file.size() < 22)
        return false;

    // The end record lies within the last 64 KiB + 22 bytes (its comment is at most 64 KiB).
    const qint64 tailLength = qMin<qint64>(file.size(), 65535 + 22 + 20);
    const qint64 tailStart = file.size() - tailLength;
    QByteArray tail;
    if (!file.read(tailStart, tailLength, &tail))
        return false;
    const auto *t = reinterpret_cast<const uchar *>(tail.constData());
    qint64 end = -1;
    for (qint64 i = tailLength - 22; i >= 0; --i) {
        if (le32(t + i) == 0x06054b50 && i + 22 + le16(t + i + 20) <= tailLength) {
            end = i;
            break;
        }
    }
    if (end < 0)
        return false;
    m_endsTheFile = end + 22 + le16(t + end + 20) == tailLength;

    quint64 directorySize = le32(t + end + 12);
    quint64 declaredStart = le32(t + end + 16);
    quint64 declaredCount = le16(t + end + 10);
    qint64 directoryEnd = tailStart + end; // the directory lies right before the end records
    if (end >= 20 && le32(t + end - 20) == 0x07064b50) {
        // Zip64: the locator points at the zip64 end record, which precedes it.
        const quint64 recordOffset = le64(t + end - 20 + 8);
        QByteArray record;
        const qint64 located = tailStart + end - 20 - 56;
        const auto take = [&](qint64 at) {
            const auto *r = reinterpret_cast<const uchar *>(record.constData());
            directorySize = le64(r + 40);
            declaredStart = le64(r + 48);
            declaredCount = le64(r + 32);
            directoryEnd = at;
        };
        if (located >= 0 && file.read(located, 56, &record) &&
            le32(reinterpret_cast<const uchar *>(record.constData())) == 0x06064b50) {
            take(located);
        } else if (recordOffset < quint64(file.size()) &&
                   file.read(qint64(recordOffset), 56, &record) &&
                   le32(reinterpret_cast<const uchar *>(record.constData())) == 0x06064b50) {
            take(qint64(recordOffset));
        }
    }
    if (directorySize > quint64(directoryEnd))
        return false;
    // Every record takes at least 46 bytes, whatever the end record claims.
    m_entries.reserve(size_t(qMin<quint64>(declaredCount, directorySize / 46)));

    // Walk the directory a block at a time, so that one read brings in many records. The
    // entry count of the end record wraps in archives written without zip64 fields, so the
    // directory's extent decides.
    constexpr qint64 blockSize = 1 << 20;
    QByteArray block;
    qint64 blockStart = 0;
    // The length bytes at offset, from the block in memory when it holds them; null when
    // they cannot be read. A later call may replace the block.
    const auto bytesAt = [&](qint64 offset, qint64 length) -> const uchar * {
        if (offset < blockStart || offset + length > blockStart + block.size()) {
            const qint64 size = qMin(file.size() - offset, qMax(length, blockSize));
            if (size < length || !file.read(offset, size, &block)) {
                block.clear();
                return nullptr;
            }
            blockStart = offset;
        }
        return reinterpret_cast<const uchar *>(block.constData()) + (offset - blockStart);
    };

    ORDosTimeConverter times;
    qint64 position = directoryEnd - qint64(directorySize);
    m_directoryStart = quint64(position);
    const qint64 stop = directoryEnd;
    // Offsets count from the start of the zip, which lies further in when something was put
    // before it (a self-extractor whose offsets were not adjusted).
    const quint64 base = quint64(position) > declaredStart ? quint64(position) - declaredStart : 0;
    for (quint64 n = 0; position + 46 <= stop; ++n) {
        const uchar *h = bytesAt(position, 46);
        if (!h)
            return false;
        if (le32(h) != 0x02014b50)
            break;
        const int system = h[5];
        const quint16 flags = le16(h + 8);
        const int nameLength = le16(h + 28);
        const int extraLength = le16(h + 30);
        const int commentLength = le16(h + 32);
        Entry described;
        described.method = le16(h + 10);
        described.crc = le32(h + 16);
        described.compressedSize = le32(h + 20);
        described.size = le32(h + 24);
        quint32 disk = le16(h + 34);
        const quint32 attributes = le32(h + 38);
        described.localHeaderOffset = le32(h + 42);
        const quint16 dosTime = le16(h + 12);
        const quint16 dosDate = le16(h + 14);
        const uchar *record = bytesAt(position, 46 + nameLength + extraLength);
        if (!record)
            return false;
        const auto *stored = reinterpret_cast<const char *>(record + 46);
        const uchar *extra = record + 46 + nameLength;
        position += 46 + nameLength + extraLength + commentLength;

        if (flags & 0x0001) {
            described.bits |= Encrypted;
            m_encrypted = true;
            if (described.method != 99 && !(flags & 0x0040))
                m_traditionalEncryption = true;
        }
        if ((flags & 0x0040) || described.method == 99)
            described.bits |= StrongEncryption;
        if (flags & 0x0800)
            described.bits |= DeclaredUnicode;
        if (flags & 0x0008)
            described.bits |= DataDescriptor;

        const char *name = stored;
        int length = nameLength;
        bool unixTime = false;
        qint64 modified = 0;
        for (int at = 0; at + 4 <= extraLength;) {
            const quint16 id = le16(extra + at);
            const int size = le16(extra + at + 2);
            if (at + 4 + size > extraLength)
                break;
            const uchar *field = extra + at + 4;
            if (id == 0x7075 && size > 5) {
                // Info-ZIP Unicode path: version, CRC of the stored name, the UTF-8 name.
                name = reinterpret_cast<const char *>(field + 5);
                length = size - 5;
                described.bits |= FromUnicodeField | DeclaredUnicode;
                if (le32(field + 1) !=
                    quint32(crc32(0, reinterpret_cast<const Bytef *>(stored), uInt(nameLength))))
                    m_foreignUnicodeFields = true;
            } else if (id == 0x0001) {
                // Only the fields whose short forms are all ones are present, in this order.
                const uchar *fieldsEnd = field + size;
                const auto take = [&](quint64 *value) {
                    if (field + 8 <= fieldsEnd) {
                        *value = le64(field);
                        field += 8;
                    }
                };
                if (described.size == 0xFFFFFFFFu)
                    take(&described.size);
                if (described.compressedSize == 0xFFFFFFFFu)
                    take(&described.compressedSize);
                if (described.localHeaderOffset == 0xFFFFFFFFu)
                    take(&described.localHeaderOffset);
                if (disk == 0xFFFFu && field + 4 <= fieldsEnd)
                    disk = le32(field);
            } else if (id == 0x5455 && size >= 5 && (field[0] & 0x01)) {
                // Extended timestamp: flags, then the modification time first.
                modified = le32(field + 1);
                unixTime = true;
            } else if (id == 0x5855 && size >= 8) {
                // The older Info-ZIP Unix field: access time, modification time.
                modified = le32(field + 4);
                unixTime = true;
            }
            at += 4 + size;
        }
        if (disk != 0)
            described.bits |= OtherDisk;
        if (unixTime)
            described.bits |= HasUnixTime;
        described.modified = unixTime ? modified : times.toSeconds(dosDate, dosTime);
        described.localHeaderOffset += base;

        const bool slash = length > 0 && name[length - 1] == '/';
        described.mode = modeFor(system, attributes, slash);
        // libarchive ends the name of every directory with a slash.
        const bool addSlash = described.isDirectory() && !slash;
        if (m_names.size() + length + 1 + 2 + nameLength >
            qsizetype(std::numeric_limits<quint32>::max()))
            return false;
        described.nameOffset = quint32(m_names.size());
        described.nameLength = quint16(qMin(length + (addSlash ? 1 : 0), 0xFFFF));
        m_names.append(name, qMin(length, int(described.nameLength)));
        if (addSlash && length < 0xFFFF)
            m_names.append('/');
        const bool differs = described.nameLength != nameLength ||
                             std::memcmp(name, stored, size_t(nameLength)) != 0;
        if (differs) {
            described.bits |= StoredNameFollows;
            m_names.append(char(nameLength & 0xFF));
            m_names.append(char(nameLength >> 8));
            m_names.append(stored, nameLength);
        }
        m_entries.push_back(described);
    }
    m_names.squeeze();
    return !m_entries.empty() || directorySize == 0;
}

void ORZipDirectory::sortByLocalHeader(bool dropRepeated)
{
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return a.localHeaderOffset < b.localHeaderOffset;
    });
    if (dropRepeated) {
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const Entry &a, const Entry &b) {
                                        return a.localHeaderOffset == b.localHeaderOffset;
                                    }),
                        m_entries.end());
    }
    m_entries.shrink_to_fit();
}
