#pragma once

#include "archive/backends/ORBinHexDecoder.h"
#include "archive/core/ORArchiveBackend.h"

#include <QFile>
#include <QList>
#include <memory>

// BinHex 4.0 files (.hqx), read in the program: the data fork becomes a file named by the
// stored name, the resource fork, when it holds anything, a file of that name with ".rsrc"
// appended. The header's CRC is checked when the file is opened, each fork's after its last
// byte: a mismatch reports the fork as damaged.
class ORBinHexBackend : public ORArchiveBackend
{
public:
    // Null when the file is no BinHex 4.0 file; a file whose header is damaged is one.
    static std::unique_ptr<ORBinHexBackend> open(const ORArchiveVolumes::Set &volumes);

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override { return m_decoder.textPosition(); }
    qint64 archiveSize() const override { return m_file.size(); }
    QString currentVolume() const override { return m_volumes.first; }
    bool listsHeadersCheaply() const override { return true; }
    bool isSingleFile() const override { return false; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return false; }
    void setPasswordSource(PasswordSource) override {}

private:
    explicit ORBinHexBackend(const ORArchiveVolumes::Set &volumes);
    // Starts the stream and reads the header; false when it is no BinHex header.
    bool readHeader();
    // Decodes the rest of the fork that the stream is in and its CRC; an error code.
    int finishFork();
    // Brings the stream to the current entry's fork; an error code.
    int seekFork();

    ORArchiveVolumes::Set m_volumes;
    QFile m_file;
    ORBinHexDecoder m_decoder;
    QList<ORBackendEntry> m_forks;
    int m_index = -1;            // the current entry
    bool m_entryStarted = false; // its data was asked for
    bool m_entryDone = false;    // its data was given to the end
    // Where the stream is: in fork m_at, m_done bytes of it decoded, with their CRC.
    int m_at = 0;
    qint64 m_done = 0;
    quint16 m_crc = 0;
    bool m_fatal = false;
    QByteArray m_buffer;
};
