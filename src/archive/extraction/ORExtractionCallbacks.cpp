/*
 * Passes events to an optional delegate and keeps the stop flag that the parts of an extraction
 * share.
 */
#include "archive/extraction/ORExtractionCallbacks.h"

bool ORExtractionCallbacks::shouldStop()
{
    // The flag is tested first, so the delegate is not asked again after it has said yes. Without
    // a delegate only requestStop() can set it.
    if (!m_stopRequested && m_delegate && m_delegate->extractionShouldStop(m_extractor))
        m_stopRequested = true;
    return m_stopRequested;
}

void ORExtractionCallbacks::willExtractEntry(const OREntryProperties &entry,
                                             const QString &targetPath)
{
    if (m_delegate)
        m_delegate->willExtractEntry(m_extractor, entry, targetPath);
}

void ORExtractionCallbacks::didExtractEntry(const OREntryProperties &entry,
                                            const QString &targetPath, int errorCode)
{
    if (m_delegate)
        m_delegate->didExtractEntry(m_extractor, entry, targetPath, errorCode);
}
