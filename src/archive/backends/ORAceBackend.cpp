#include "archive/backends/ORAceBackend.h"

#include "archive/core/ORArchiveError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

namespace {

constexpr int mainHeader = 0;
constexpr int fileHeader = 1;
constexpr int flagAddSize = 0x0001;
constexpr int flagFromPrevious = 0x1000;
constexpr int flagToNext = 0x2000;
constexpr int flagPassword = 0x4000;
constexpr int directoryAttribute = 0x10;
constexpr int storedMethod = 0;
constexpr int maximumVolumes = 100;
constexpr int fileHeaderFixed = 31; // from HEAD_TYPE up to the name

// The CRC of a header: the low half of ACE's CRC-32 (without its final inversion).
quint16 headerCrc(const QByteArray &bytes)
{
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
    return quint16((crc ^ 0xffffffffu) & 0xffff);
}

quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

} // namespace

ORAceBackend::ORAceBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

bool ORAceBackend::recognises(const QByteArray &head)
{
    return head.size() > 15 && head.at(4) == mainHeader && head.mid(7, 7) == "**ACE**" &&
           quint8(head.at(14)) >= 20;
}

QString ORAceBackend::nextVolume(const QString &path, int number)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName());
    const QString lower = stem + QStringLiteral(".c%1").arg(number, 2, 10, QLatin1Char('0'));
    if (QFileInfo::exists(lower))
        return lower;
    return stem + QStringLiteral(".C%1").arg(number, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<ORAceBackend> ORAceBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORAceBackend> backend(new ORAceBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    if (!recognises(backend->readAt(0, 16)))
        return nullptr;
    bool continues = false;
    if (!backend->readVolume(volumes.first, &continues))
        return nullptr;
    for (int number = 0; continues && number < maximumVolumes; ++number) {
        const QString next = nextVolume(volumes.first, number);
        continues = false;
        if (!QFileInfo::exists(next) || !backend->readVolume(next, &continues))
            break; // the members that go on there are incomplete
    }
    return backend->m_members.isEmpty() ? nullptr : std::move(backend);
}

bool ORAceBackend::readVolume(const QString &path, bool *continues)
{
    QFile volume(path);
    if (!volume.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = volume.size();
    qint64 at = 0;
    bool sawMain = false;
    while (at + 7 <= size) {
        volume.seek(at);
        const QByteArray start = volume.read(4);
        const int headerSize = le16(start, 2);
        const QByteArray header = volume.read(headerSize);
        if (start.size() < 4 || headerSize < 3 || header.size() < headerSize ||
            headerCrc(header) != le16(start, 0)) {
            // Past the main header, a block that does not check out is damage: the entries
            // before it are read, and the pass ends as damaged after them.
            m_damagedTail = sawMain;
            return sawMain;
        }
        const int type = quint8(header.at(0));
        const int flags = le16(header, 1);
        qint64 next = at + 4 + headerSize;
        if (type == mainHeader) {
            if (header.mid(3, 7) != "**ACE**")
                return false;
            sawMain = true;
            at = next;
            continue;
        }
        if (!sawMain)
            return false;
        if (flags & flagAddSize) {
            if (headerSize < 7)
                return false;
            next += le32(header, 3);
        }
        if (type == fileHeader) {
            if (headerSize < fileHeaderFixed)
                return false;
            const qint64 packed = le32(header, 3);
            const qint64 original = le32(header, 7);
            const quint32 time = le32(header, 11);
            const quint32 attributes = le32(header, 15);
            const quint32 crc = le32(header, 19);
            const int method = quint8(header.at(23));
            const int nameLength = le16(header, 29);
            if (fileHeaderFixed + nameLength > headerSize || next > size)
                return false;
            const QByteArray name = header.mid(fileHeaderFixed, nameLength);
            const ORAceStoredDecoder::Part part{path, at + 4 + headerSize, packed};
            if (flags & flagFromPrevious) {
                // The rest of the last member, which the previous volume began.
                if (m_members.isEmpty() || m_members.last().entry.name != name)
                    return false;
                m_parts.last().append(part);
                m_members.last().packedSize += packed;
            } else {
                Member member;
                member.entry.name = name;
                member.entry.backslashSeparates = true;
                member.entry.type = (attributes & directoryAttribute) ? ORBackendEntry::Directory
                                                                      : ORBackendEntry::File;
                member.entry.size =
                    member.entry.type == ORBackendEntry::File ? original : qint64(0);
                member.entry.encrypted = flags & flagPassword;
                // FTIME: an MS-DOS date in the high half, its time in the low.
                const QDateTime stamp = dosTime(quint16(time >> 16), quint16(time & 0xffff));
                member.entry.hasModificationTime = stamp.isValid();
                member.entry.modificationSeconds = stamp.isValid() ? stamp.toSecsSinceEpoch() : 0;
                member.offset = part.offset;
                member.packedSize = packed;
                member.method = method;
                member.extra = quint64(m_parts.size()); // its parts, CRC and completeness
                m_members.append(member);
                m_parts.append({part});
                m_crcs.append(crc);
                m_complete.append(true);
            }
            // A member that goes on: complete only once its last part is read.
            m_complete.last() = !(flags & flagToNext);
            *continues = flags & flagToNext;
        }
        at = next;
    }
    return sawMain;
}

int ORAceBackend::nextEntry(ORBackendEntry *entry)
{
    const int code = ORMemberBackend::nextEntry(entry);
    m_pastDamage = code == End && m_damagedTail;
    return m_pastDamage ? int(ORArchiveError::DamagedData) : code;
}

std::unique_ptr<ORDecoder> ORAceBackend::decoderFor(const Member &member, ORInputBytes *,
                                                    int *error)
{
    const qsizetype index = qsizetype(member.extra);
    if (member.entry.encrypted) {
        *error = ORArchiveError::UnsupportedEncryption;
        return nullptr;
    }
    if (member.method != storedMethod) {
        *error = ORArchiveError::UnsupportedMethod;
        return nullptr;
    }
    if (!m_complete.at(index)) {
        *error = ORArchiveError::MissingVolume;
        return nullptr;
    }
    return std::make_unique<ORAceStoredDecoder>(m_parts.at(index), m_crcs.at(index));
}
