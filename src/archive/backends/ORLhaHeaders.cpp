#include "archive/backends/ORLhaHeaders.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

// A self-extracting archive has its first header within this many bytes.
constexpr qint64 searchLimit = 64 << 10;
constexpr int maxHeaders = 1 << 16;
constexpr qint64 level3FixedSize = 28;

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// An LHA header begins (after its size fields) with a method such as "-lh5-".
bool looksLikeHeader(const QByteArray &bytes, qsizetype at)
{
    if (at + 22 > bytes.size())
        return false;
    const char *p = bytes.constData() + at;
    return p[2] == '-' && p[3] == 'l' && (p[4] == 'h' || p[4] == 'z') && p[6] == '-' &&
           uchar(p[20]) <= 3;
}

// Follows the headers from position; true at an oversized extended header of level 3.
bool walk(QFile &file, qint64 position)
{
    const qint64 size = file.size();
    for (int count = 0; count < maxHeaders && position < size; ++count) {
        if (!file.seek(position))
            return false;
        const QByteArray fixed = file.read(level3FixedSize + 4);
        if (!looksLikeHeader(fixed, 0))
            return false;
        const int level = uchar(fixed.at(20));
        const qint64 compressed = le32(fixed, 7);
        qint64 next;
        if (level == 3) {
            if (fixed.size() < level3FixedSize + 4 || le16(fixed, 0) != 4)
                return false;
            // Extended headers: a 4-byte size that counts the record itself, 0 at the end.
            qint64 at = position + level3FixedSize;
            for (int records = 0; records < maxHeaders; ++records) {
                if (!file.seek(at))
                    return false;
                const QByteArray field = file.read(4);
                if (field.size() < 4)
                    return false;
                const qint64 record = le32(field, 0);
                if (record == 0)
                    break;
                if (record > size - at)
                    return true;
                at += record;
            }
            next = position + qint64(le32(fixed, 24)) + compressed;
        } else if (level == 2) {
            next = position + le16(fixed, 0) + compressed;
        } else {
            next = position + uchar(fixed.at(0)) + 2 + compressed;
        }
        if (next <= position)
            return false;
        position = next;
    }
    return false;
}

} // namespace

namespace ORLhaHeaders {

bool declaresOversizedHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(searchLimit + 32);
    if (looksLikeHeader(start, 0))
        return walk(file, 0);
    // A self-extracting archive: a program, then the headers.
    if (!start.startsWith("MZ"))
        return false;
    for (qsizetype at = 0; at < start.size() && at < searchLimit; ++at) {
        if (looksLikeHeader(start, at) && walk(file, at))
            return true;
    }
    return false;
}

} // namespace ORLhaHeaders
