#pragma once

#include "archive/extraction/ORArchiveExtractorDelegate.h"

// The delegate of one extractor as every part of the extraction calls it, and the stop that
// any part may request: once asked for, a stop holds until the next parse or extraction.
class ORExtractionCallbacks
{
public:
    explicit ORExtractionCallbacks(ORArchiveExtractor *extractor) : m_extractor(extractor) {}

    void setDelegate(ORArchiveExtractorDelegate *delegate) { m_delegate = delegate; }
    ORArchiveExtractorDelegate *delegate() const { return m_delegate; }
    // The extractor that the delegate is told about.
    ORArchiveExtractor *extractor() const { return m_extractor; }

    // True once a stop is requested; asks the delegate until then.
    bool shouldStop();
    bool stopRequested() const { return m_stopRequested; }
    void requestStop() { m_stopRequested = true; }
    void clearStop() { m_stopRequested = false; }

    // willExtractEntry and didExtractEntry of the delegate, when there is one.
    void willExtractEntry(const OREntryProperties &entry, const QString &targetPath);
    void didExtractEntry(const OREntryProperties &entry, const QString &targetPath, int errorCode);

private:
    ORArchiveExtractor *m_extractor;
    ORArchiveExtractorDelegate *m_delegate = nullptr;
    bool m_stopRequested = false;
};
