#pragma once

#include "archive/backends/ORMemberBackend.h"

// A file compressed by the old Unix pack (.z, magic 1F 1E), read in the program: one file,
// named after the compressed one without its ".z", its length checked against the header's.
class ORPackBackend : public ORMemberBackend
{
public:
    // Null when the file is no pack file.
    static std::unique_ptr<ORPackBackend> open(const ORArchiveVolumes::Set &volumes);

    bool isSingleFile() const override { return true; }

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORPackBackend(const ORArchiveVolumes::Set &volumes);
};
