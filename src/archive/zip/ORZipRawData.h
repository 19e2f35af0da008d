#pragma once

#include "archive/zip/ORZipDirectory.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class ORZipEntryInflater;
class ORZipReadAhead;

// The data of a zip's plain entries (stored or deflated, not encrypted), read straight from
// the archive file instead of through libarchive: the backend still reads every header with
// libarchive and hands each one to select(), which finds its central directory record; the
// data of a selected entry then comes from readBlock(). During an extraction pass the
// entries are inflated ahead on a second thread (ORZipReadAhead).
class ORZipRawData
{
public:
    // Null when the archive (a single file) cannot be opened. directory stays valid while
    // the object lives, its entries in the order of their local headers (sortByLocalHeader()).
    // emptyFilesAhead: the data of empty files (their local header and an empty stream)
    // is read ahead too, for a reader whose every entry comes from here.
    static std::unique_ptr<ORZipRawData> open(const QString &path, const ORZipDirectory &directory,
                                              bool emptyFilesAhead = false);
    ~ORZipRawData();

    qint64 fileSize() const { return m_fileSize; }

    // A new pass over the entries starts; the read-ahead stops.
    void restart();
    // Inflating ahead is allowed from the next entry on; off stops it.
    void setReadsAhead(bool on);
    // As ORZipReadAhead::setSharesWork(), for the read-ahead runs to come.
    void setReadAheadSharesWork(bool on) { m_sharesWork = on; }
    // The entry that libarchive reports next, by its name and size: true when its data is
    // read here.
    bool select(const QByteArray &name, qint64 size);
    // Makes the directory's entry at index the one whose data comes from readBlock(); false
    // when it cannot be read here.
    bool selectEntry(int index);
    // As ORArchiveBackend::readBlock for the selected entry. *fatal is set when the
    // archive's data cannot be trusted past this point.
    int readBlock(const char **data, size_t *size, qint64 *offset, bool *fatal);

    // Entries whose data was read here since the object was made, and those of them whose
    // data came from the read-ahead thread.
    int entriesRead() const { return m_entriesRead; }
    int entriesReadAhead() const { return m_entriesReadAhead; }

private:
    ORZipRawData(int fd, qint64 fileSize, const ORZipDirectory &directory, bool emptyFilesAhead);
    // Forgets the selected entry and how far it was read.
    void clearSelection();

    int m_fd;
    qint64 m_fileSize;
    const ORZipDirectory &m_directory; // in the order of the local headers
    std::vector<int> m_planPositions;  // per entry: its place in m_plan, or -1
    std::vector<int> m_plan;           // the entries worth inflating ahead

    qsizetype m_cursor = 0; // the first entry not yet matched in this pass
    int m_current = -1;
    bool m_fromReadAhead = false;
    bool m_ended = false;
    qint64 m_offset = 0;
    bool m_readsAhead = false;
    bool m_sharesWork = true;
    bool m_counted = false; // the current entry counts in m_entriesRead
    int m_entriesRead = 0;
    int m_entriesReadAhead = 0;
    std::unique_ptr<ORZipEntryInflater> m_inflater;
    std::unique_ptr<char[]> m_buffer;
    std::unique_ptr<unsigned char[]> m_input; // compressed bytes read on this thread
    std::unique_ptr<ORZipReadAhead> m_readAhead;
};
