/*
 * Compares the bytes of an extraction with its limit and puts the question to the delegate when
 * they pass it. Both checks share m_allowed, so one consent covers the rest of the extraction;
 * start() withdraws it.
 */
#include "archive/extraction/ORExpansionGuard.h"

#include "archive/extraction/ORExtractionCallbacks.h"

void ORExpansionGuard::start(qint64 limit)
{
    m_limit = limit;
    m_written = 0;
    m_allowed = false;
}

bool ORExpansionGuard::mayWrite(qint64 bytes, const OREntryProperties &entry)
{
    // Added before the comparison: with a limit of 100 and 90 written, 10 more pass and the next
    // byte asks.
    m_written += bytes;
    if (m_written <= m_limit || m_allowed)
        return true;
    ORArchiveExtractorDelegate *delegate = m_callbacks.delegate();
    if (delegate && delegate->extractionExceedsExpansionLimit(m_callbacks.extractor(), entry,
                                                              m_written, m_limit)) {
        m_allowed = true;
        return true;
    }
    m_callbacks.requestStop();
    return false;
}

bool ORExpansionGuard::mayUnpack(qint64 unpacked, const OREntryProperties &entry)
{
    // The limit itself is not compared here, and unpacked is not added to m_written.
    if (m_allowed)
        return true;
    ORArchiveExtractorDelegate *delegate = m_callbacks.delegate();
    if (delegate && !m_callbacks.stopRequested() &&
        delegate->extractionExceedsExpansionLimit(m_callbacks.extractor(), entry, unpacked,
                                                  m_limit)) {
        m_allowed = true;
        return true;
    }
    m_callbacks.requestStop();
    return false;
}
