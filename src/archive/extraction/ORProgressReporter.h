#pragma once

#include "archive/extraction/OREntryProperties.h"

#include <QElapsedTimer>

class ORArchiveBackend;
class ORExtractionCallbacks;

// The progress that an extraction reports: in bytes of the total when every size is known,
// else as fractions of the archive read; never more often than a few times a second.
class ORProgressReporter
{
public:
    // backend: read for the estimate; may be null when nothing is ever extracted.
    ORProgressReporter(ORExtractionCallbacks &callbacks, ORArchiveBackend *backend)
        : m_callbacks(callbacks), m_backend(backend)
    {
    }

    // The backend read for the estimate from now on (one that reads ahead, and back).
    void setBackend(ORArchiveBackend *backend) { m_backend = backend; }
    // Of the entries to extract; -1 when some size is not known.
    void setTotalSize(qint64 size) { m_totalSize = size; }
    qint64 totalSize() const { return m_totalSize; }

    // Nothing done yet, the next report is due.
    void start();
    // The entry whose data is awaited now.
    void setCurrentEntry(const OREntryProperties &entry) { m_currentEntry = entry; }
    const OREntryProperties &currentEntry() const { return m_currentEntry; }
    // Bytes of entry data read.
    void addDone(qint64 bytes) { m_totalDone += bytes; }

    // force: reported however recent the last report is.
    void report(const OREntryProperties &entry, qint64 entryDone, qint64 entrySize, bool force);
    // The share of the archive that another program has unpacked.
    void workProgressed(double fraction);
    // The pass is through: the last entry is reported with all done.
    void finish(const OREntryProperties &last);

private:
    ORExtractionCallbacks &m_callbacks;
    ORArchiveBackend *m_backend;
    qint64 m_totalSize = -1;
    qint64 m_totalDone = 0;
    qint64 m_workDone = 0; // of m_totalSize, as another program unpacked it
    OREntryProperties m_currentEntry;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
};
