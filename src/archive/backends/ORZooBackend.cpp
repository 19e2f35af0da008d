#include "archive/backends/ORZooBackend.h"

#include "archive/backends/codecs/ORLzhDecoder.h"
#include "archive/backends/codecs/ORLzwDecoder.h"
#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/core/ORArchiveError.h"

#include <QDateTime>
#include <QSet>
#include <QtEndian>

namespace {

constexpr quint32 zooTag = 0xfdc4a7dc;
constexpr int archiveHeaderSize = 34;
constexpr int entrySize = 56; // a 2.x entry's fixed part; 1.x entries have 51 bytes of it
constexpr int maximumEntries = 65536;

enum Method { Stored = 0, Lzw = 1, Lzh = 2 };

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

// A zero-terminated field, up to its end.
QByteArray field(const char *p, int length)
{
    return QByteArray(p, int(qstrnlen(p, size_t(length))));
}

} // namespace

ORZooBackend::ORZooBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

std::unique_ptr<ORZooBackend> ORZooBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORZooBackend> backend(new ORZooBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    const QByteArray header = backend->readAt(0, archiveHeaderSize);
    if (header.size() < archiveHeaderSize || le32(header.constData() + 20) != zooTag)
        return nullptr;
    const qint64 start = le32(header.constData() + 24);
    // The header repeats the first entry's offset negated (as a 32-bit value), as a check;
    // negated without a sign, so that an offset of 2 GiB is no overflow.
    if (le32(header.constData() + 28) != 0u - quint32(start) || start < archiveHeaderSize)
        return nullptr;
    if (!backend->readDirectory(start))
        return nullptr;
    return backend;
}

bool ORZooBackend::readDirectory(qint64 start)
{
    QSet<qint64> seen;
    qint64 at = start;
    for (int count = 0; count < maximumEntries; ++count) {
        if (seen.contains(at))
            return false; // a chain that loops
        seen.insert(at);
        const QByteArray e = readAt(at, entrySize);
        if (e.size() < 51 || le32(e.constData()) != zooTag)
            return false;
        const qint64 next = le32(e.constData() + 6);
        // The chain ends with an entry that points nowhere.
        if (next == 0)
            return true;
        const int type = quint8(e.at(4));
        Member member;
        member.method = quint8(e.at(5));
        member.offset = le32(e.constData() + 10);
        member.crc = le16(e.constData() + 18);
        member.hasCrc16 = true;
        member.entry.size = le32(e.constData() + 20);
        member.packedSize = le32(e.constData() + 24);
        const bool deleted = e.at(30) != 0;
        QByteArray name = field(e.constData() + 38, 13);
        QByteArray folder;
        if (type == 2 && e.size() >= entrySize) {
            const int variable = le16(e.constData() + 51);
            const QByteArray extra = readAt(at + entrySize, variable);
            if (extra.size() >= 2 && variable >= 2) {
                const int nameLength = quint8(extra.at(0));
                const int folderLength = quint8(extra.at(1));
                if (2 + nameLength + folderLength <= extra.size()) {
                    if (nameLength > 0)
                        name = field(extra.constData() + 2, nameLength);
                    folder = field(extra.constData() + 2 + nameLength, folderLength);
                }
            }
        }
        if (name.isEmpty() || member.offset + member.packedSize > fileSize())
            return false;
        member.entry.name = folder.isEmpty() ? name : folder + '/' + name;
        const quint16 date = le16(e.constData() + 14);
        const quint16 time = le16(e.constData() + 16);
        const QDateTime stamp = dosTime(date, time);
        if (stamp.isValid()) {
            member.entry.hasModificationTime = true;
            member.entry.modificationSeconds = stamp.toSecsSinceEpoch();
        }
        if (!deleted)
            m_members.append(member);
        if (next <= 0 || next >= fileSize())
            return false;
        at = next;
    }
    return false;
}

std::unique_ptr<ORDecoder> ORZooBackend::decoderFor(const Member &member, ORInputBytes *input,
                                                    int *error)
{
    switch (member.method) {
    case Stored:
        return std::make_unique<ORStoredDecoder>(input);
    case Lzw: {
        ORLzwDecoder::Options options;
        options.order = ORBitInput::LowFirst;
        options.minimumBits = 9;
        options.maximumBits = 13;
        options.clearCode = 256;
        options.endCode = 257;
        options.firstCode = 258;
        return std::make_unique<ORLzwDecoder>(input, options);
    }
    case Lzh:
        return std::make_unique<ORLzhDecoder>(input, 13, member.entry.size);
    default:
        *error = ORArchiveError::UnsupportedMethod;
        return nullptr;
    }
}
