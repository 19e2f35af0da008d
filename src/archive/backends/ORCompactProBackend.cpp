#include "archive/backends/ORCompactProBackend.h"

#include "archive/ORArchiveError.h"
#include "archive/backends/codecs/ORCompactProDecoder.h"

#include <QtEndian>
#include <zlib.h>

namespace {

constexpr qint64 since1904 = -2082844800; // 1904-01-01 in Unix time
constexpr int maximumDepth = 64;
constexpr qint64 maximumDirectory = 16 * 1024 * 1024;

// The member's method: which fork of which file, and how it is stored.
constexpr int lzhMethod = 1;
constexpr int encryptedMethod = 2;

quint32 be32(const char *p)
{
    return qFromBigEndian<quint32>(p);
}

} // namespace

ORCompactProBackend::ORCompactProBackend(const ORArchiveVolumes::Set &volumes)
    : ORMemberBackend(volumes)
{
}

std::unique_ptr<ORCompactProBackend> ORCompactProBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORCompactProBackend> backend(new ORCompactProBackend(volumes));
    if (!backend->openFile() || !backend->readDirectory())
        return nullptr;
    return backend;
}

bool ORCompactProBackend::readDirectory()
{
    // 0x01, the volume number, a magic number of the volume set, and where the directory
    // begins (after the data of the files).
    const QByteArray head = readAt(0, 8);
    if (head.size() < 8 || head.at(0) != 1 || head.at(1) == 0)
        return false;
    m_volume = quint8(head.at(1));
    const qint64 start = be32(head.constData() + 4);
    if (start < 8 || start >= fileSize() || fileSize() - start > maximumDirectory)
        return false;
    const QByteArray directory = readAt(start, fileSize() - start);
    // The directory's CRC-32, the number of entries in all, and a comment.
    if (directory.size() < 7)
        return false;
    const int count = qFromBigEndian<quint16>(directory.constData() + 4);
    qsizetype at = 7 + quint8(directory.at(6));
    if (count == 0 || at > directory.size())
        return false;
    return readEntries(directory, &at, count, QByteArray(), 0) && !m_members.isEmpty();
}

bool ORCompactProBackend::readEntries(const QByteArray &directory, qsizetype *at, int count,
                                      const QByteArray &prefix, int depth)
{
    if (depth > maximumDepth)
        return false;
    const char *d = directory.constData();
    int done = 0;
    while (done < count) {
        if (*at >= directory.size())
            return false;
        const int flags = quint8(d[*at]);
        const int nameLength = flags & 0x7f;
        if (*at + 1 + nameLength > directory.size())
            return false;
        QByteArray name = macItemName(directory.mid(*at + 1, nameLength));
        if (name.isEmpty())
            name = "_";
        const QByteArray path = prefix + name;
        *at += 1 + nameLength;
        if (flags & 0x80) {
            // A folder: the number of items below it, its subfolders' included.
            if (*at + 2 > directory.size())
                return false;
            const int inside = qFromBigEndian<quint16>(d + *at);
            *at += 2;
            if (done + 1 + inside > count)
                return false;
            Member folder;
            folder.entry.name = path;
            folder.entry.type = ORBackendEntry::Directory;
            folder.entry.size = 0;
            m_members.append(folder);
            if (!readEntries(directory, at, inside, path + '/', depth + 1))
                return false;
            done += 1 + inside;
            continue;
        }
        // A file: volume, offset of its data, type, creator, dates, Finder flags, CRC,
        // flags, and the forks' lengths.
        if (*at + 45 > directory.size())
            return false;
        const char *f = d + *at;
        *at += 45;
        const qint64 offset = be32(f + 1);
        const quint32 modified = be32(f + 17);
        const int fileFlags = qFromBigEndian<quint16>(f + 27);
        const qint64 resourceSize = be32(f + 29);
        const qint64 dataSize = be32(f + 33);
        const qint64 resourcePacked = be32(f + 37);
        const qint64 dataPacked = be32(f + 41);
        if (offset + resourcePacked + dataPacked > fileSize())
            return false;
        File file;
        file.crc = be32(f + 23);
        file.dataMember = int(m_members.size());
        auto addFork = [&](const QByteArray &forkName, qint64 forkOffset, qint64 size,
                           qint64 packed, bool lzh) {
            Member member;
            member.entry.name = forkName;
            member.entry.size = size;
            member.entry.hasModificationTime = modified != 0;
            member.entry.modificationSeconds = since1904 + qint64(modified);
            member.entry.encrypted = fileFlags & 1;
            member.offset = forkOffset;
            member.packedSize = packed;
            member.method = (fileFlags & 1) ? encryptedMethod : lzh ? lzhMethod : 0;
            member.extra = quint64(m_files.size());
            m_members.append(member);
        };
        // The data fork first, as the other Macintosh formats give it; the resource fork is
        // stored before it.
        addFork(path, offset + resourcePacked, dataSize, dataPacked, fileFlags & 4);
        if (resourceSize > 0) {
            file.resourceMember = int(m_members.size());
            addFork(path + ".rsrc", offset, resourceSize, resourcePacked, fileFlags & 2);
        }
        m_files.append(file);
        ++done;
    }
    return true;
}

std::unique_ptr<ORDecoder> ORCompactProBackend::decoderFor(const Member &member,
                                                           ORInputBytes *input, int *error)
{
    if (member.method == encryptedMethod) {
        *error = ORArchiveError::UnsupportedEncryption;
        return nullptr;
    }
    return std::make_unique<ORCompactProDecoder>(input, member.method == lzhMethod,
                                                 member.entry.size);
}

bool ORCompactProBackend::crcOf(int index, quint32 *crc)
{
    const Member &member = m_members.at(index);
    ORInputBytes input(&file(), member.offset, member.packedSize);
    int error = ORArchiveError::NoError;
    std::unique_ptr<ORDecoder> decoder = decoderFor(member, &input, &error);
    if (!decoder)
        return false;
    quint32 value = quint32(crc32(0, nullptr, 0));
    for (;;) {
        QByteArray block;
        const int code = decoder->decode(&block);
        value = quint32(
            crc32(value, reinterpret_cast<const Bytef *>(block.constData()), uInt(block.size())));
        if (code == ORDecoder::End)
            break;
        if (code != ORArchiveError::NoError)
            return false;
    }
    *crc = value;
    return true;
}

int ORCompactProBackend::rewind()
{
    m_current = -1;
    m_checked = false;
    return ORMemberBackend::rewind();
}

int ORCompactProBackend::nextEntry(ORBackendEntry *entry)
{
    const int code = ORMemberBackend::nextEntry(entry);
    ++m_current;
    m_crc = quint32(crc32(0, nullptr, 0));
    m_checked = false;
    return code;
}

int ORCompactProBackend::finishFork(int code)
{
    m_checked = true;
    const Member &member = m_members.at(m_current);
    if (member.entry.type != ORBackendEntry::File)
        return code;
    File &file = m_files[int(member.extra)];
    if (!file.checked) {
        // The stored CRC covers the resource fork and then the data fork.
        const bool isData = m_current == file.dataMember;
        const int other = isData ? file.resourceMember : file.dataMember;
        quint32 otherCrc = quint32(crc32(0, nullptr, 0));
        if (other >= 0 && !crcOf(other, &otherCrc))
            return ORArchiveError::DamagedData;
        const quint32 resource = isData ? otherCrc : m_crc;
        const quint32 data = isData ? m_crc : otherCrc;
        const qint64 dataSize = m_members.at(file.dataMember).entry.size;
        const quint32 whole = quint32(crc32_combine(resource, data, z_off_t(dataSize)));
        file.checked = true;
        file.damaged = (whole ^ 0xffffffffu) != file.crc;
    }
    return file.damaged ? int(ORArchiveError::DamagedData) : code;
}

int ORCompactProBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_checked)
        return End;
    // The other fork of a file already found damaged is not written either.
    const Member &member = m_members.at(m_current);
    if (member.entry.type == ORBackendEntry::File && m_files.at(int(member.extra)).damaged) {
        m_checked = true;
        return ORArchiveError::DamagedData;
    }
    const int code = ORMemberBackend::readBlock(data, size, offset);
    if (code == ORArchiveError::NoError) {
        m_crc = quint32(crc32(m_crc, reinterpret_cast<const Bytef *>(*data), uInt(*size)));
        return code;
    }
    if (code != End)
        return code;
    return finishFork(code);
}
