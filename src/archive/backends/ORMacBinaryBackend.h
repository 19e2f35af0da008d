#pragma once

#include "archive/backends/ORMemberBackend.h"

#include <memory>

// MacBinary I, II and III files, read in the program: the data fork becomes a file named by
// the stored name, the resource fork, when it holds anything, a file of that name with
// ".rsrc" appended, both with the stored modification date. A MacBinary II or III header
// whose CRC does not match is no MacBinary header. Archives that macunpack unpacks from
// inside their MacBinary (StuffIt and PackIt) are left to it.
class ORMacBinaryBackend : public ORMemberBackend
{
public:
    // Null when the file is no MacBinary file, or one that macunpack reads.
    static std::unique_ptr<ORMacBinaryBackend> open(const ORArchiveVolumes::Set &volumes);
    // True when the first 128 bytes of a file of fileSize bytes are a MacBinary header.
    static bool isHeader(const QByteArray &head, qint64 fileSize);
    // True for a MacBinary header of a StuffIt or PackIt archive, whose entries macunpack
    // gives.
    static bool holdsClassicArchive(const QByteArray &head);

private:
    explicit ORMacBinaryBackend(const ORArchiveVolumes::Set &volumes);
    bool readHeader();
};
