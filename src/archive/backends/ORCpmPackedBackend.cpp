#include "archive/backends/ORCpmPackedBackend.h"

ORCpmPackedBackend::ORCpmPackedBackend(const ORArchiveVolumes::Set &volumes)
    : ORMemberBackend(volumes)
{
}

std::unique_ptr<ORCpmPackedBackend> ORCpmPackedBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORCpmPackedBackend> backend(new ORCpmPackedBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    backend->m_header = ORCpmPacked::readHeader(backend->readAt(0, ORCpmPacked::headerBytes));
    if (backend->m_header.kind == ORCpmPacked::None)
        return nullptr;
    Member member;
    member.entry.name = backend->m_header.name;
    member.offset = backend->m_header.dataStart;
    member.packedSize = backend->fileSize() - member.offset;
    backend->m_members.append(member);
    return backend;
}

std::unique_ptr<ORDecoder> ORCpmPackedBackend::decoderFor(const Member &, ORInputBytes *input,
                                                          int *error)
{
    return ORCpmPacked::decoder(m_header, input, error);
}
