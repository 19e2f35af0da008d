#include "archive/backends/ORArcBackend.h"

#include "archive/backends/codecs/ORLzwDecoder.h"
#include "archive/backends/codecs/ORRle90Decoder.h"
#include "archive/backends/codecs/ORSqueezeDecoder.h"
#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/core/ORArchiveError.h"

#include <QDateTime>
#include <QtEndian>

namespace {

constexpr int headerSize = 29;
constexpr int oldHeaderSize = 25; // method 1 has no original size
constexpr int sparkExtra = 12;    // load and exec addresses, attributes
constexpr int sparkBit = 0x80;
constexpr int maximumDepth = 32;
constexpr int maximumMembers = 65536;
constexpr quint32 sparkArchiveType = 0xddc;
constexpr qint64 riscOsEpoch = -2208988800; // 1900-01-01 in Unix time

enum Method {
    OldStored = 1,
    Stored = 2,
    Packed = 3,
    Squeezed = 4,
    Crunched = 8,
    Squashed = 9,
    Crushed = 10,
    Distilled = 11,
    Compressed = 0x7f, // Spark's 0xff
};

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

std::unique_ptr<ORDecoder> lzw(ORInputBytes *input, int bits)
{
    ORLzwDecoder::Options options;
    options.order = ORBitInput::LowFirst;
    options.maximumBits = bits;
    options.clearCode = 256;
    options.firstCode = 257;
    options.groupedCodes = true;
    return std::make_unique<ORLzwDecoder>(input, options);
}

} // namespace

ORArcBackend::ORArcBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

std::unique_ptr<ORArcBackend> ORArcBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORArcBackend> backend(new ORArcBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    const qint64 end = backend->readHeaders(0, backend->fileSize(), QByteArray(), 0);
    if (end < 0 || backend->m_members.isEmpty())
        return nullptr;
    // PAK's extended records (remarks, folders) follow the end of the archive.
    const QByteArray after = backend->readAt(end, 1);
    if (after.size() == 1 && quint8(after.at(0)) == 0xfe)
        backend->m_pakOnly = true;
    if (!backend->m_spark && !backend->m_pakOnly)
        return nullptr;
    return backend;
}

qint64 ORArcBackend::readHeaders(qint64 at, qint64 end, const QByteArray &folder, int depth)
{
    if (depth > maximumDepth)
        return -1;
    while (at < end) {
        const QByteArray h = readAt(at, headerSize + sparkExtra);
        if (h.size() < 2 || h.at(0) != '\x1a')
            return -1;
        const int raw = quint8(h.at(1));
        const bool spark = raw & sparkBit;
        const int method = raw & ~sparkBit;
        if (method == 0)
            return at + 2; // the end of this archive (or folder)
        const int size =
            (method == OldStored ? oldHeaderSize : headerSize) + (spark ? sparkExtra : 0);
        if (h.size() < size || m_members.size() >= maximumMembers)
            return -1;
        m_spark = m_spark || spark;
        if (method == Crushed || method == Distilled)
            m_pakOnly = true;
        QByteArray name(h.constData() + 2, int(qstrnlen(h.constData() + 2, 13)));
        if (name.isEmpty())
            return -1;
        for (char &c : name) {
            if (quint8(c) < 0x20)
                return -1;
            // RISC OS writes "name/ext" for name.ext.
            if (spark && c == '/')
                c = '.';
        }
        Member member;
        member.method = method;
        member.packedSize = le32(h.constData() + 15);
        member.crc = le16(h.constData() + 23);
        member.hasCrc16 = true;
        member.entry.size =
            method == OldStored ? member.packedSize : qint64(le32(h.constData() + 25));
        member.offset = at + size;
        member.entry.name = folder + name;
        if (member.offset + member.packedSize > end)
            return -1;
        const quint16 date = le16(h.constData() + 19);
        const quint16 time = le16(h.constData() + 21);
        QDateTime stamp = dosTime(date, time);
        bool folderEntry = false;
        if (spark) {
            const int extra = size - sparkExtra;
            const quint32 load = le32(h.constData() + extra);
            const quint32 exec = le32(h.constData() + extra + 4);
            if ((load >> 20) == 0xfff) {
                // A typed file: its date in centiseconds since 1900 fills the addresses.
                const qint64 centiseconds = (qint64(load & 0xff) << 32) | exec;
                stamp = QDateTime::fromSecsSinceEpoch(riscOsEpoch + centiseconds / 100);
                folderEntry = ((load >> 8) & 0xfff) == sparkArchiveType && method == Stored;
            }
        }
        if (stamp.isValid()) {
            member.entry.hasModificationTime = true;
            member.entry.modificationSeconds = stamp.toSecsSinceEpoch();
        }
        if (folderEntry) {
            // A folder: an archive of its own inside this one.
            member.entry.type = ORBackendEntry::Directory;
            member.entry.permissions = 0755;
            member.entry.size = 0;
            member.hasCrc16 = false;
            m_members.append(member);
            if (readHeaders(member.offset, member.offset + member.packedSize, name + '/',
                            depth + 1) < 0)
                return -1;
        } else {
            m_members.append(member);
        }
        at = member.offset + member.packedSize;
    }
    return at;
}

std::unique_ptr<ORDecoder> ORArcBackend::decoderFor(const Member &member, ORInputBytes *input,
                                                    int *error)
{
    switch (member.method) {
    case OldStored:
    case Stored:
        return std::make_unique<ORStoredDecoder>(input);
    case Packed:
        return std::make_unique<ORRle90Decoder>(std::make_unique<ORStoredDecoder>(input));
    case Squeezed:
        return std::make_unique<ORRle90Decoder>(std::make_unique<ORSqueezeDecoder>(input));
    case Squashed:
        return lzw(input, 13);
    case Crunched:
    case Compressed: {
        // The widest code comes first, in a byte of its own.
        const int bits = input->byte();
        if (bits < 9 || bits > 16) {
            *error = ORArchiveError::DamagedData;
            return nullptr;
        }
        if (member.method == Compressed)
            return lzw(input, bits);
        return std::make_unique<ORRle90Decoder>(lzw(input, bits));
    }
    default:
        *error = ORArchiveError::UnsupportedMethod;
        return nullptr;
    }
}
