#pragma once

#include "archive/backends/ORLibarchiveReader.h"
#include "archive/core/ORArchiveBackend.h"
#include "archive/zip/ORZipDirectory.h"
#include "archive/zip/ORZipRawData.h"

#include <QSet>
#include <memory>

struct archive_entry;

// The backend on libarchive: every format and compression filter that libarchive reads
// without an outside program (the text-file format mtree is left out: its entries refer to
// files on this computer). A compressed file that holds no archive is read as a single file.
// Compressed streams (tar.gz, tar.xz, a single .bz2 …) are decompressed on a thread of their
// own, gzip with ISA-L, and libarchive is handed the plain data.
class ORLibarchiveBackend : public ORArchiveBackend
{
public:
    // Null when libarchive does not recognise the volumes as an archive.
    static std::unique_ptr<ORLibarchiveBackend> open(const ORArchiveVolumes::Set &volumes);
    ~ORLibarchiveBackend() override;

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override { return m_reader.bytesConsumed(); }
    qint64 archiveSize() const override { return m_reader.archiveSize(); }
    QString currentVolume() const override { return m_reader.currentVolume(); }
    bool listsHeadersCheaply() const override;
    bool isSingleFile() const override { return m_singleFile; }
    bool caresAboutPasswordEncoding() const override;
    bool decryptsEntries() const override;
    void setPasswordSource(PasswordSource source) override
    {
        m_reader.setPasswordSource(std::move(source));
    }
    void setReadsAhead(bool on) override;
    bool decodesOnReadingThread() const override;
    // Off: every zip entry's data comes through libarchive, none is read directly.
    void setReadsZipDataDirectly(bool on);
    // Off: the extraction thread waits for the read-ahead thread instead of inflating an
    // entry itself that the other has not begun (every plain entry is then read ahead).
    void setZipReadAheadSharesWork(bool on)
    {
        if (m_zipData)
            m_zipData->setReadAheadSharesWork(on);
    }
    // Zip entries whose data was read directly, and those of them inflated ahead.
    int zipEntriesReadDirectly() const { return m_zipData ? m_zipData->entriesRead() : 0; }
    int zipEntriesReadAhead() const { return m_zipData ? m_zipData->entriesReadAhead() : 0; }

private:
    // The next header as libarchive gives it.
    int readHeader(ORBackendEntry *entry);
    explicit ORLibarchiveBackend(const ORArchiveVolumes::Set &volumes);
    // Opens a new libarchive reader and reads the first header; its result is kept for the
    // first nextEntry(). Returns false when the reader could not be opened at all.
    bool openArchive();
    void closeArchive();
    // The ORArchiveError code for libarchive's current error.
    int errorCode() const;
    // errorCode() for a failure while reading the current entry's data.
    int dataErrorCode() const;
    void fillEntry(ORBackendEntry *entry) const;
    // After a failed open: when our stream's decoding failed, the backend keeps that as
    // its fatal error for good (damaged data, mostly) and returns true.
    bool refusedForDamagedStream();

    ORArchiveVolumes::Set m_volumes;
    ORLibarchiveReader m_reader;
    struct archive_entry *m_entry = nullptr;
    bool m_pending = false;   // the first header has been read and not handed out
    int m_headerOrdinal = -1; // the headers handed out since the archive was opened, less one
    int m_pendingResult = 0;
    bool m_afterDamage = false;  // the header after a damaged stretch has been read …
    int m_afterDamageResult = 0; // … with this result
    bool m_fatal = false;
    int m_fatalCode = 0;
    int m_refusedCode = 0; // the data is not handed to libarchive at all

    int m_format = 0;
    bool m_rawOnly = false; // read the data as one stream, whatever it holds
    bool m_singleFile = false;
    bool m_emptySingleFile = false;   // compressed empty file: one entry without data
    int m_emptyEntryState = 0;        // 0 not handed out, 1 handed out
    QSet<QByteArray> m_rar5Encrypted; // names of RAR 5 entries with encrypted data
    bool m_hasZipDirectory = false;
    ORZipDirectory m_zipDirectory;
    std::unique_ptr<ORZipRawData> m_zipData; // plain zip entries read without libarchive
    bool m_zipDataEntry = false;             // the current entry's data comes from m_zipData
};
