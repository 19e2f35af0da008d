#include "archive/backends/ORStuffItBackend.h"

#include "archive/ORArchiveError.h"
#include "archive/backends/ORMacBinaryBackend.h"
#include "archive/backends/codecs/ORChecksums.h"
#include "archive/backends/codecs/ORStuffItMethods.h"

#include <QByteArrayList>
#include <QtEndian>

namespace {

constexpr int archiveHeader = 22;
constexpr int entryHeader = 112;
constexpr int folderStart = 32;
constexpr int folderEnd = 33;
constexpr int encryptedBit = 0x10;
constexpr int maximumDepth = 64;
constexpr qint64 since1904 = -2082844800; // 1904-01-01 in Unix time

quint32 be32(const QByteArray &b, int at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

bool isClassicHeader(const QByteArray &head)
{
    static const QByteArrayList magics = {"SIT!", "ST46", "ST50", "ST60", "ST65",
                                          "STin", "STi2", "STi3", "STi4"};
    return head.size() >= archiveHeader && magics.contains(head.left(4)) &&
           head.mid(10, 4) == "rLau";
}

} // namespace

ORStuffItBackend::ORStuffItBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes)
{
}

std::unique_ptr<ORStuffItBackend> ORStuffItBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORStuffItBackend> backend(new ORStuffItBackend(volumes));
    if (!backend->openFile() || !backend->readHeaders(0, backend->fileSize()))
        return nullptr;
    return backend;
}

std::unique_ptr<ORStuffItBackend>
ORStuffItBackend::openInMacBinary(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORStuffItBackend> backend(new ORStuffItBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    const QByteArray head = backend->readAt(0, 128);
    if (!ORMacBinaryBackend::isHeader(head, backend->fileSize()) ||
        !ORMacBinaryBackend::holdsClassicArchive(head))
        return nullptr;
    const qint64 start = ORMacBinaryBackend::dataForkOffset(head);
    if (!backend->readHeaders(start, start + ORMacBinaryBackend::dataForkLength(head)))
        return nullptr;
    return backend;
}

bool ORStuffItBackend::readHeaders(qint64 start, qint64 last)
{
    const QByteArray head = readAt(start, archiveHeader);
    if (!isClassicHeader(head) || last > fileSize())
        return false;
    // The archive's own size, when it fits, ends it (whatever follows is not its own).
    const qint64 total = be32(head, 6);
    const qint64 end = total >= archiveHeader && start + total <= last ? start + total : last;
    QByteArrayList folders;
    qint64 at = start + archiveHeader;
    while (at + entryHeader <= end) {
        const QByteArray header = readAt(at, entryHeader);
        // The CRC-16 of the header's first 110 bytes.
        if (ORChecksums::crc16(header.left(110)) !=
            qFromBigEndian<quint16>(header.constData() + 110))
            return false;
        at += entryHeader;
        const int resourceMethod = quint8(header.at(0));
        const int dataMethod = quint8(header.at(1));
        QByteArray name = macItemName(header.mid(3, qMin(63, int(header.at(2)))));
        if (name.isEmpty())
            name = "_";
        const quint32 modified = be32(header, 80);
        if (resourceMethod == folderEnd || dataMethod == folderEnd) {
            if (folders.isEmpty())
                return false;
            folders.removeLast();
            continue;
        }
        const QByteArray prefix = folders.isEmpty() ? QByteArray() : folders.join('/') + '/';
        ORBackendEntry entry;
        entry.name = prefix + name;
        entry.hasModificationTime = modified != 0;
        entry.modificationSeconds = since1904 + qint64(modified);
        if (resourceMethod == folderStart || dataMethod == folderStart) {
            if (folders.size() >= maximumDepth)
                return false;
            folders.append(name);
            Member folder;
            folder.entry = entry;
            folder.entry.type = ORBackendEntry::Directory;
            folder.entry.size = 0;
            m_members.append(folder);
            continue;
        }
        const qint64 resourceSize = be32(header, 84);
        const qint64 dataSize = be32(header, 88);
        const qint64 resourcePacked = be32(header, 92);
        const qint64 dataPacked = be32(header, 96);
        if (at + resourcePacked + dataPacked > end)
            return false;
        // An archive with a method read elsewhere is not this reader's at all.
        for (const int method : {resourceMethod, dataMethod}) {
            if (!ORStuffItMethods::reads(method & 0x0f))
                return false;
        }
        auto addFork = [&](const QByteArray &forkName, qint64 offset, qint64 size, qint64 packed,
                           int method, quint16 crc) {
            Member member;
            member.entry = entry;
            member.entry.name = forkName;
            member.entry.size = size;
            member.entry.encrypted = method & encryptedBit;
            member.offset = offset;
            member.packedSize = packed;
            member.method = method & 0x0f;
            member.hasCrc16 = ORStuffItMethods::usesForkCrc(member.method);
            member.crc = crc;
            m_members.append(member);
        };
        // The data fork first, as the other Macintosh formats give it; the resource fork is
        // stored before it.
        addFork(entry.name, at + resourcePacked, dataSize, dataPacked, dataMethod,
                qFromBigEndian<quint16>(header.constData() + 102));
        if (resourceSize > 0)
            addFork(entry.name + ".rsrc", at, resourceSize, resourcePacked, resourceMethod,
                    qFromBigEndian<quint16>(header.constData() + 100));
        at += resourcePacked + dataPacked;
    }
    return !m_members.isEmpty();
}

std::unique_ptr<ORDecoder> ORStuffItBackend::decoderFor(const Member &member, ORInputBytes *input,
                                                        int *error)
{
    if (member.entry.encrypted) {
        *error = ORArchiveError::UnsupportedEncryption;
        return nullptr;
    }
    return ORStuffItMethods::decoder(member.method, input, member.entry.size, error);
}
