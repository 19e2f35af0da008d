#pragma once

#include "archive/backends/ORMemberBackend.h"

#include <QSet>
#include <memory>

// StuffIt archives of the format that StuffIt 5 brought ("StuffIt (c)1997-…" at the start),
// read in the program: the folders as stored, each file's data fork under its name and its
// resource fork, when it holds anything, as NAME.rsrc, with the stored modification date.
// Every header's CRC-16 is checked; forks are stored, or packed with method 13 (LZSS and
// prefix codes, their CRC-16 checked) or 15 ("Arsenic", its CRC-32 checked). Other methods
// fail as unsupported, encrypted files as encrypted.
class ORStuffIt5Backend : public ORMemberBackend
{
public:
    // Null when the file is no StuffIt 5 archive.
    static std::unique_ptr<ORStuffIt5Backend> open(const ORArchiveVolumes::Set &volumes);
    // True when the first bytes of a file are a StuffIt 5 archive's.
    static bool recognises(const QByteArray &head);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORStuffIt5Backend(const ORArchiveVolumes::Set &volumes);
    bool readDirectory();
    // The count entries of a folder from the header at offset on.
    bool readFolder(qint64 offset, int count, const QByteArray &prefix, int depth);

    bool m_encrypted = false;
    QSet<qint64> m_seen; // headers read, so that no chain of them loops
};
