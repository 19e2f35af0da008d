#include "archive/ORArchiveProperties.h"

#include "archive/backends/OR7zipBackend.h"
#include "archive/backends/ORToolProcess.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/core/ORFormatTable.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

namespace {

quint16 le16(const char *p)
{
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

quint32 le32(const char *p)
{
    return quint32(le16(p)) | quint32(le16(p + 2)) << 16;
}

quint64 le64(const char *p)
{
    return quint64(le32(p)) | quint64(le32(p + 4)) << 32;
}

QByteArray readAt(QFile &file, qint64 offset, qint64 size)
{
    if (offset < 0 || size <= 0 || !file.seek(offset))
        return QByteArray();
    return file.read(size);
}

void addOnce(QStringList *list, const QString &value)
{
    if (!value.isEmpty() && !list->contains(value))
        list->append(value);
}

// Comments declare no encoding: UTF-8 when they are, else the DOS code page that zip and
// RAR 4 assume. Lines end as they do here.
QString commentText(const QByteArray &bytes)
{
    QString text = ORArchiveNames::isValidUtf8(bytes) ? QString::fromUtf8(bytes)
                                                      : OREncodings::decode(bytes, 160);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.trimmed();
}

// ---- zip ----------------------------------------------------------------------------------

QString zipHostName(int host)
{
    switch (host) {
    case 0:
        return QStringLiteral("MS-DOS");
    case 3:
        return QStringLiteral("Unix");
    case 6:
        return QStringLiteral("OS/2");
    case 7:
        return QStringLiteral("Macintosh");
    case 10:
        return QStringLiteral("Windows NTFS");
    case 14:
        return QStringLiteral("Windows VFAT");
    case 19:
        return QStringLiteral("macOS");
    default:
        return QStringLiteral("system %1").arg(host);
    }
}

// The actual method of an AES entry, from its 0x9901 extra field (-1 when absent).
int aesMethod(const QByteArray &extra)
{
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint16 id = le16(extra.constData() + at);
        const quint16 size = le16(extra.constData() + at + 2);
        if (id == 0x9901 && size >= 7 && at + 4 + size <= extra.size())
            return le16(extra.constData() + at + 9);
        at += 4 + size;
    }
    return -1;
}

// commentOnly: the end record's comment alone, without the walk over the directory.
void readZip(const QString &last, ORArchiveProperties::Summary *summary, bool commentOnly = false)
{
    QFile file(last);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    // The end record lies within the last 64 KiB + 22 bytes (its comment is at most 64 KiB).
    const qint64 tailStart = qMax<qint64>(0, size - (65535 + 22));
    const QByteArray tail = readAt(file, tailStart, size - tailStart);
    qsizetype end = -1;
    for (qsizetype at = tail.size() - 22; at >= 0; --at) {
        if (tail.at(at) == 'P' && tail.at(at + 1) == 'K' && tail.at(at + 2) == 5 &&
            tail.at(at + 3) == 6) {
            // The one whose comment reaches the end of the file, else the last one found.
            const int length = le16(tail.constData() + at + 20);
            if (end < 0)
                end = at;
            if (at + 22 + length == tail.size()) {
                end = at;
                break;
            }
        }
    }
    if (end < 0)
        return;
    const char *record = tail.constData() + end;
    const int commentLength = le16(record + 20);
    summary->comment = commentText(tail.mid(end + 22, commentLength));
    if (commentOnly)
        return;

    quint64 directorySize = le32(record + 12);
    quint64 directoryOffset = le32(record + 16);
    const quint16 disk = le16(record + 4);
    const quint16 directoryDisk = le16(record + 6);
    if (directoryOffset == 0xffffffffu && end >= 20) {
        // zip64: the locator before the end record points at the zip64 end record.
        const char *locator = record - 20;
        if (le32(locator) == 0x07064b50) {
            const QByteArray zip64 = readAt(file, qint64(le64(locator + 8)), 56);
            if (zip64.size() == 56 && le32(zip64.constData()) == 0x06064b50) {
                directorySize = le64(zip64.constData() + 40);
                directoryOffset = le64(zip64.constData() + 48);
            }
        }
    }
    // Only a directory held in this file (a split set's may begin in an earlier volume).
    if (disk != directoryDisk || directoryOffset + directorySize > quint64(tailStart + end) ||
        directorySize > (1u << 30))
        return;
    const QByteArray directory = readAt(file, qint64(directoryOffset), qint64(directorySize));
    QStringList makers;
    for (qsizetype at = 0; at + 46 <= directory.size();) {
        const char *h = directory.constData() + at;
        if (le32(h) != 0x02014b50)
            break;
        const quint16 madeBy = le16(h + 4);
        const quint16 flags = le16(h + 8);
        int method = le16(h + 10);
        const int nameLength = le16(h + 28);
        const int extraLength = le16(h + 30);
        const int entryCommentLength = le16(h + 32);
        if (method == 99) {
            const int actual = aesMethod(directory.mid(at + 46 + nameLength, extraLength));
            addOnce(&summary->methods, QStringLiteral("AES"));
            method = actual;
        } else if (flags & 0x0001) {
            addOnce(&summary->methods, QStringLiteral("ZipCrypto"));
        }
        if (method >= 0)
            addOnce(&summary->methods, ORArchiveProperties::zipMethodName(method));
        addOnce(&makers, QStringLiteral("%1, zip %2.%3")
                             .arg(zipHostName(madeBy >> 8))
                             .arg((madeBy & 0xff) / 10)
                             .arg((madeBy & 0xff) % 10));
        at += 46 + nameLength + extraLength + entryCommentLength;
    }
    summary->creator = makers.join(QStringLiteral("; "));
}

// ---- RAR ----------------------------------------------------------------------------------

QString rarMethodName(int method)
{
    static const char *const names[] = {"Store", "Fastest", "Fast", "Normal", "Good", "Best"};
    return method >= 0 && method < 6 ? QString::fromLatin1(names[method])
                                     : QStringLiteral("method %1").arg(method);
}

// The data of a comment header, unpacked by libarchive from a one-entry archive in which it
// is an ordinary file (its own CRC then checks the text). Empty when it does not unpack.
QByteArray unpackWithLibarchive(const QByteArray &archiveBytes)
{
    struct archive *reader = archive_read_new();
    archive_read_support_format_rar(reader);
    archive_read_support_format_rar5(reader);
    QByteArray data;
    struct archive_entry *entry = nullptr;
    if (archive_read_open_memory(reader, archiveBytes.constData(), size_t(archiveBytes.size())) ==
            ARCHIVE_OK &&
        archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
        char buffer[16384];
        for (;;) {
            const la_ssize_t n = archive_read_data(reader, buffer, sizeof buffer);
            if (n < 0) {
                data.clear();
                break;
            }
            if (n == 0)
                break;
            data.append(buffer, qsizetype(n));
            if (data.size() > (1 << 20))
                break;
        }
    }
    archive_read_free(reader);
    return data;
}

QString rar4HostName(int host)
{
    static const char *const names[] = {"MS-DOS", "OS/2", "Windows", "Unix", "Macintosh", "BeOS"};
    return host >= 0 && host < 6 ? QString::fromLatin1(names[host])
                                 : QStringLiteral("system %1").arg(host);
}

void readRar4(QFile &file, ORArchiveProperties::Summary *summary)
{
    const QByteArray marker = readAt(file, 0, 7);
    QByteArray mainHeader;
    QStringList makers;
    qint64 at = 7;
    for (int blocks = 0; blocks < 1000000; ++blocks) {
        const QByteArray base = readAt(file, at, 7);
        if (base.size() < 7)
            break;
        const int type = quint8(base.at(2));
        const quint16 flags = le16(base.constData() + 3);
        const quint16 headerSize = le16(base.constData() + 5);
        if (headerSize < 7)
            break;
        const QByteArray header = readAt(file, at, headerSize);
        if (header.size() < headerSize)
            break;
        quint64 dataSize = (flags & 0x8000) && headerSize >= 11 ? le32(header.constData() + 7) : 0;
        if (type == 0x73) {
            mainHeader = header;
            if (flags & 0x0080) { // the headers after this one are encrypted
                summary->namesEncrypted = true;
                break;
            }
            if (flags & 0x0008)
                addOnce(&summary->methods, QStringLiteral("solid"));
        } else if ((type == 0x74 || type == 0x7a) && headerSize >= 32) {
            if (flags & 0x0100 && headerSize >= 40)
                dataSize |= quint64(le32(header.constData() + 32)) << 32;
            const int nameSize = le16(header.constData() + 26);
            const int nameStart = (flags & 0x0100) ? 40 : 32;
            const QByteArray name = header.mid(nameStart, nameSize);
            const int method = quint8(header.at(25)) - 0x30;
            if (type == 0x74) {
                addOnce(&summary->methods, rarMethodName(method));
                if (flags & 0x0004)
                    addOnce(&summary->methods, QStringLiteral("AES"));
                addOnce(&makers, rar4HostName(quint8(header.at(15))));
            } else if (name == "CMT" && dataSize < (1u << 20) && !mainHeader.isEmpty()) {
                // The comment, as a file of a one-entry archive: the same header as a file
                // header, with its type and its CRC made anew.
                QByteArray asFile = header;
                asFile[2] = char(0x74);
                const quint16 crc =
                    quint16(crc32(0, reinterpret_cast<const Bytef *>(asFile.constData() + 2),
                                  uInt(asFile.size() - 2)) &
                            0xffff);
                asFile[0] = char(crc & 0xff);
                asFile[1] = char(crc >> 8);
                const QByteArray data = readAt(file, at + headerSize, qint64(dataSize));
                const QByteArray text =
                    method == 0
                        ? data
                        : unpackWithLibarchive(marker + mainHeader + asFile + data +
                                               QByteArray("\xc4\x3d\x7b\x00\x40\x07\x00", 7));
                summary->comment = commentText(text);
            }
        } else if (type == 0x7b) {
            break;
        }
        at += headerSize + qint64(dataSize);
    }
    summary->creator = makers.join(QStringLiteral("; "));
}

// A RAR 5 variable-length number at p (within end); false when it does not fit.
bool vint(const char *&p, const char *end, quint64 *value)
{
    *value = 0;
    for (int shift = 0; p < end && shift < 64; shift += 7) {
        const quint8 byte = quint8(*p++);
        *value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

void readRar5(QFile &file, ORArchiveProperties::Summary *summary)
{
    const QByteArray signature = readAt(file, 0, 8);
    QByteArray mainHeader;
    QStringList makers;
    qint64 at = 8;
    for (int blocks = 0; blocks < 1000000; ++blocks) {
        const QByteArray start = readAt(file, at, 4 + 3);
        if (start.size() < 5)
            break;
        const char *p = start.constData() + 4;
        quint64 headerSize = 0;
        if (!vint(p, start.constData() + start.size(), &headerSize) || headerSize > (1u << 21))
            break;
        const qint64 sizeBytes = p - (start.constData() + 4);
        const QByteArray header = readAt(file, at, 4 + sizeBytes + qint64(headerSize));
        if (header.size() < 4 + sizeBytes + qint64(headerSize))
            break;
        const char *h = header.constData() + 4 + sizeBytes;
        const char *end = header.constData() + header.size();
        quint64 type = 0, flags = 0, extraSize = 0, dataSize = 0;
        if (!vint(h, end, &type) || !vint(h, end, &flags))
            break;
        const char *typeAt = header.constData() + 4 + sizeBytes;
        if ((flags & 1) && !vint(h, end, &extraSize))
            break;
        if ((flags & 2) && !vint(h, end, &dataSize))
            break;
        if (type == 4) { // an encryption header: every header after it is encrypted
            summary->namesEncrypted = true;
            break;
        }
        if (type == 1) {
            mainHeader = header;
            quint64 archiveFlags = 0;
            if (vint(h, end, &archiveFlags) && (archiveFlags & 0x4))
                addOnce(&summary->methods, QStringLiteral("solid"));
        } else if (type == 2 || type == 3) {
            quint64 fileFlags = 0, unpacked = 0, attributes = 0, info = 0, host = 0, nameLength = 0;
            if (vint(h, end, &fileFlags) && vint(h, end, &unpacked) && vint(h, end, &attributes)) {
                if (fileFlags & 2)
                    h += 4;
                if (fileFlags & 4)
                    h += 4;
                if (h < end && vint(h, end, &info) && vint(h, end, &host) &&
                    vint(h, end, &nameLength) && h + nameLength <= end) {
                    const QByteArray name(h, qsizetype(nameLength));
                    const int method = int((info >> 7) & 7);
                    if (type == 2) {
                        addOnce(&summary->methods, rarMethodName(method));
                        addOnce(&makers, host == 0   ? QStringLiteral("Windows")
                                         : host == 1 ? QStringLiteral("Unix")
                                                     : QStringLiteral("system %1").arg(host));
                    } else if (name == "CMT" && dataSize < (1u << 20) && !mainHeader.isEmpty()) {
                        const QByteArray data = readAt(file, at + header.size(), qint64(dataSize));
                        QByteArray text = data;
                        if (method != 0) {
                            // As a file header (type 2): its CRC made anew.
                            QByteArray asFile = header;
                            asFile[qsizetype(typeAt - header.constData())] = char(2);
                            const quint32 crc = quint32(
                                crc32(0, reinterpret_cast<const Bytef *>(asFile.constData() + 4),
                                      uInt(asFile.size() - 4)));
                            for (int i = 0; i < 4; ++i)
                                asFile[i] = char((crc >> (8 * i)) & 0xff);
                            text = unpackWithLibarchive(signature + mainHeader + asFile + data);
                        }
                        summary->comment = commentText(text);
                    }
                }
            }
        } else if (type == 5) {
            break;
        }
        at += header.size() + qint64(dataSize);
    }
    summary->creator = makers.join(QStringLiteral("; "));
}

// ---- others -------------------------------------------------------------------------------

// The ISO 9660 primary volume descriptor's application identifier.
QString isoApplication(QFile &file)
{
    const QByteArray descriptor = readAt(file, 32768, 2048);
    if (descriptor.size() < 702 || descriptor.at(0) != 1 || descriptor.mid(1, 5) != "CD001")
        return QString();
    return QString::fromLatin1(descriptor.mid(574, 128)).trimmed();
}

// The methods 7-Zip lists for the archive and its entries.
void readWith7zip(const QString &path, const QString &password,
                  ORArchiveProperties::Summary *summary)
{
    const QString program = OR7zipBackend::program();
    if (program.isEmpty())
        return;
    // The password (or an empty line) on standard input, never on the command line.
    const ORToolProcess::Result result = ORToolProcess::run(
        program, {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), path},
        password.toUtf8() + '\n', QString(), {});
    if (result.err.contains("Cannot open encrypted archive") ||
        result.err.contains("Wrong password"))
        summary->namesEncrypted = true;
    for (const QByteArray &line : result.out.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("Method = "))
            addOnce(&summary->methods, QString::fromUtf8(trimmed.mid(9)));
        else if (trimmed == "Solid = +")
            addOnce(&summary->methods, QStringLiteral("solid"));
    }
}

// The stream format by its magic bytes, with its method; empty when none.
QString streamFormat(const QByteArray &head, QString *method)
{
    struct Magic
    {
        QByteArray bytes;
        const char *format;
        const char *method;
    };
    static const Magic magics[] = {
        {QByteArray("\x1f\x8b", 2), "gzip", "Deflate"},
        {QByteArray("BZh"), "bzip2", "BZip2"},
        {QByteArray("\xfd"
                    "7zXZ\x00",
                    6),
         "xz", "LZMA2"},
        {QByteArray("\x28\xb5\x2f\xfd", 4), "Zstandard", "Zstandard"},
        {QByteArray("\x04\x22\x4d\x18", 4), "LZ4", "LZ4"},
        {QByteArray("LZIP"), "lzip", "LZMA"},
        {QByteArray("\x1f\x9d", 2), "compress", "LZW"},
    };
    for (const Magic &magic : magics) {
        if (head.startsWith(magic.bytes)) {
            *method = QString::fromLatin1(magic.method);
            return QString::fromLatin1(magic.format);
        }
    }
    return QString();
}

} // namespace

namespace ORArchiveProperties {

QString zipMethodName(int method)
{
    switch (method) {
    case 0:
        return QStringLiteral("Stored");
    case 8:
        return QStringLiteral("Deflate");
    case 9:
        return QStringLiteral("Deflate64");
    case 12:
        return QStringLiteral("BZip2");
    case 14:
        return QStringLiteral("LZMA");
    case 93:
        return QStringLiteral("Zstandard");
    case 95:
        return QStringLiteral("XZ");
    case 98:
        return QStringLiteral("PPMd");
    default:
        return QStringLiteral("method %1").arg(method);
    }
}

Summary read(const QString &path, const QString &password)
{
    Summary summary;
    const ORArchiveVolumes::Set set = ORArchiveVolumes::find(path);
    summary.volumes = set.volumes.isEmpty() ? QStringList{path} : set.volumes;
    for (const QString &volume : std::as_const(summary.volumes))
        summary.sizeOnDisk += qMax<qint64>(0, QFileInfo(volume).size());
    const QString first = set.first.isEmpty() ? path : set.first;
    QFile file(first);
    if (!file.open(QIODevice::ReadOnly))
        return summary;
    const QByteArray head = file.read(512);
    const QString lower = QFileInfo(first).fileName().toLower();

    QString method;
    const QString stream = streamFormat(head, &method);
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06") ||
        head.startsWith("PK\x07\x08")) {
        summary.format = QStringLiteral("Zip");
        // The end record is in the last volume of a split set.
        readZip(summary.volumes.constLast(), &summary);
    } else if (head.startsWith(QByteArray("7z\xbc\xaf\x27\x1c", 6))) {
        summary.format = QStringLiteral("7-Zip");
        readWith7zip(first, password, &summary);
    } else if (head.startsWith(QByteArray("Rar!\x1a\x07\x00", 7))) {
        summary.format = QStringLiteral("RAR 4");
        readRar4(file, &summary);
    } else if (head.startsWith(QByteArray("Rar!\x1a\x07\x01\x00", 8))) {
        summary.format = QStringLiteral("RAR 5");
        readRar5(file, &summary);
    } else if (!stream.isEmpty()) {
        const bool tar = lower.contains(QLatin1String(".tar."));
        const bool tarShort =
            lower.endsWith(QLatin1String(".tgz")) || lower.endsWith(QLatin1String(".tbz")) ||
            lower.endsWith(QLatin1String(".tbz2")) || lower.endsWith(QLatin1String(".txz")) ||
            lower.endsWith(QLatin1String(".tzst")) || lower.endsWith(QLatin1String(".taz"));
        summary.format = tar || tarShort ? QStringLiteral("tar + ") + stream : stream;
        summary.methods << method;
    } else if (head.size() >= 262 && head.mid(257, 5) == "ustar") {
        summary.format = QStringLiteral("tar");
    } else {
        if (const ORFormatTable::Format *format =
                ORFormatTable::formatOf(QFileInfo(first).suffix().toLower()))
            summary.format = QString::fromUtf8(format->name);
        const QString application = isoApplication(file);
        if (!application.isEmpty()) {
            summary.format = QStringLiteral("ISO 9660");
            summary.creator = application;
        }
        readWith7zip(first, password, &summary);
    }
    return summary;
}

QString comment(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(8);
    Summary summary;
    if (head.startsWith("PK")) {
        const ORArchiveVolumes::Set set = ORArchiveVolumes::find(path);
        readZip(set.volumes.isEmpty() ? path : set.volumes.constLast(), &summary, true);
    } else if (head.startsWith(QByteArray("Rar!\x1a\x07\x00", 7))) {
        readRar4(file, &summary);
    } else if (head.startsWith(QByteArray("Rar!\x1a\x07\x01\x00", 8))) {
        readRar5(file, &summary);
    }
    return summary.comment;
}

QByteArray sha256(const QString &path, const std::function<bool(qint64, qint64)> &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const qint64 total = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (progress && !progress(done, total))
            return QByteArray();
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), n));
        done += n;
    }
    if (progress)
        progress(done, total);
    return hash.result();
}

} // namespace ORArchiveProperties
