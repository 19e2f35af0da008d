#include "archive/writers/ORZipVolumes.h"

#include "archive/core/ORFileIO.h"
#include "archive/writers/ORWriterEntries.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr quint32 LocalSignature = 0x04034b50;
constexpr quint32 CentralSignature = 0x02014b50;
constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 Zip64EndSignature = 0x06064b50;
constexpr quint32 Zip64LocatorSignature = 0x07064b50;
constexpr quint32 SplitMarker = 0x08074b50;
constexpr qsizetype CopyBuffer = 1 << 20;

quint64 get(const char *p, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(p[i]);
    return value;
}

void put(char *p, int bytes, quint64 value)
{
    for (int i = 0; i < bytes; ++i)
        p[i] = char(value >> (8 * i));
}

void append(QByteArray *out, int bytes, quint64 value)
{
    for (int i = 0; i < bytes; ++i)
        out->append(char(value >> (8 * i)));
}

QString notAZip()
{
    return QCoreApplication::translate("ORZipVolumes",
                                       "The archive could not be cut into parts: its end is "
                                       "not that of a zip archive.");
}

// One record of the central directory, where its item's local header is and where the
// offset (and disk) fields are inside the record.
struct Record
{
    QByteArray bytes;
    quint64 localOffset = 0;
    qsizetype offsetField = 42; // 4 bytes, or 8 inside the zip64 extra field
    int offsetBytes = 4;
    qsizetype diskField = 34; // 2 bytes, or 4 inside the zip64 extra field
    int diskBytes = 2;
    quint64 newDisk = 0;
    quint64 newOffset = 0;
};

// Writes the parts one after another.
class Parts
{
public:
    Parts(const QString &stem, qint64 size) : m_stem(stem), m_size(size) {}
    ~Parts()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int disk() const { return m_disk; }
    qint64 position() const { return m_position; }
    const QStringList &names() const { return m_names; }

    bool start()
    {
        if (!next())
            return false;
        QByteArray marker;
        append(&marker, 4, SplitMarker);
        return write(marker.constData(), marker.size(), false);
    }
    // Makes room for a record that must not be cut.
    bool reserve(qint64 length)
    {
        if (m_position > 0 && m_position + length > m_size)
            return next();
        return true;
    }
    // Writes data, cut where a part is full when it may be.
    bool write(const char *data, qint64 length, bool cut = true)
    {
        while (length > 0) {
            qint64 room = m_size - m_position;
            if (room <= 0 && cut) {
                if (!next())
                    return false;
                room = m_size;
            }
            const qint64 part = cut ? qMin(length, room) : length;
            if (!ORFileIO::writeAll(m_fd, data, part)) {
                m_error = errno;
                return false;
            }
            m_position += part;
            data += part;
            length -= part;
        }
        return true;
    }
    // Closes the last part and names it stem.zip.
    bool finish()
    {
        if (::close(m_fd) != 0) {
            m_fd = -1;
            m_error = errno;
            return false;
        }
        m_fd = -1;
        const QString last = m_stem + QStringLiteral(".zip");
        if (::rename(QFile::encodeName(m_names.constLast()).constData(),
                     QFile::encodeName(last).constData()) != 0) {
            m_error = errno;
            return false;
        }
        m_names.last() = last;
        return true;
    }
    int error() const { return m_error; }
    bool tooMany() const { return m_tooMany; }

private:
    bool next()
    {
        if (m_fd >= 0) {
            if (::close(m_fd) != 0) {
                m_fd = -1;
                m_error = errno;
                return false;
            }
            m_fd = -1;
            ++m_disk;
        }
        if (m_disk >= ORZipVolumes::MostParts) {
            m_tooMany = true;
            return false;
        }
        const QString name =
            m_stem + QStringLiteral(".z%1").arg(m_disk + 1, 2, 10, QLatin1Char('0'));
        m_fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      0666);
        if (m_fd < 0) {
            m_error = errno;
            return false;
        }
        m_names << name;
        m_position = 0;
        return true;
    }

    QString m_stem;
    qint64 m_size;
    int m_fd = -1;
    int m_disk = 0;
    qint64 m_position = 0;
    QStringList m_names;
    int m_error = 0;
    bool m_tooMany = false;
};

// Reads the central directory of the zip open on fd.
bool readDirectory(int fd, qint64 fileSize, std::vector<Record> *records, quint64 *directoryOffset,
                   QByteArray *comment, bool *zip64)
{
    const qint64 tailSize = qMin<qint64>(fileSize, 22 + 65535 + 20);
    QByteArray tail(tailSize, '\0');
    if (!ORFileIO::readAt(fd, tail.data(), tailSize, fileSize - tailSize))
        return false;
    qsizetype end = -1;
    for (qsizetype i = tailSize - 22; i >= 0; --i)
        if (get(tail.constData() + i, 4) == EndSignature &&
            i + 22 + qsizetype(get(tail.constData() + i + 20, 2)) == tailSize) {
            end = i;
            break;
        }
    if (end < 0)
        return false;
    const char *e = tail.constData() + end;
    *comment = tail.mid(end + 22);
    quint64 entries = get(e + 10, 2);
    quint64 size = get(e + 12, 4);
    quint64 offset = get(e + 16, 4);
    *zip64 = false;
    if (end >= 20 && get(e - 20, 4) == Zip64LocatorSignature) {
        char record[56];
        if (!ORFileIO::readAt(fd, record, sizeof record, qint64(get(e - 20 + 8, 8))) ||
            get(record, 4) != Zip64EndSignature)
            return false;
        *zip64 = true;
        entries = get(record + 32, 8);
        size = get(record + 40, 8);
        offset = get(record + 48, 8);
    }
    if (offset + size > quint64(fileSize) || size > quint64(1) << 31)
        return false;
    QByteArray directory(qsizetype(size), '\0');
    if (!ORFileIO::readAt(fd, directory.data(), qint64(size), qint64(offset)))
        return false;
    *directoryOffset = offset;
    qsizetype at = 0;
    for (quint64 n = 0; n < entries; ++n) {
        if (at + 46 > directory.size() || get(directory.constData() + at, 4) != CentralSignature)
            return false;
        const char *r = directory.constData() + at;
        const qsizetype nameLength = qsizetype(get(r + 28, 2));
        const qsizetype extraLength = qsizetype(get(r + 30, 2));
        const qsizetype length = 46 + nameLength + extraLength + qsizetype(get(r + 32, 2));
        if (at + length > directory.size())
            return false;
        Record record;
        record.bytes = directory.mid(at, length);
        record.localOffset = get(r + 42, 4);
        // The zip64 extra field holds, in this order, what its 32-bit fields cannot.
        const char *extra = record.bytes.constData() + 46 + nameLength;
        for (qsizetype x = 0; x + 4 <= extraLength;) {
            const quint64 id = get(extra + x, 2);
            const qsizetype fieldLength = qsizetype(get(extra + x + 2, 2));
            if (x + 4 + fieldLength > extraLength)
                break;
            if (id == 0x0001) {
                qsizetype field = x + 4;
                if (get(r + 24, 4) == 0xFFFFFFFF)
                    field += 8;
                if (get(r + 20, 4) == 0xFFFFFFFF)
                    field += 8;
                if (get(r + 42, 4) == 0xFFFFFFFF && field + 8 <= x + 4 + fieldLength) {
                    record.localOffset = get(extra + field, 8);
                    record.offsetField = 46 + nameLength + field;
                    record.offsetBytes = 8;
                    field += 8;
                }
                if (get(r + 34, 2) == 0xFFFF && field + 4 <= x + 4 + fieldLength) {
                    record.diskField = 46 + nameLength + field;
                    record.diskBytes = 4;
                }
            }
            x += 4 + fieldLength;
        }
        if (record.localOffset >= offset)
            return false;
        records->push_back(std::move(record));
        at += length;
    }
    return true;
}

} // namespace

namespace ORZipVolumes {

ORWriteResult split(const QString &zip, qint64 partSize, const QString &stem, QStringList *parts)
{
    parts->clear();
    const int fd = ::open(QFile::encodeName(zip).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
    struct CloseSource
    {
        int fd;
        ~CloseSource() { ::close(fd); }
    } closeSource{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
    if (st.st_size <= partSize) {
        *parts = {zip};
        return {};
    }

    std::vector<Record> records;
    quint64 directoryOffset = 0;
    QByteArray comment;
    bool zip64 = false;
    errno = 0;
    if (!readDirectory(fd, st.st_size, &records, &directoryOffset, &comment, &zip64))
        return ORWriteResult::archiveFailure(errno ? ORWriterEntries::causeForErrno(errno)
                                                   : notAZip());

    // The items in the order of their data, each up to the next (or the directory).
    std::vector<Record *> byOffset;
    for (Record &record : records)
        byOffset.push_back(&record);
    std::sort(byOffset.begin(), byOffset.end(),
              [](const Record *a, const Record *b) { return a->localOffset < b->localOffset; });

    Parts out(stem, partSize);
    const auto fail = [&](const QString &cause) {
        for (const QString &name : out.names())
            ::unlink(QFile::encodeName(name).constData());
        return ORWriteResult::archiveFailure(cause);
    };
    const auto outFailure = [&] {
        if (out.tooMany())
            return fail(QCoreApplication::translate("ORZipVolumes",
                                                    "A zip archive can be cut into at most %n "
                                                    "parts; choose larger parts.",
                                                    nullptr, MostParts));
        return fail(ORWriterEntries::causeForErrno(out.error() ? out.error() : EIO));
    };
    if (!out.start())
        return outFailure();

    std::unique_ptr<char[]> buffer(new char[CopyBuffer]);
    for (size_t i = 0; i < byOffset.size(); ++i) {
        Record &record = *byOffset[i];
        const quint64 end =
            i + 1 < byOffset.size() ? byOffset[i + 1]->localOffset : directoryOffset;
        char header[30];
        if (!ORFileIO::readAt(fd, header, sizeof header, qint64(record.localOffset)) ||
            get(header, 4) != LocalSignature)
            return fail(errno ? ORWriterEntries::causeForErrno(errno) : notAZip());
        const quint64 headerLength = 30 + get(header + 26, 2) + get(header + 28, 2);
        if (record.localOffset + headerLength > end)
            return fail(notAZip());
        // The local header stays whole on one part.
        if (!out.reserve(qint64(headerLength)))
            return outFailure();
        record.newDisk = quint64(out.disk());
        record.newOffset = quint64(out.position());
        for (quint64 at = record.localOffset; at < end;) {
            const qint64 length = qint64(qMin<quint64>(end - at, CopyBuffer));
            if (!ORFileIO::readAt(fd, buffer.get(), length, qint64(at)))
                return fail(errno ? ORWriterEntries::causeForErrno(errno) : notAZip());
            // Only the header must not be cut.
            const qint64 whole = at == record.localOffset ? qint64(headerLength) : 0;
            if (whole > 0 && !out.write(buffer.get(), whole, false))
                return outFailure();
            if (!out.write(buffer.get() + whole, length - whole))
                return outFailure();
            at += quint64(length);
        }
    }

    // The central directory, each record whole on one part.
    std::vector<quint64> recordDisks;
    quint64 directoryDisk = 0, directoryStart = 0, directorySize = 0;
    for (Record &record : records) {
        QByteArray bytes = record.bytes;
        put(bytes.data() + record.offsetField, record.offsetBytes, record.newOffset);
        put(bytes.data() + record.diskField, record.diskBytes, record.newDisk);
        if (!out.reserve(bytes.size()))
            return outFailure();
        if (recordDisks.empty()) {
            directoryDisk = quint64(out.disk());
            directoryStart = quint64(out.position());
        }
        recordDisks.push_back(quint64(out.disk()));
        if (!out.write(bytes.constData(), bytes.size(), false))
            return outFailure();
        directorySize += quint64(bytes.size());
    }
    if (recordDisks.empty()) {
        directoryDisk = quint64(out.disk());
        directoryStart = quint64(out.position());
    }

    // The end records, together on the last part.
    const quint64 entries = records.size();
    zip64 = zip64 || entries >= 0xFFFF;
    const qint64 endLength = (zip64 ? 56 + 20 : 0) + 22 + comment.size();
    if (!out.reserve(endLength))
        return outFailure();
    const quint64 lastDisk = quint64(out.disk());
    const quint64 onLastDisk =
        quint64(std::count(recordDisks.begin(), recordDisks.end(), lastDisk));
    QByteArray tail;
    if (zip64) {
        const quint64 zip64End = quint64(out.position());
        append(&tail, 4, Zip64EndSignature);
        append(&tail, 8, 44);
        append(&tail, 2, (3 << 8) | 45);
        append(&tail, 2, 45);
        append(&tail, 4, lastDisk);
        append(&tail, 4, directoryDisk);
        append(&tail, 8, onLastDisk);
        append(&tail, 8, entries);
        append(&tail, 8, directorySize);
        append(&tail, 8, directoryStart);
        append(&tail, 4, Zip64LocatorSignature);
        append(&tail, 4, lastDisk);
        append(&tail, 8, zip64End);
        append(&tail, 4, lastDisk + 1);
    }
    // A value too large for its field there is found in the zip64 record.
    const auto small = [](quint64 value, quint64 limit) { return qMin(value, limit); };
    append(&tail, 4, EndSignature);
    append(&tail, 2, small(lastDisk, 0xFFFF));
    append(&tail, 2, small(directoryDisk, 0xFFFF));
    append(&tail, 2, small(onLastDisk, 0xFFFF));
    append(&tail, 2, small(entries, 0xFFFF));
    append(&tail, 4, small(directorySize, 0xFFFFFFFF));
    append(&tail, 4, small(directoryStart, 0xFFFFFFFF));
    append(&tail, 2, quint64(comment.size()));
    tail += comment;
    if (!out.write(tail.constData(), tail.size(), false) || !out.finish())
        return outFailure();
    *parts = out.names();
    return {};
}

} // namespace ORZipVolumes
