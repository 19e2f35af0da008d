#pragma once

#include "archive/backends/ORCpmPacked.h"
#include "archive/backends/ORMemberBackend.h"

// CP/M libraries (LBR, made by LU and its successors), read in the program: a directory of
// 32-byte entries in 128-byte sectors, each member stored whole. Members that were squeezed
// or crunched before they went in (".TQT", ".DZC"…) come out decoded under their original
// names; other packed ones (CrLZH's ".?Y?") as they are stored. A member whose stored CRC
// does not match its data is reported as damaged.
class ORLbrBackend : public ORMemberBackend
{
public:
    // Null when the file is no CP/M library.
    static std::unique_ptr<ORLbrBackend> open(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORLbrBackend(const ORArchiveVolumes::Set &volumes);
    bool readDirectory();

    QList<ORCpmPacked::Header> m_packed;    // by member; kind None for one stored as it is
    std::unique_ptr<ORInputBytes> m_member; // the current member's bytes, checked
};
