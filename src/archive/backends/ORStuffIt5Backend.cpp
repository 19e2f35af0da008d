#include "archive/backends/ORStuffIt5Backend.h"

#include "archive/ORArchiveError.h"
#include "archive/backends/codecs/ORChecksums.h"
#include "archive/backends/codecs/ORStuffItMethods.h"

#include <QtEndian>

namespace {

constexpr qint64 since1904 = -2082844800; // 1904-01-01 in Unix time
constexpr quint32 entryMagic = 0xa5a5a5a5;
constexpr int baseHeader = 48;
constexpr int maximumDepth = 64;
constexpr int maximumEntries = 1 << 20;
constexpr int flagEncrypted = 0x20;
constexpr int flagFolder = 0x40;

quint16 be16(const QByteArray &b, int at)
{
    return qFromBigEndian<quint16>(b.constData() + at);
}

quint32 be32(const QByteArray &b, int at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

} // namespace

ORStuffIt5Backend::ORStuffIt5Backend(const ORArchiveVolumes::Set &volumes)
    : ORMemberBackend(volumes)
{
}

bool ORStuffIt5Backend::recognises(const QByteArray &head)
{
    return head.startsWith("StuffIt (c)1997-") && head.size() >= 84 && head.mid(78, 2) == "\r\n" &&
           head.at(82) == 5;
}

std::unique_ptr<ORStuffIt5Backend> ORStuffIt5Backend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORStuffIt5Backend> backend(new ORStuffIt5Backend(volumes));
    if (!backend->openFile() || !backend->readDirectory())
        return nullptr;
    return backend;
}

bool ORStuffIt5Backend::readDirectory()
{
    const QByteArray head = readAt(0, 100);
    if (head.size() < 100 || !recognises(head))
        return false;
    m_encrypted = quint8(head.at(83)) & 0x80;
    return readFolder(be32(head, 94), be16(head, 92), QByteArray(), 0);
}

bool ORStuffIt5Backend::readFolder(qint64 offset, int count, const QByteArray &prefix, int depth)
{
    if (depth > maximumDepth)
        return false;
    int done = 0;
    while (done < count) {
        if (offset <= 0 || m_seen.contains(offset) || m_seen.size() > maximumEntries)
            return false;
        m_seen.insert(offset);
        QByteArray header = readAt(offset, baseHeader);
        if (header.size() < baseHeader || be32(header, 0) != entryMagic)
            return false;
        const int headerSize = be16(header, 6);
        const int nameLength = be16(header, 30);
        if (headerSize < baseHeader || nameLength + baseHeader > headerSize)
            return false;
        header = readAt(offset, headerSize);
        if (header.size() < headerSize)
            return false;
        // The header's CRC-16, taken with its own place as zeros.
        QByteArray checked = header;
        checked[32] = 0;
        checked[33] = 0;
        if (ORChecksums::crc16(checked) != be16(header, 32))
            return false;
        const int version = quint8(header.at(4));
        const int flags = quint8(header.at(9));
        const quint32 modified = be32(header, 14);
        const qint64 next = be32(header, 22);
        QByteArray name;
        ORBackendEntry entry;
        entry.hasModificationTime = modified != 0;
        entry.modificationSeconds = since1904 + qint64(modified);
        if (flags & flagFolder) {
            if (be32(header, 34) == 0xffffffffu) {
                // A marker of unknown meaning among the entries: not one of them.
                offset = next;
                continue;
            }
            name = macItemName(header.mid(baseHeader, nameLength));
            if (name.isEmpty())
                name = "_";
            Member folder;
            folder.entry = entry;
            folder.entry.name = prefix + name;
            folder.entry.type = ORBackendEntry::Directory;
            folder.entry.size = 0;
            m_members.append(folder);
            const int inside = be16(header, 46);
            if (inside > 0 &&
                !readFolder(be32(header, 34), inside, folder.entry.name + '/', depth + 1))
                return false;
        } else {
            const int passwordLength = quint8(header.at(47));
            if (baseHeader + passwordLength + nameLength > headerSize)
                return false;
            name = macItemName(header.mid(baseHeader + passwordLength, nameLength));
            if (name.isEmpty())
                name = "_";
            // The second header: flags (bit 0: a resource fork), type, creator, ..., then
            // the resource fork's lengths, CRC and method.
            const int secondSize = 32 + (version == 1 ? 4 : 0);
            QByteArray second = readAt(offset + headerSize, secondSize + 14);
            if (second.size() < secondSize)
                return false;
            const bool hasResource = be16(second, 0) & 1;
            if (hasResource && second.size() < secondSize + 14)
                return false;
            const qint64 dataStart = offset + headerSize + secondSize + (hasResource ? 14 : 0);
            qint64 resourcePacked = 0;
            entry.encrypted = m_encrypted || (flags & flagEncrypted);
            auto addFork = [&](const QByteArray &forkName, qint64 at, qint64 size, qint64 packed,
                               int method, quint16 crc) {
                Member member;
                member.entry = entry;
                member.entry.name = forkName;
                member.entry.size = size;
                member.offset = at;
                member.packedSize = packed;
                member.method = method;
                member.hasCrc16 = ORStuffItMethods::usesForkCrc(method);
                member.crc = crc;
                m_members.append(member);
            };
            const qint64 dataSize = be32(header, 34);
            const qint64 dataPacked = be32(header, 38);
            if (hasResource)
                resourcePacked = be32(second, secondSize + 4);
            if (dataStart + resourcePacked + dataPacked > fileSize())
                return false;
            // The data fork first, as the other Macintosh formats give it; the resource fork
            // is stored before it.
            addFork(prefix + name, dataStart + resourcePacked, dataSize, dataPacked,
                    quint8(header.at(46)), be16(header, 42));
            if (hasResource && be32(second, secondSize) > 0)
                addFork(prefix + name + ".rsrc", dataStart, be32(second, secondSize),
                        resourcePacked, quint8(second.at(secondSize + 12)),
                        be16(second, secondSize + 8));
        }
        ++done;
        if (done < count && next == 0)
            return false;
        offset = next;
    }
    return true;
}

std::unique_ptr<ORDecoder> ORStuffIt5Backend::decoderFor(const Member &member, ORInputBytes *input,
                                                         int *error)
{
    if (member.entry.encrypted) {
        *error = ORArchiveError::UnsupportedEncryption;
        return nullptr;
    }
    return ORStuffItMethods::decoder(member.method, input, member.entry.size, error);
}
