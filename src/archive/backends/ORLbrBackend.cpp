#include "archive/backends/ORLbrBackend.h"

#include "archive/ORArchiveError.h"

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

} // namespace

ORLbrBackend::ORLbrBackend(const ORArchiveVolumes::Set &volumes)
    : m_volumes(volumes), m_file(volumes.first)
{
}

std::unique_ptr<ORLbrBackend> ORLbrBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORLbrBackend> backend(new ORLbrBackend(volumes));
    if (!backend->m_file.open(QIODevice::ReadOnly) || !backend->readDirectory())
        return nullptr;
    return backend;
}

bool ORLbrBackend::readDirectory()
{
    const qint64 size = m_file.size();
    const QByteArray first = m_file.read(entrySize);
    // The first entry describes the directory itself: active, a blank name, at sector 0.
    if (first.size() != entrySize || quint8(first.at(0)) != active ||
        first.mid(1, 11) != QByteArray(11, ' ') || le16(first.constData() + 12) != 0)
        return false;
    const qint64 directorySectors = le16(first.constData() + 14);
    if (directorySectors == 0 || directorySectors * sectorSize > size)
        return false;
    m_file.seek(0);
    const QByteArray directory = m_file.read(directorySectors * sectorSize);
    if (directory.size() != directorySectors * sectorSize)
        return false;

    for (qint64 at = entrySize; at + entrySize <= directory.size(); at += entrySize) {
        const char *e = directory.constData() + at;
        if (quint8(e[0]) != active)
            continue; // deleted (0xFE) or unused (0xFF)
        Member member;
        member.entry.name = memberName(e);
        const qint64 index = le16(e + 12);
        member.sectors = le16(e + 14);
        member.crc = le16(e + 16);
        const int pad = quint8(e[26]);
        if (member.entry.name.isEmpty() || pad >= sectorSize || index < directorySectors ||
            (member.sectors == 0 && pad != 0))
            return false;
        member.offset = index * sectorSize;
        member.entry.size = member.sectors * sectorSize - pad;
        // The last member may lack the padding of its last sector.
        if (member.offset + member.entry.size > size)
            return false;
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
        m_members.append(member);
    }
    return true;
}

int ORLbrBackend::rewind()
{
    m_index = -1;
    m_delivered = false;
    m_fatal = false;
    return ORArchiveError::NoError;
}

int ORLbrBackend::nextEntry(ORBackendEntry *entry)
{
    ++m_index;
    m_delivered = false;
    if (m_index >= m_members.size())
        return End;
    *entry = m_members.at(m_index).entry;
    return ORArchiveError::NoError;
}

int ORLbrBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_index < 0 || m_index >= m_members.size() || m_delivered)
        return End;
    m_delivered = true;
    const Member &member = m_members.at(m_index);
    if (member.entry.size <= 0)
        return End;
    // A member is at most 65535 sectors (8 MB): read whole, so that its CRC is checked
    // before any of it is written.
    if (!m_file.seek(member.offset))
        return ORArchiveError::OpenFailed;
    m_buffer = m_file.read(member.sectors * sectorSize);
    if (m_buffer.size() < member.entry.size)
        return ORArchiveError::DamagedData;
    // The CRC covers whole sectors; a last member cut at its data is checked as if padded.
    if (member.crc != 0 &&
        crc16(m_buffer.leftJustified(member.sectors * sectorSize, '\0', true)) != member.crc &&
        crc16(m_buffer.leftJustified(member.sectors * sectorSize, '\x1a', true)) != member.crc)
        return ORArchiveError::DamagedData;
    *data = m_buffer.constData();
    *size = size_t(member.entry.size);
    *offset = 0;
    return ORArchiveError::NoError;
}

qint64 ORLbrBackend::bytesConsumed() const
{
    if (m_index < 0)
        return 0;
    if (m_index >= m_members.size())
        return m_file.size();
    return qMin(m_file.size(), m_members.at(m_index).offset);
}
