#pragma once

#include "archive/backends/ORMemberBackend.h"

// NScripter's archives, read in the program: SAR (a directory of names, offsets and sizes,
// every file stored) and NSA (the same with a method and both sizes for each file: stored,
// LZSS or bzip2; NScripter's own image method SPB is not read). Neither format has a
// signature, so a file is taken for one only when its directory fits it exactly: the count,
// the names, and every file inside the archive after the directory's end.
class ORNscripterBackend : public ORMemberBackend
{
public:
    // Null when the file is neither.
    static std::unique_ptr<ORNscripterBackend> open(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORNscripterBackend(const ORArchiveVolumes::Set &volumes);
    // Reads the directory as NSA (withMethods) or SAR; false when it does not fit.
    bool readDirectory(const QByteArray &head, bool withMethods);
};
