#include "archive/backends/ORPackBackend.h"

#include "archive/backends/codecs/ORPackDecoder.h"

ORPackBackend::ORPackBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

std::unique_ptr<ORPackBackend> ORPackBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORPackBackend> backend(new ORPackBackend(volumes));
    qint64 length = 0;
    if (!backend->openFile() ||
        !ORPackDecoder::readHeader(backend->readAt(0, ORPackDecoder::headerBytes), &length))
        return nullptr;
    backend->addCompressedFile(ORPackDecoder::headerBytes, length);
    return backend;
}

std::unique_ptr<ORDecoder> ORPackBackend::decoderFor(const Member &member, ORInputBytes *input,
                                                     int *)
{
    return std::make_unique<ORPackDecoder>(input, member.entry.size);
}
