#pragma once

#include "archive/extraction/ORDeferredNames.h"
#include "archive/extraction/ORDetectionSample.h"
#include "archive/extraction/ORNameEncodingChoice.h"

#include <functional>
#include <optional>

struct ORBackendEntry;

// The entry names of an extraction, decoded as the pass reads them.
//
// Names that are Unicode or ASCII need no encoding. For the others the encoding comes from
// the header pass when there was one. A streamed pass writes them, from the first one on,
// under provisional names, and finishPass() detects the encoding from all names read, asks,
// and renames. Names in which a backslash separates folders cannot wait for that: they are
// detected from a pass over every header of their own.
class ORExtractionNames
{
public:
    // The detection over every header (nothing when no such pass can be made).
    using HeaderScan = std::function<std::optional<ORNameEncodingDetector::Result>()>;

    ORExtractionNames(ORExtractionCallbacks &callbacks, HeaderScan scanAllHeaders);

    // The names of a header pass; detection is done when any of them needs an encoding.
    void takeHeaderNames(const ORDetectionSample &names);
    // A pass starts. testing: names are only reported, never written, so none is deferred.
    void startPass(bool testing);
    // Every entry that the pass reads counts for detection, extracted or not.
    void noteEntry(const ORBackendEntry &entry);

    ORRawName rawNameFor(const ORBackendEntry &entry);
    // The entry's path with '/' between folders: final, or provisional while deferring.
    QString decodedName(const ORBackendEntry &entry, const ORRawName &raw);
    QString decodedLink(const ORBackendEntry &entry);

    // True when the pass wrote provisional names.
    bool deferring() const { return m_deferring; }
    // After the pass: the encoding is detected, asked for, and the items renamed.
    int finishPass(ORExtractionTarget &target, QStringList *items);

private:
    bool provisional() const { return m_deferring && !m_detectionDone; }

    ORExtractionCallbacks &m_callbacks;
    HeaderScan m_scanAllHeaders;
    ORNameEncodingChoice m_choice;
    ORDeferredNames m_deferred;
    ORDetectionSample m_passNames;
    bool m_detectionDone = false;
    bool m_deferring = false;
    bool m_testing = false;
};
