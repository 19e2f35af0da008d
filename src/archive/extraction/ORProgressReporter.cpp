/*
 * Turns byte counts into delegate calls, exact when m_totalSize is known and estimated from the
 * backend's position otherwise. start() has to come first, as it starts the clock that limits how
 * often reports go out.
 */
#include "archive/extraction/ORProgressReporter.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/extraction/ORExtractionCallbacks.h"

namespace {

// Progress is reported at most this often (milliseconds).
constexpr qint64 progressInterval = 100;

} // namespace

void ORProgressReporter::start()
{
    m_totalDone = 0;
    m_workDone = 0;
    // A negative time lets the first report through, even in the clock's first milliseconds.
    m_last = -1;
    m_clock.start();
}

void ORProgressReporter::report(const OREntryProperties &entry, qint64 entryDone, qint64 entrySize,
                                bool force)
{
    ORArchiveExtractorDelegate *delegate = m_callbacks.delegate();
    if (!delegate)
        return;
    const qint64 now = m_clock.elapsed();
    if (!force && m_last >= 0 && now - m_last < progressInterval)
        return;
    // Forced reports restart the interval too.
    m_last = now;
    if (m_totalSize >= 0) {
        // The larger of the two counts is shown, capped at the total: 30 bytes done and 80
        // unpacked of 100 give 80.
        delegate->extractionProgress(m_callbacks.extractor(), entry, entryDone, entrySize,
                                     qMin(qMax(m_totalDone, m_workDone), m_totalSize), m_totalSize);
        return;
    }
    const qint64 archiveSize = m_backend->archiveSize();
    double total = archiveSize > 0 ? double(m_backend->bytesConsumed()) / double(archiveSize) : 0;
    double entryFraction = entrySize > 0 ? double(entryDone) / double(entrySize) : 0;
    delegate->extractionEstimatedProgress(m_callbacks.extractor(), entry,
                                          qBound(0.0, entryFraction, 1.0), qBound(0.0, total, 1.0));
}

void ORProgressReporter::workProgressed(double fraction)
{
    // The program unpacks everything before the first entry's data comes; its share stands
    // for the data until the copying out of its folder overtakes it.
    if (m_totalSize >= 0) {
        // Never goes back: a fraction of 0.25 of 400 bytes gives 100, and a later 0.2 leaves it
        // there.
        m_workDone = qMax(m_workDone, qint64(qBound(0.0, fraction, 1.0) * double(m_totalSize)));
    }
    report(m_currentEntry, 0, m_currentEntry.size, false);
}

void ORProgressReporter::finish(const OREntryProperties &last)
{
    if (m_totalSize >= 0)
        m_totalDone = m_totalSize;
    // An unknown size of -1 is reported as 0 bytes done.
    report(last, qMax<qint64>(last.size, 0), last.size, true);
}
