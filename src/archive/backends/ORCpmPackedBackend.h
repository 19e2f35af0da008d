#pragma once

#include "archive/backends/ORCpmPacked.h"
#include "archive/backends/ORMemberBackend.h"

// A squeezed or crunched CP/M file on its own (.?Q?, .?Z?), read in the program: one file
// under the name its header gives, its checksum checked.
class ORCpmPackedBackend : public ORMemberBackend
{
public:
    // Null when the file is neither.
    static std::unique_ptr<ORCpmPackedBackend> open(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORCpmPackedBackend(const ORArchiveVolumes::Set &volumes);

    ORCpmPacked::Header m_header;
};
