#pragma once

#include "archive/backends/ORMemberBackend.h"

// Spark (RISC OS) and PAK archives, the two relatives of ARC, read in the program: ARC's
// headers (Spark's with RISC OS load and exec addresses, its folders being archives inside
// the archive), members stored, packed, squeezed, crunched (LZW with up to 12 bits after
// packing) or squashed (13 bits), and Spark's compressed ones (compress's LZW), each with
// its CRC-16 checked. The methods of ARC 5 and 6 that hash their codes, and PAK's crushed and
// distilled ones, fail as not supported. Plain ARC archives are left to nomarch.
class ORArcBackend : public ORMemberBackend
{
public:
    // Null when the file is no Spark or PAK archive.
    static std::unique_ptr<ORArcBackend> open(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    explicit ORArcBackend(const ORArchiveVolumes::Set &volumes);
    // Reads the headers from at to end below folder; the offset after them, or -1.
    qint64 readHeaders(qint64 at, qint64 end, const QByteArray &folder, int depth);

    bool m_spark = false;
    bool m_pakOnly = false; // a method or trailing records only PAK writes
};
