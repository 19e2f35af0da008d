#include "archive/writers/ORZipRewriter.h"

#include "archive/core/ORFileIO.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"
#include "archive/writers/ORArchiveEdit.h"
#include "archive/writers/ORWriterEntries.h"
#include "archive/writers/ORWriterProgress.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
constexpr quint32 end64Signature = 0x06064b50;
constexpr quint32 locatorSignature = 0x07064b50;
constexpr quint32 descriptorSignature = 0x08074b50;
constexpr quint16 zip64Field = 0x0001;
constexpr quint16 unicodePathField = 0x7075;
constexpr quint16 utf8Flag = 0x0800;
constexpr quint16 descriptorFlag = 0x0008;
constexpr quint32 max32 = 0xFFFFFFFFu;
constexpr quint16 max16 = 0xFFFFu;
constexpr qint64 copyBlock = 1 << 20;

quint16 get16(const char *p)
{
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}
quint32 get32(const char *p)
{
    return quint32(get16(p)) | quint32(get16(p + 2)) << 16;
}
quint64 get64(const char *p)
{
    return quint64(get32(p)) | quint64(get32(p + 4)) << 32;
}
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}
void put64(QByteArray &out, quint64 v)
{
    put32(out, quint32(v & max32));
    put32(out, quint32(v >> 32));
}
void set16(QByteArray &out, qsizetype at, quint16 v)
{
    out[at] = char(v & 0xFF);
    out[at + 1] = char(v >> 8);
}

// One central directory record as it is stored.
struct Record
{
    QByteArray fixed; // the 46 bytes
    QByteArray name;
    QByteArray extra;
    QByteArray comment;
    quint64 size = 0;
    quint64 compressedSize = 0;
    quint64 offset = 0;
    quint16 flags = 0;
};

// The extra fields without those of the given ids.
QByteArray withoutFields(const QByteArray &extra, std::initializer_list<quint16> ids)
{
    QByteArray kept;
    qsizetype at = 0;
    while (at + 4 <= extra.size()) {
        const quint16 id = get16(extra.constData() + at);
        const qsizetype length = get16(extra.constData() + at + 2);
        if (at + 4 + length > extra.size())
            break;
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            kept += extra.mid(at, 4 + length);
        at += 4 + length;
    }
    return kept;
}

// The data of the first extra field of that id, or null.
QByteArray field(const QByteArray &extra, quint16 id)
{
    qsizetype at = 0;
    while (at + 4 <= extra.size()) {
        const quint16 fieldId = get16(extra.constData() + at);
        const qsizetype length = get16(extra.constData() + at + 2);
        if (at + 4 + length > extra.size())
            break;
        if (fieldId == id)
            return extra.mid(at + 4, length);
        at += 4 + length;
    }
    return {};
}

// A zip file opened for reading: its central directory's records and its comment.
class Source
{
public:
    ~Source()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    ORWriteResult open(const QString &path)
    {
        m_path = path;
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return ORWriteResult::failure(path, ORWriterEntries::causeForErrno(errno));
        const off_t size = ::lseek(m_fd, 0, SEEK_END);
        if (size < 22)
            return damaged();
        // The end record: the last signature whose comment reaches the end of the file.
        const qint64 tail = qMin<qint64>(size, 22 + 0xFFFF);
        QByteArray end;
        if (!readAt(size - tail, tail, &end))
            return readFailure();
        qint64 found = -1;
        for (qint64 at = tail - 22; at >= 0; --at) {
            if (get32(end.constData() + at) == endSignature &&
                at + 22 + get16(end.constData() + at + 20) == tail) {
                found = at;
                break;
            }
        }
        if (found < 0)
            return damaged();
        const char *e = end.constData() + found;
        const qint64 endOffset = size - tail + found;
        m_comment = end.mid(found + 22, get16(e + 20));
        if (get16(e + 4) != 0 || get16(e + 6) != 0)
            return ORWriteResult::archiveFailure(QCoreApplication::translate(
                "ORZipRewriter", "Archives split into volumes cannot be changed."));
        quint64 count = get16(e + 10);
        quint64 directorySize = get32(e + 12);
        quint64 directoryOffset = get32(e + 16);
        qint64 directoryEnd = endOffset;
        if (count == max16 || directorySize == max32 || directoryOffset == max32) {
            QByteArray locator;
            if (endOffset < 20 || !readAt(endOffset - 20, 20, &locator) ||
                get32(locator.constData()) != locatorSignature)
                return damaged();
            const qint64 end64Offset = qint64(get64(locator.constData() + 8));
            QByteArray end64;
            if (!readAt(end64Offset, 56, &end64) || get32(end64.constData()) != end64Signature)
                return damaged();
            if (get32(end64.constData() + 16) != 0 || get32(end64.constData() + 20) != 0)
                return ORWriteResult::archiveFailure(QCoreApplication::translate(
                    "ORZipRewriter", "Archives split into volumes cannot be changed."));
            count = get64(end64.constData() + 32);
            directorySize = get64(end64.constData() + 40);
            directoryOffset = get64(end64.constData() + 48);
            directoryEnd = end64Offset;
        }
        // Data in front of the archive (a self-extractor's program) moves every offset.
        if (qint64(directorySize) > directoryEnd)
            return damaged();
        const qint64 directoryStart = directoryEnd - qint64(directorySize);
        m_shift = directoryStart - qint64(directoryOffset);
        QByteArray directory;
        if (!readAt(directoryStart, qint64(directorySize), &directory))
            return readFailure();
        qsizetype at = 0;
        for (quint64 i = 0; i < count; ++i) {
            if (at + 46 > directory.size() || get32(directory.constData() + at) != centralSignature)
                return damaged();
            const char *r = directory.constData() + at;
            Record record;
            record.fixed = directory.mid(at, 46);
            const qsizetype nameLength = get16(r + 28);
            const qsizetype extraLength = get16(r + 30);
            const qsizetype commentLength = get16(r + 32);
            if (at + 46 + nameLength + extraLength + commentLength > directory.size())
                return damaged();
            record.name = directory.mid(at + 46, nameLength);
            record.extra = directory.mid(at + 46 + nameLength, extraLength);
            record.comment = directory.mid(at + 46 + nameLength + extraLength, commentLength);
            record.flags = get16(r + 8);
            record.compressedSize = get32(r + 20);
            record.size = get32(r + 24);
            record.offset = get32(r + 42);
            const QByteArray zip64 = field(record.extra, zip64Field);
            qsizetype z = 0;
            auto take64 = [&](quint64 *value) {
                if (*value != max32)
                    return true;
                if (z + 8 > zip64.size())
                    return false;
                *value = get64(zip64.constData() + z);
                z += 8;
                return true;
            };
            if (!take64(&record.size) || !take64(&record.compressedSize) || !take64(&record.offset))
                return damaged();
            if (get16(r + 34) != 0 && get16(r + 34) != max16)
                return ORWriteResult::archiveFailure(QCoreApplication::translate(
                    "ORZipRewriter", "Archives split into volumes cannot be changed."));
            record.offset += quint64(m_shift);
            m_records.push_back(std::move(record));
            at += 46 + nameLength + extraLength + commentLength;
        }
        return {};
    }

    bool readAt(qint64 offset, qint64 length, QByteArray *out) const
    {
        out->resize(length);
        return ORFileIO::readAt(m_fd, out->data(), length, offset);
    }

    ORWriteResult damaged() const
    {
        return ORWriteResult::failure(
            m_path, QCoreApplication::translate(
                        "ORZipRewriter", "The archive is damaged: its directory cannot be read."));
    }
    ORWriteResult readFailure() const
    {
        return ORWriteResult::failure(
            m_path, errno != 0 ? ORWriterEntries::causeForErrno(errno)
                               : QCoreApplication::translate(
                                     "ORZipRewriter",
                                     "The archive is damaged: it ends before its directory."));
    }

    int fd() const { return m_fd; }
    const QString &path() const { return m_path; }
    const std::vector<Record> &records() const { return m_records; }
    const QByteArray &comment() const { return m_comment; }

private:
    QString m_path;
    int m_fd = -1;
    qint64 m_shift = 0;
    std::vector<Record> m_records;
    QByteArray m_comment;
};

// The name as the browser reads it: UTF-8 when the record declares it so (the flag, or an
// Info-ZIP Unicode path field that belongs to this name) or when it is UTF-8 anyway, else
// in the encoding the names were read in.
QString decodedName(const Record &record, quint32 encoding)
{
    if (record.flags & utf8Flag)
        return QString::fromUtf8(record.name);
    const QByteArray unicode = field(record.extra, unicodePathField);
    if (unicode.size() > 5 && unicode.at(0) == 1 &&
        get32(unicode.constData() + 1) ==
            quint32(crc32(0, reinterpret_cast<const Bytef *>(record.name.constData()),
                          uInt(record.name.size()))))
        return QString::fromUtf8(unicode.mid(5));
    if (ORArchiveNames::isValidUtf8(record.name))
        return QString::fromUtf8(record.name);
    return OREncodings::decode(record.name, encoding != 0 ? encoding : 160);
}

// The new archive, written in order.
class Target
{
public:
    ~Target()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ORWriteResult open(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      0600);
        if (m_fd < 0)
            return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
        return {};
    }
    ORWriteResult write(const char *data, qint64 length)
    {
        if (!ORFileIO::writeAll(m_fd, data, length))
            return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
        m_offset += length;
        return {};
    }
    ORWriteResult write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    ORWriteResult close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::fsync(fd) != 0 || ::close(fd) != 0)
            return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
        return {};
    }
    quint64 offset() const { return quint64(m_offset); }

private:
    int m_fd = -1;
    qint64 m_offset = 0;
};

// Copies one entry's local record, under newName when it is not empty, and gives back its
// central record for the new directory.
ORWriteResult copyEntry(const Source &source, const Record &record, const QByteArray &newName,
                        Target &target, ORWriterProgress &progress, QByteArray *central)
{
    QByteArray local;
    if (!source.readAt(qint64(record.offset), 30, &local) ||
        get32(local.constData()) != localSignature)
        return source.damaged();
    const qint64 nameLength = get16(local.constData() + 26);
    const qint64 extraLength = get16(local.constData() + 28);
    QByteArray localName, localExtra;
    if (!source.readAt(qint64(record.offset) + 30, nameLength, &localName) ||
        !source.readAt(qint64(record.offset) + 30 + nameLength, extraLength, &localExtra))
        return source.readFailure();
    const quint64 localOffset = target.offset();
    const bool renamed = !newName.isNull();
    QByteArray name = renamed ? newName : localName;
    quint16 flags = get16(local.constData() + 6);
    if (renamed) {
        // The new name is UTF-8 and says so; a Unicode path field would override it.
        flags |= utf8Flag;
        localExtra = withoutFields(localExtra, {unicodePathField});
        set16(local, 6, flags);
    }
    if (name.size() > max16 || localExtra.size() > max16)
        return ORWriteResult::archiveFailure(
            QCoreApplication::translate("ORZipRewriter", "A name is too long for a zip archive."));
    set16(local, 26, quint16(name.size()));
    set16(local, 28, quint16(localExtra.size()));
    for (const QByteArray &part : {local, name, localExtra}) {
        if (ORWriteResult result = target.write(part); !result.ok())
            return result;
    }

    // The stored data, as it is.
    const qint64 dataStart = qint64(record.offset) + 30 + nameLength + extraLength;
    std::unique_ptr<char[]> buffer(new char[copyBlock]);
    qint64 left = qint64(record.compressedSize);
    qint64 at = dataStart;
    while (left > 0) {
        if (progress.isCancelled())
            return ORWriteResult::cancelled();
        const qint64 n = qMin(left, copyBlock);
        if (!ORFileIO::readAt(source.fd(), buffer.get(), n, at))
            return source.readFailure();
        if (ORWriteResult result = target.write(buffer.get(), n); !result.ok())
            return result;
        left -= n;
        at += n;
        progress.addDone(n);
    }
    const quint32 crc = get32(record.fixed.constData() + 16);
    if (flags & descriptorFlag) {
        // A descriptor made anew from the directory's values; sizes of 8 bytes where the
        // local header says zip64.
        QByteArray descriptor;
        put32(descriptor, descriptorSignature);
        put32(descriptor, crc);
        if (!field(localExtra, zip64Field).isNull()) {
            put64(descriptor, record.compressedSize);
            put64(descriptor, record.size);
        } else {
            put32(descriptor, quint32(record.compressedSize));
            put32(descriptor, quint32(record.size));
        }
        if (ORWriteResult result = target.write(descriptor); !result.ok())
            return result;
    }

    // The central record, its sizes and offset in a zip64 field where they need one.
    QByteArray extra = withoutFields(
        record.extra, renamed ? std::initializer_list<quint16>{zip64Field, unicodePathField}
                              : std::initializer_list<quint16>{zip64Field});
    QByteArray zip64;
    const bool bigSize = record.size >= max32;
    const bool bigCompressed = record.compressedSize >= max32;
    const bool bigOffset = localOffset >= max32;
    if (bigSize)
        put64(zip64, record.size);
    if (bigCompressed)
        put64(zip64, record.compressedSize);
    if (bigOffset)
        put64(zip64, localOffset);
    if (!zip64.isEmpty()) {
        QByteArray header;
        put16(header, zip64Field);
        put16(header, quint16(zip64.size()));
        extra = header + zip64 + extra;
    }
    if (extra.size() > max16)
        return ORWriteResult::archiveFailure(
            QCoreApplication::translate("ORZipRewriter", "A name is too long for a zip archive."));
    QByteArray fixed = record.fixed;
    quint16 recordFlags = get16(fixed.constData() + 8);
    if (renamed)
        recordFlags |= utf8Flag;
    set16(fixed, 8, recordFlags);
    if (!zip64.isEmpty() && get16(fixed.constData() + 6) < 45)
        set16(fixed, 6, 45);
    fixed.truncate(20);
    put32(fixed, bigCompressed ? max32 : quint32(record.compressedSize));
    put32(fixed, bigSize ? max32 : quint32(record.size));
    put16(fixed, quint16(name.size()));
    put16(fixed, quint16(extra.size()));
    put16(fixed, quint16(record.comment.size()));
    put16(fixed, 0); // the first disk
    fixed += record.fixed.mid(36, 6);
    put32(fixed, bigOffset ? max32 : quint32(localOffset));
    *central = fixed + name + extra + record.comment;
    return {};
}

ORWriteResult writeDirectory(Target &target, const QByteArray &directory, quint64 count,
                             const QByteArray &comment)
{
    const quint64 start = target.offset();
    if (ORWriteResult result = target.write(directory); !result.ok())
        return result;
    const quint64 size = quint64(directory.size());
    QByteArray end;
    const bool zip64 = count >= max16 || start >= max32 || size >= max32;
    if (zip64) {
        const quint64 end64Offset = target.offset();
        put32(end, end64Signature);
        put64(end, 44);
        put16(end, 45);
        put16(end, 45);
        put32(end, 0);
        put32(end, 0);
        put64(end, count);
        put64(end, count);
        put64(end, size);
        put64(end, start);
        put32(end, locatorSignature);
        put32(end, 0);
        put64(end, end64Offset);
        put32(end, 1);
    }
    put32(end, endSignature);
    put16(end, 0);
    put16(end, 0);
    put16(end, zip64 ? max16 : quint16(count));
    put16(end, zip64 ? max16 : quint16(count));
    put32(end, zip64 ? max32 : quint32(size));
    put32(end, zip64 ? max32 : quint32(start));
    put16(end, quint16(comment.size()));
    end += comment;
    return target.write(end);
}

} // namespace

namespace ORZipRewriter {

ORWriteResult rewrite(const QString &target, const QString &source, quint32 encoding,
                      const Renamer &newName, const QString &added, ORWriterProgress &progress,
                      QStringList *names)
{
    Source old;
    if (ORWriteResult result = old.open(source); !result.ok())
        return result;
    Source more;
    if (!added.isEmpty()) {
        if (ORWriteResult result = more.open(added); !result.ok())
            return result;
    }

    struct Copy
    {
        const Source *source;
        const Record *record;
        QByteArray name; // null: the stored name
    };
    std::vector<Copy> plan;
    qint64 total = 0;
    for (const Record &record : old.records()) {
        const QString name = decodedName(record, encoding);
        const QString after = newName(name);
        if (after.isEmpty())
            continue;
        const bool folder = name.endsWith(QLatin1Char('/'));
        const QString stored = folder ? after + QLatin1Char('/') : after;
        plan.push_back({&old, &record,
                        ORArchiveEdit::cleanName(name) == after ? QByteArray() : stored.toUtf8()});
        total += qint64(record.compressedSize);
        names->append(after);
    }
    for (const Record &record : more.records()) {
        plan.push_back({&more, &record, QByteArray()});
        total += qint64(record.compressedSize);
        names->append(ORArchiveEdit::cleanName(QString::fromUtf8(record.name)));
    }
    progress.setTotal(progress.done() + total);

    Target out;
    if (ORWriteResult result = out.open(target); !result.ok())
        return result;
    QByteArray directory;
    for (const Copy &copy : plan) {
        if (progress.isCancelled())
            return ORWriteResult::cancelled();
        QByteArray central;
        ORWriteResult result =
            copyEntry(*copy.source, *copy.record, copy.name, out, progress, &central);
        if (!result.ok())
            return result;
        directory += central;
    }
    if (ORWriteResult result = writeDirectory(out, directory, plan.size(), old.comment());
        !result.ok())
        return result;
    return out.close();
}

} // namespace ORZipRewriter
