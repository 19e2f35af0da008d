#include "archive/backends/ORFreezeBackend.h"

#include "archive/core/ORArchiveError.h"

ORFreezeBackend::ORFreezeBackend(const ORArchiveVolumes::Set &volumes) : ORMemberBackend(volumes) {}

std::unique_ptr<ORFreezeBackend> ORFreezeBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORFreezeBackend> backend(new ORFreezeBackend(volumes));
    if (!backend->openFile())
        return nullptr;
    backend->m_header =
        ORFreezeDecoder::readHeader(backend->readAt(0, ORFreezeDecoder::headerBytes));
    if (backend->m_header.version == 0)
        return nullptr;
    backend->addCompressedFile(backend->m_header.dataStart, -1);
    return backend;
}

std::unique_ptr<ORDecoder> ORFreezeBackend::decoderFor(const Member &, ORInputBytes *input,
                                                       int *error)
{
    if (m_header.version < 0) {
        *error = ORArchiveError::DamagedData;
        return nullptr;
    }
    return std::make_unique<ORFreezeDecoder>(input, m_header);
}
