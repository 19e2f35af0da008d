#pragma once

#include "archive/backends/ORMemberBackend.h"
#include "archive/backends/codecs/ORFreezeDecoder.h"

// A file compressed by Freeze (.F), versions 1 and 2, read in the program: one file, named
// after the compressed one without its ".F". The format stores neither the size nor a
// checksum: data that ends before its end mark, or holds no code, is damaged.
class ORFreezeBackend : public ORMemberBackend
{
public:
    // Null when the file is no Freeze file.
    static std::unique_ptr<ORFreezeBackend> open(const ORArchiveVolumes::Set &volumes);

    bool isSingleFile() const override { return true; }

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORFreezeBackend(const ORArchiveVolumes::Set &volumes);

    ORFreezeDecoder::Header m_header;
};
