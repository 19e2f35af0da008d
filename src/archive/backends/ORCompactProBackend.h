#pragma once

#include "archive/backends/ORMemberBackend.h"

#include <QList>
#include <memory>

// Compact Pro archives (.cpt), read in the program: the folders as stored, each file's data
// fork under its name and its resource fork, when it holds anything, as NAME.rsrc, both
// with the stored modification date. A fork is stored with run-length coding, or with
// Compact Pro's LZH under it. The CRC-32 that the archive keeps for a file's two forks
// together is checked at the end of the first fork read (the other one decoded for it when
// it is not read too): when it does not match, neither fork is written. Encrypted files are
// not decrypted.
class ORCompactProBackend : public ORMemberBackend
{
public:
    // Null when the file is no Compact Pro archive.
    static std::unique_ptr<ORCompactProBackend> open(const ORArchiveVolumes::Set &volumes);

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    struct File
    {
        quint32 crc = 0;         // as stored: the CRC-32 without its final inversion
        int dataMember = -1;     // its forks' members
        int resourceMember = -1; // -1 when the resource fork is empty
        bool checked = false;    // the CRC was compared
        bool damaged = false;    // and did not match
    };
    explicit ORCompactProBackend(const ORArchiveVolumes::Set &volumes);
    bool readDirectory();
    // Reads the entries of a folder of count items below prefix from the directory at *at.
    bool readEntries(const QByteArray &directory, qsizetype *at, int count,
                     const QByteArray &prefix, int depth);
    // The CRC-32 of a member's decoded data, decoded for it alone; false when it fails.
    bool crcOf(int member, quint32 *crc);
    // At the end of a fork's data: the file's verdict, the other fork decoded for it.
    int finishFork(int code);

    QList<File> m_files;
    quint8 m_volume = 0;
    int m_current = -1;     // the current member
    quint32 m_crc = 0;      // of its data so far
    bool m_checked = false; // its end was seen
};
