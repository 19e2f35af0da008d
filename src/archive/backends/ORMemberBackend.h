#pragma once

#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"
#include "archive/core/ORArchiveBackend.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <memory>

// What the program's own readers of the old formats and the Macintosh file wrappers share:
// the members are all known once the file is open (the format's directory, or a walk over
// its headers), and a member's data comes from a decoder that the format makes for its
// method, or straight from the file when it is stored whole. The data is checked against
// the size the header gives and, where the format stores one, its CRC-16; a member whose
// method no decoder here knows fails as unsupported, and the others still extract.
class ORMemberBackend : public ORArchiveBackend
{
public:
    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override;
    qint64 archiveSize() const override { return m_size; }
    QString currentVolume() const override { return m_volumes.first; }
    bool listsHeadersCheaply() const override { return true; }
    bool isSingleFile() const override { return false; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return false; }
    void setPasswordSource(PasswordSource) override {}

    // A stored Macintosh name as one item: '/' is a character there, not a folder; empty
    // when nothing of it is left.
    static QByteArray macItemName(QByteArray name);

protected:
    struct Member
    {
        ORBackendEntry entry;
        qint64 offset = 0;     // where its data begins in the file
        qint64 packedSize = 0; // bytes of data there
        int method = 0;        // the format's own number
        bool hasCrc16 = false; // crc is the ORChecksums::crc16 of the decoded data
        quint16 crc = 0;
        quint64 extra = 0;   // anything else the format's decoder needs
        bool stored = false; // the data lies as it is, read without asking decoderFor
    };

    explicit ORMemberBackend(const ORArchiveVolumes::Set &volumes);
    // Opens the first volume for reading; false when it cannot be.
    bool openFile();
    QFile &file() { return m_file; }
    qint64 fileSize() const { return m_size; }
    // Reads length bytes at offset; shorter at the end of the file.
    QByteArray readAt(qint64 offset, qint64 length);
    // An MS-DOS date and time (local time); invalid when the fields are out of range.
    static QDateTime dosTime(quint16 date, quint16 time);
    // A file of length bytes stored as they are at offset, entered under name.
    void addStored(const QByteArray &name, qint64 offset, qint64 length, bool hasTime, qint64 time);
    // The one member of a compressed single file: the data from offset to the end, named
    // after the file without the compressor's ending; size -1 when unknown.
    void addCompressedFile(qint64 offset, qint64 size);

    // The decoder of a member's data from input, or null with *error set (UnsupportedMethod
    // for a method no decoder here reads, as here, where no method is known).
    virtual std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                                  int *error);

    QList<Member> m_members;

private:
    int startMember();

    ORArchiveVolumes::Set m_volumes;
    QFile m_file;
    qint64 m_size = 0;
    int m_index = -1;
    std::unique_ptr<ORInputBytes> m_input;
    std::unique_ptr<ORDecoder> m_decoder;
    bool m_started = false;
    bool m_finished = false;
    qint64 m_done = 0;
    quint16 m_crc = 0;
    bool m_fatal = false;
    QByteArray m_block;
};
