#pragma once

#include "archive/extraction/OREntryProperties.h"

class ORExtractionCallbacks;

// Holds one extraction to its expansion limit: past it, the delegate decides once whether the
// work goes on; a refusal requests the stop.
class ORExpansionGuard
{
public:
    explicit ORExpansionGuard(ORExtractionCallbacks &callbacks) : m_callbacks(callbacks) {}

    // A new extraction with this limit, nothing written and nothing allowed yet.
    void start(qint64 limit);
    qint64 limit() const { return m_limit; }

    // Counts bytes written for entry; false when the work must stop.
    bool mayWrite(qint64 bytes, const OREntryProperties &entry);
    // The same for what another program has unpacked so far, before it is copied; entry is
    // the one whose data waits on the program.
    bool mayUnpack(qint64 unpacked, const OREntryProperties &entry);

private:
    ORExtractionCallbacks &m_callbacks;
    qint64 m_limit = 0;
    qint64 m_written = 0;
    bool m_allowed = false;
};
