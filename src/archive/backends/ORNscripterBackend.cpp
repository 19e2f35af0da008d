#include "archive/backends/ORNscripterBackend.h"

#include "archive/backends/codecs/ORFilterDecoder.h"
#include "archive/backends/codecs/ORNscripterLzssDecoder.h"
#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/core/ORArchiveError.h"

#include <QtEndian>

namespace {

constexpr int headerSize = 6;
// Directories larger than this are not NScripter's (its archives hold some thousands of
// files with short names).
constexpr qint64 maximumDirectory = 16 << 20;

enum Method { Stored = 0, Spb = 1, Lzss = 2, Bzip2 = 4 };

quint32 be32(const char *p)
{
    return qFromBigEndian<quint32>(p);
}

} // namespace

ORNscripterBackend::ORNscripterBackend(const ORArchiveVolumes::Set &volumes)
    : ORMemberBackend(volumes)
{
}

std::unique_ptr<ORNscripterBackend> ORNscripterBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORNscripterBackend> backend(new ORNscripterBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    const QByteArray head = backend->readAt(0, headerSize);
    if (head.size() < headerSize)
        return nullptr;
    const qint64 dataStart = be32(head.constData() + 2);
    if (dataStart <= headerSize || dataStart > maximumDirectory || dataStart > backend->fileSize())
        return nullptr;
    const QByteArray directory = backend->readAt(0, dataStart);
    for (const bool withMethods : {true, false}) {
        backend->m_members.clear();
        if (backend->readDirectory(directory, withMethods))
            return backend;
    }
    return nullptr;
}

bool ORNscripterBackend::readDirectory(const QByteArray &directory, bool withMethods)
{
    const int count = qFromBigEndian<quint16>(directory.constData());
    const qint64 dataStart = directory.size();
    if (count == 0)
        return false;
    const int fields = withMethods ? 13 : 8;
    const char *p = directory.constData() + headerSize;
    const char *end = directory.constData() + directory.size();
    for (int i = 0; i < count; ++i) {
        const char *name = p;
        while (p < end && *p != '\0')
            ++p;
        if (p == name || end - p < 1 + fields)
            return false;
        Member member;
        member.entry.name = QByteArray(name, p - name);
        for (const char c : std::as_const(member.entry.name)) {
            if (quint8(c) < 0x20)
                return false;
        }
        member.entry.backslashSeparates = true;
        ++p;
        if (withMethods) {
            member.method = quint8(*p++);
            member.offset = dataStart + be32(p);
            member.packedSize = be32(p + 4);
            member.entry.size = be32(p + 8);
            p += 12;
            if (member.method == Stored && member.packedSize != member.entry.size)
                return false;
        } else {
            member.offset = dataStart + be32(p);
            member.packedSize = be32(p + 4);
            member.entry.size = member.packedSize;
            p += 8;
        }
        if (member.offset + member.packedSize > fileSize())
            return false;
        m_members.append(member);
    }
    // The directory ends where the data begins.
    return p == end;
}

std::unique_ptr<ORDecoder> ORNscripterBackend::decoderFor(const Member &member, ORInputBytes *input,
                                                          int *error)
{
    switch (member.method) {
    case Stored:
        return std::make_unique<ORStoredDecoder>(input);
    case Lzss:
        return std::make_unique<ORNscripterLzssDecoder>(input, member.entry.size);
    case Bzip2:
        // The original size (big-endian) comes first, then a bzip2 stream.
        if (!input->skip(4)) {
            *error = ORArchiveError::DamagedData;
            return nullptr;
        }
        return std::make_unique<ORFilterDecoder>(input);
    default:
        *error = ORArchiveError::UnsupportedMethod;
        return nullptr;
    }
}
