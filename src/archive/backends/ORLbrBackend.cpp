#include "archive/backends/ORLbrBackend.h"

#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/core/ORArchiveError.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <QtEndian>

namespace {

constexpr qint64 sectorSize = 128;
constexpr int entrySize = 32;
constexpr quint8 active = 0x00;

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

// CRC-16 as LU stores it (polynomial 0x1021, starting at 0, as XMODEM's).
quint16 crc16(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char c : data) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// "NAME    " + "EXT" without the padding and CP/M's attribute bits; empty when a
// character is not printable.
QByteArray memberName(const char *entry)
{
    auto field = [](const char *p, int length) {
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text += char(p[i] & 0x7f);
        return text.trimmed();
    };
    const QByteArray name = field(entry + 1, 8);
    const QByteArray extension = field(entry + 9, 3);
    const QByteArray full = extension.isEmpty() ? name : name + '.' + extension;
    for (const char c : full) {
        if (quint8(c) < 0x20 || c == 0x7f || c == '/')
            return QByteArray();
    }
    return full;
}

// True when the name says the member was squeezed (".?Q?") or crunched (".?Z?") and its
// header agrees.
bool isPacked(const QByteArray &name, const ORCpmPacked::Header &header)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0 || name.size() - dot < 3)
        return false;
    const char middle = char(name.at(dot + 2) & ~0x20);
    return (middle == 'Q' && header.kind == ORCpmPacked::Squeezed) ||
           (middle == 'Z' && header.kind == ORCpmPacked::Crunched);
}

} // namespace

ORLbrBackend::ORLbrBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

std::unique_ptr<ORLbrBackend> ORLbrBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORLbrBackend> backend(new ORLbrBackend(volumes));
    if (!backend->openFile() || !backend->readDirectory())
        return nullptr;
    return backend;
}

bool ORLbrBackend::readDirectory()
{
    const qint64 size = fileSize();
    const QByteArray first = readAt(0, entrySize);
    // The first entry describes the directory itself: active, a blank name, at sector 0.
    if (first.size() != entrySize || quint8(first.at(0)) != active ||
        first.mid(1, 11) != QByteArray(11, ' ') || le16(first.constData() + 12) != 0)
        return false;
    const qint64 directorySectors = le16(first.constData() + 14);
    if (directorySectors == 0 || directorySectors * sectorSize > size)
        return false;
    const QByteArray directory = readAt(0, directorySectors * sectorSize);
    if (directory.size() != directorySectors * sectorSize)
        return false;

    for (qint64 at = entrySize; at + entrySize <= directory.size(); at += entrySize) {
        const char *e = directory.constData() + at;
        if (quint8(e[0]) != active)
            continue; // deleted (0xFE) or unused (0xFF)
        Member member;
        member.entry.name = memberName(e);
        const qint64 index = le16(e + 12);
        const qint64 sectors = le16(e + 14);
        member.crc = le16(e + 16);
        const int pad = quint8(e[26]);
        if (member.entry.name.isEmpty() || pad >= sectorSize || index < directorySectors ||
            (sectors == 0 && pad != 0))
            return false;
        member.offset = index * sectorSize;
        member.extra = quint64(sectors);
        member.entry.size = sectors * sectorSize - pad;
        // The last member may lack the padding of its last sector.
        if (member.offset + member.entry.size > size)
            return false;
        member.packedSize = qMin(sectors * sectorSize, size - member.offset);
        const quint16 days = le16(e + 20); // since 31 December 1977
        if (days != 0) {
            const quint16 time = le16(e + 24); // hours, minutes, seconds / 2
            const QDateTime stamp(
                QDate(1977, 12, 31).addDays(days),
                QTime((time >> 11) % 24, ((time >> 5) & 63) % 60, qMin(59, (time & 31) * 2)),
                QTimeZone::utc());
            member.entry.hasModificationTime = stamp.isValid();
            member.entry.modificationSeconds = stamp.toSecsSinceEpoch();
        }
        ORCpmPacked::Header header = ORCpmPacked::readHeader(
            readAt(member.offset, qMin<qint64>(member.entry.size, ORCpmPacked::headerBytes)));
        if (isPacked(member.entry.name, header)) {
            member.entry.name = header.name;
            member.entry.size = -1; // known once decoded
        } else {
            header = ORCpmPacked::Header();
        }
        member.method = int(m_packed.size());
        m_packed.append(header);
        m_members.append(member);
    }
    return true;
}

std::unique_ptr<ORDecoder> ORLbrBackend::decoderFor(const Member &member, ORInputBytes *input,
                                                    int *error)
{
    // A member is at most 65535 sectors (8 MB): read whole, so that its CRC is checked
    // before any of it is written.
    const qint64 sectors = qint64(member.extra);
    QByteArray stored(member.packedSize, '\0');
    if (input->read(stored.data(), stored.size()) != stored.size()) {
        *error = ORArchiveError::DamagedData;
        return nullptr;
    }
    // The CRC covers whole sectors; a last member cut at its data is checked as if padded.
    if (member.crc != 0 &&
        crc16(stored.leftJustified(sectors * sectorSize, '\0', true)) != member.crc &&
        crc16(stored.leftJustified(sectors * sectorSize, '\x1a', true)) != member.crc) {
        *error = ORArchiveError::DamagedData;
        return nullptr;
    }
    const ORCpmPacked::Header &header = m_packed.at(member.method);
    if (header.kind == ORCpmPacked::None) {
        m_member = std::make_unique<ORInputBytes>(stored.left(member.entry.size));
        return std::make_unique<ORStoredDecoder>(m_member.get());
    }
    m_member = std::make_unique<ORInputBytes>(stored.mid(header.dataStart));
    return ORCpmPacked::decoder(header, m_member.get(), error);
}
