#pragma once

#include "archive/backends/ORMemberBackend.h"

// Zoo archives (Rahul Dhesi's zoo 1.x and 2.x), read in the program: a chain of directory
// entries from the archive header, each member stored, compressed with LZW (method 1) or
// with LZH (method 2, LHA's -lh5-), its CRC-16 checked. Long names and folders of 2.x
// entries are used; deleted members are skipped.
class ORZooBackend : public ORMemberBackend
{
public:
    // Null when the file is no Zoo archive.
    static std::unique_ptr<ORZooBackend> open(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORZooBackend(const ORArchiveVolumes::Set &volumes);
    bool readDirectory(qint64 start);
};
