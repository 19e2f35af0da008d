#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/zip/ORZipDirectory.h"
#include "archive/zip/ORZipRawData.h"

#include <memory>

// The backend for zip archives whose entries are all plain (stored or deflated, not
// encrypted) in one file: every header comes from the central directory, read once into
// compact records, and every entry's data straight from the file, inflated with ISA-L
// (ahead on a second thread during an extraction). Names, types, permissions and dates
// are the ones libarchive reports for the same archive; zips with other entries, and split
// sets, are left to libarchive.
class ORZipBackend : public ORArchiveBackend
{
public:
    // Null unless the volumes are one such zip.
    static std::unique_ptr<ORZipBackend> open(const ORArchiveVolumes::Set &volumes);
    ~ORZipBackend() override;

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override;
    qint64 archiveSize() const override { return m_archiveSize; }
    QString currentVolume() const override { return m_path; }
    bool listsHeadersCheaply() const override { return true; }
    bool isSingleFile() const override { return false; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return false; }
    void setPasswordSource(PasswordSource) override {}
    void setReadsAhead(bool on) override;
    int indexedEntryCount() const override;
    bool indexedEntry(int index, ORBackendEntry *entry) const override;
    int seekEntry(int index, ORBackendEntry *entry) override;

    // Off: the extraction thread waits for the read-ahead thread instead of inflating a
    // small entry itself that the other has not begun.
    void setReadAheadSharesWork(bool on) { m_data->setReadAheadSharesWork(on); }
    // Entries whose data was read, and those of them inflated ahead.
    int entriesRead() const { return m_data->entriesRead(); }
    int entriesReadAhead() const { return m_data->entriesReadAhead(); }

private:
    ORZipBackend() = default;
    // The header of entry index, its link target left out.
    void describe(int index, ORBackendEntry *entry) const;
    // Makes index current and reads a link's target; an ORArchiveError code.
    int enter(int index, ORBackendEntry *entry);

    QString m_path;
    qint64 m_archiveSize = 0;
    ORZipDirectory m_directory;
    std::unique_ptr<ORZipRawData> m_data;
    int m_next = 0;     // the entry nextEntry() gives
    int m_current = -1; // the entry whose data readBlock() gives
    bool m_dataSelected = false;
    bool m_fatal = false;
    int m_fatalCode = 0;
};
