#include "archive/backends/ORMemberBackend.h"

#include "archive/backends/codecs/ORChecksums.h"
#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/core/ORArchiveError.h"
#include "archive/names/ORArchiveNames.h"

ORMemberBackend::ORMemberBackend(const ORArchiveVolumes::Set &volumes)
    : m_volumes(volumes), m_file(volumes.first)
{
}

bool ORMemberBackend::openFile()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_size = m_file.size();
    return true;
}

QByteArray ORMemberBackend::readAt(qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0 || offset >= m_size || !m_file.seek(offset))
        return QByteArray();
    return m_file.read(qMin(length, m_size - offset));
}

QDateTime ORMemberBackend::dosTime(quint16 date, quint16 time)
{
    return QDateTime(QDate(1980 + (date >> 9), (date >> 5) & 15, date & 31),
                     QTime(time >> 11, (time >> 5) & 63, (time & 31) * 2));
}

QByteArray ORMemberBackend::macItemName(QByteArray name)
{
    name.replace('/', '_');
    name.replace('\0', '_');
    if (name == "." || name == "..")
        return QByteArray();
    return name;
}

void ORMemberBackend::addStored(const QByteArray &name, qint64 offset, qint64 length, bool hasTime,
                                qint64 time)
{
    Member member;
    member.entry.name = name;
    member.entry.size = length;
    member.entry.hasModificationTime = hasTime;
    member.entry.modificationSeconds = time;
    member.offset = offset;
    member.packedSize = length;
    member.stored = true;
    m_members.append(member);
}

void ORMemberBackend::addCompressedFile(qint64 offset, qint64 size)
{
    Member member;
    member.entry.name = ORArchiveNames::decompressedName(m_volumes.first).toUtf8();
    member.entry.nameIsUnicode = true;
    member.entry.size = size;
    member.offset = offset;
    member.packedSize = m_size - offset;
    m_members.append(member);
}

std::unique_ptr<ORDecoder> ORMemberBackend::decoderFor(const Member &, ORInputBytes *, int *error)
{
    *error = ORArchiveError::UnsupportedMethod;
    return nullptr;
}

int ORMemberBackend::rewind()
{
    m_index = -1;
    m_input.reset();
    m_decoder.reset();
    m_fatal = false;
    return ORArchiveError::NoError;
}

int ORMemberBackend::nextEntry(ORBackendEntry *entry)
{
    ++m_index;
    m_input.reset();
    m_decoder.reset();
    m_started = false;
    m_finished = false;
    m_done = 0;
    m_crc = 0;
    if (m_index >= m_members.size())
        return End;
    *entry = m_members.at(m_index).entry;
    return ORArchiveError::NoError;
}

int ORMemberBackend::startMember()
{
    const Member &member = m_members.at(m_index);
    m_started = true;
    m_input = std::make_unique<ORInputBytes>(&m_file, member.offset, member.packedSize);
    int error = ORArchiveError::UnsupportedMethod;
    if (member.stored)
        m_decoder = std::make_unique<ORStoredDecoder>(m_input.get());
    else
        m_decoder = decoderFor(member, m_input.get(), &error);
    if (!m_decoder) {
        m_finished = true;
        return error;
    }
    return ORArchiveError::NoError;
}

int ORMemberBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    *offset = m_done;
    if (m_index < 0 || m_index >= m_members.size() || m_finished)
        return End;
    const Member &member = m_members.at(m_index);
    if (member.entry.type != ORBackendEntry::File)
        return End;
    if (!m_started) {
        if (const int error = startMember())
            return error;
    }
    m_block.clear();
    const int code = m_decoder->decode(&m_block);
    const qint64 expected = member.entry.size;
    if (code != ORArchiveError::NoError && code != ORDecoder::End) {
        m_finished = true;
        return m_input->failed() ? int(ORArchiveError::OpenFailed) : code;
    }
    if (expected >= 0 && m_done + m_block.size() > expected) {
        // More data than the header promised: the member is damaged.
        m_finished = true;
        return ORArchiveError::DamagedData;
    }
    if (member.hasCrc16)
        m_crc = ORChecksums::crc16(m_crc, m_block.constData(), m_block.size());
    m_done += m_block.size();
    if (code == ORDecoder::End) {
        m_finished = true;
        if ((expected >= 0 && m_done != expected) || (member.hasCrc16 && m_crc != member.crc))
            return m_input->failed() ? int(ORArchiveError::OpenFailed)
                                     : int(ORArchiveError::DamagedData);
        if (m_block.isEmpty())
            return End;
    }
    *data = m_block.constData();
    *size = size_t(m_block.size());
    return ORArchiveError::NoError;
}

qint64 ORMemberBackend::bytesConsumed() const
{
    if (m_index < 0)
        return 0;
    if (m_index >= m_members.size())
        return m_size;
    const Member &member = m_members.at(m_index);
    return qMin(m_size, member.offset + (m_input ? m_input->consumed() : 0));
}
