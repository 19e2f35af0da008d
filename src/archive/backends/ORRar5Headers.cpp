#include "archive/backends/ORRar5Headers.h"

#include <QFile>

namespace {

const char signature[] = "Rar!\x1a\x07\x01\x00";
constexpr qsizetype signatureSize = 8;
// An archive with a self-extracting stub has its signature further in.
constexpr qint64 signatureSearchLimit = 1 << 20;
constexpr quint64 maxHeaderSize = 2 << 20; // the format's own limit
constexpr int maxHeaders = 1 << 20;

enum : quint64 { FileHeader = 2, EncryptionHeader = 4, EndHeader = 5 };
enum : quint64 { HasExtraArea = 0x1, HasDataArea = 0x2 };
enum : quint64 { HasTime = 0x2, HasCrc = 0x4 };
constexpr quint64 fileEncryptionRecord = 0x01;

// Reads a variable-length integer (7 bits a byte, low bits first) at pos.
bool readVint(const QByteArray &bytes, qsizetype *pos, quint64 *value)
{
    *value = 0;
    for (int shift = 0; shift < 64 && *pos < bytes.size(); shift += 7) {
        const uchar byte = uchar(bytes.at((*pos)++));
        *value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// The file header's name when its extra area holds a file encryption record.
bool encryptedFile(const QByteArray &header, QByteArray *name)
{
    qsizetype pos = 0;
    quint64 type = 0, headerFlags = 0, extraSize = 0, dataSize = 0;
    if (!readVint(header, &pos, &type) || !readVint(header, &pos, &headerFlags))
        return false;
    if ((headerFlags & HasExtraArea) && !readVint(header, &pos, &extraSize))
        return false;
    if ((headerFlags & HasDataArea) && !readVint(header, &pos, &dataSize))
        return false;
    quint64 fileFlags = 0, unpacked = 0, attributes = 0, compression = 0, host = 0, length = 0;
    if (!readVint(header, &pos, &fileFlags) || !readVint(header, &pos, &unpacked) ||
        !readVint(header, &pos, &attributes))
        return false;
    pos += (fileFlags & HasTime) ? 4 : 0;
    pos += (fileFlags & HasCrc) ? 4 : 0;
    if (!readVint(header, &pos, &compression) || !readVint(header, &pos, &host) ||
        !readVint(header, &pos, &length) || length > quint64(header.size() - pos))
        return false;
    *name = header.mid(pos, qsizetype(length));
    if (extraSize == 0 || extraSize > quint64(header.size()))
        return false;
    qsizetype record = header.size() - qsizetype(extraSize);
    while (record < header.size()) {
        qsizetype at = record;
        quint64 size = 0, recordType = 0;
        if (!readVint(header, &at, &size) || size == 0 || size > quint64(header.size() - at))
            return false;
        const qsizetype next = at + qsizetype(size);
        if (!readVint(header, &at, &recordType))
            return false;
        if (recordType == fileEncryptionRecord)
            return true;
        record = next;
    }
    return false;
}

void scanVolume(const QString &path, QSet<QByteArray> *names)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray start = file.read(signatureSearchLimit);
    const qsizetype at = start.indexOf(QByteArray(signature, signatureSize));
    if (at < 0)
        return;
    qint64 position = at + signatureSize;
    for (int count = 0; count < maxHeaders; ++count) {
        if (!file.seek(position))
            return;
        // CRC32, then the header's size as a variable-length integer.
        const QByteArray lead = file.read(4 + 10);
        qsizetype pos = 4;
        quint64 size = 0;
        if (lead.size() < 5 || !readVint(lead, &pos, &size) || size == 0 || size > maxHeaderSize)
            return;
        if (!file.seek(position + pos))
            return;
        const QByteArray header = file.read(qint64(size));
        if (header.size() != qsizetype(size))
            return;
        qsizetype p = 0;
        quint64 type = 0, flags = 0, extraSize = 0, dataSize = 0;
        if (!readVint(header, &p, &type) || !readVint(header, &p, &flags))
            return;
        if ((flags & HasExtraArea) && !readVint(header, &p, &extraSize))
            return;
        if ((flags & HasDataArea) && !readVint(header, &p, &dataSize))
            return;
        if (type == EncryptionHeader || type == EndHeader)
            return;
        QByteArray name;
        if (type == FileHeader && encryptedFile(header, &name))
            names->insert(name);
        if (dataSize > quint64(file.size()))
            return;
        position += pos + qint64(size) + qint64(dataSize);
    }
}

} // namespace

namespace ORRar5Headers {

QSet<QByteArray> encryptedNames(const QStringList &volumes)
{
    QSet<QByteArray> names;
    for (const QString &volume : volumes)
        scanVolume(volume, &names);
    return names;
}

} // namespace ORRar5Headers
