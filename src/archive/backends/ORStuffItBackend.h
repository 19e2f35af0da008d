#pragma once

#include "archive/backends/ORMemberBackend.h"

#include <memory>

// Classic StuffIt archives ("SIT!", "ST46" … with "rLau" at 10) whose forks all use the
// methods the program reads itself (stored, 13 and 15, as StuffIt 4.5 and later write them):
// the folders, each file's data fork under its name and its resource fork, when it holds
// anything, as NAME.rsrc, with every header's and fork's CRC checked. An archive that uses
// an older method is left to macunpack. The archive may also be the data fork of a MacBinary
// file, read where it lies.
class ORStuffItBackend : public ORMemberBackend
{
public:
    // Null when the file is no classic StuffIt archive, or one with a method read elsewhere.
    static std::unique_ptr<ORStuffItBackend> open(const ORArchiveVolumes::Set &volumes);
    // The same for the data fork of a MacBinary file.
    static std::unique_ptr<ORStuffItBackend> openInMacBinary(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORStuffItBackend(const ORArchiveVolumes::Set &volumes);
    // Reads the headers of the archive that begins at start and ends by end at the latest.
    bool readHeaders(qint64 start, qint64 end);
};
