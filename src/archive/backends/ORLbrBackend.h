#pragma once

#include "archive/ORArchiveBackend.h"

#include <QFile>
#include <QList>
#include <memory>

// CP/M libraries (LBR, made by LU and its successors), read in the program: a directory of
// 32-byte entries in 128-byte sectors, each member stored whole. Members that were squeezed
// or crunched before they went in (".TQT", ".TZT", ".TYT"…) are extracted as they are
// stored. A member whose stored CRC does not match its data is reported as damaged.
class ORLbrBackend : public ORArchiveBackend
{
public:
    // Null when the file is no CP/M library.
    static std::unique_ptr<ORLbrBackend> open(const ORArchiveVolumes::Set &volumes);

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override;
    qint64 archiveSize() const override { return m_file.size(); }
    QString currentVolume() const override { return m_volumes.first; }
    bool listsHeadersCheaply() const override { return true; }
    bool isSingleFile() const override { return false; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return false; }
    void setPasswordSource(PasswordSource) override {}

private:
    struct Member
    {
        ORBackendEntry entry;
        qint64 offset = 0;
        qint64 sectors = 0;
        quint16 crc = 0; // 0: none stored
    };
    explicit ORLbrBackend(const ORArchiveVolumes::Set &volumes);
    bool readDirectory();

    ORArchiveVolumes::Set m_volumes;
    QFile m_file;
    QList<Member> m_members;
    int m_index = -1;
    bool m_delivered = false;
    bool m_fatal = false;
    QByteArray m_buffer;
};
