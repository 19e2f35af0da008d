#include "archive/backends/ORNitroBackend.h"

#include "archive/backends/codecs/ORChecksums.h"
#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/core/ORArchiveError.h"

#include <QtEndian>

namespace {

constexpr int headerSize = 0x200;
constexpr int headerCrcOffset = 0x15e;
constexpr int firstFolder = 0xf000;
constexpr int maximumFolders = 0x1000;
constexpr int maximumDepth = 64;
// The file system's tables are small: some thousands of names.
constexpr qint64 maximumTable = 16 << 20;

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

ORNitroBackend::ORNitroBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

std::unique_ptr<ORNitroBackend> ORNitroBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORNitroBackend> backend(new ORNitroBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    const QByteArray header = backend->readAt(0, headerSize);
    if (header.size() < headerSize ||
        ORChecksums::crc16(0xffff, header.constData(), headerCrcOffset) !=
            le16(header.constData() + headerCrcOffset))
        return nullptr;
    if (!backend->readFileSystem(header))
        return nullptr;
    return backend;
}

bool ORNitroBackend::readFileSystem(const QByteArray &header)
{
    const qint64 namesAt = le32(header.constData() + 0x40);
    const qint64 namesSize = le32(header.constData() + 0x44);
    const qint64 locationsAt = le32(header.constData() + 0x48);
    const qint64 locationsSize = le32(header.constData() + 0x4c);
    if (namesSize < 8 || namesSize > maximumTable || locationsSize > maximumTable ||
        namesAt + namesSize > fileSize() || locationsAt + locationsSize > fileSize())
        return false;
    m_names = readAt(namesAt, namesSize);
    m_locations = readAt(locationsAt, locationsSize);
    if (m_names.size() != namesSize || m_locations.size() != locationsSize)
        return false;
    // The root's entry holds the number of folders where the others hold their parent.
    const int folders = le16(m_names.constData() + 6);
    if (folders == 0 || folders > maximumFolders || qint64(folders) * 8 > namesSize)
        return false;
    return readFolder(firstFolder, QByteArray(), 0);
}

bool ORNitroBackend::readFolder(int folder, const QByteArray &path, int depth)
{
    const int index = folder - firstFolder;
    const int folders = le16(m_names.constData() + 6);
    if (index < 0 || index >= folders || depth > maximumDepth || m_visited.contains(folder))
        return false;
    m_visited.insert(folder);
    const char *entry = m_names.constData() + index * 8;
    qint64 at = le32(entry);
    int fileId = le16(entry + 4);
    for (;;) {
        if (at >= m_names.size())
            return false;
        const int kind = quint8(m_names.at(at++));
        if (kind == 0x00)
            return true;
        if (kind == 0x80)
            return false;
        const int length = kind & 0x7f;
        const bool isFolder = kind & 0x80;
        if (at + length + (isFolder ? 2 : 0) > m_names.size())
            return false;
        const QByteArray name = m_names.mid(at, length);
        at += length;
        if (name.contains('/') || name.contains('\0') || name == "." || name == "..")
            return false;
        Member member;
        member.entry.name = path + name;
        if (isFolder) {
            const int child = le16(m_names.constData() + at);
            at += 2;
            member.entry.type = ORBackendEntry::Directory;
            member.entry.permissions = 0755;
            member.entry.size = 0;
            m_members.append(member);
            if (!readFolder(child, member.entry.name + '/', depth + 1))
                return false;
            continue;
        }
        if (qint64(fileId) * 8 + 8 > m_locations.size())
            return false;
        const qint64 start = le32(m_locations.constData() + fileId * 8);
        const qint64 end = le32(m_locations.constData() + fileId * 8 + 4);
        ++fileId;
        if (end < start || end > fileSize())
            return false;
        member.offset = start;
        member.packedSize = end - start;
        member.entry.size = end - start;
        m_members.append(member);
    }
}

std::unique_ptr<ORDecoder> ORNitroBackend::decoderFor(const Member &, ORInputBytes *input, int *)
{
    return std::make_unique<ORStoredDecoder>(input);
}
