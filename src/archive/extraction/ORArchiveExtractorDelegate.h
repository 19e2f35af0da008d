#pragma once

#include "archive/extraction/OREntryProperties.h"

#include <QString>
#include <QtGlobal>

class ORArchiveExtractor;

// Callbacks of an extraction, all made on the thread that calls parse() / unarchive().
class ORArchiveExtractorDelegate
{
public:
    virtual ~ORArchiveExtractorDelegate() = default;

    // Asked often (between entries and between data blocks); true stops the work
    // with ORArchiveError::Stopped.
    virtual bool extractionShouldStop(ORArchiveExtractor *extractor) = 0;

    // The reader's name of the encoding to decode a non-Unicode name with
    // (OREncodings::nameForEncoding), or an empty string for none (the reader then
    // keeps the detected encoding, or Latin-1; a stop follows via extractionShouldStop).
    virtual QString encodingNameForRawName(ORArchiveExtractor *extractor,
                                           const ORRawName &name) = 0;

    // An encrypted entry needs a password and none was set (or the one set was wrong).
    // The delegate calls extractor->setPassword(), or leaves it unset to fail the entry.
    virtual void extractionNeedsPassword(ORArchiveExtractor *extractor) = 0;

    virtual void willExtractEntry(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                                  const QString &targetPath) = 0;

    // Byte progress when the total size is known.
    virtual void extractionProgress(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                                    qint64 entryDone, qint64 entrySize, qint64 totalDone,
                                    qint64 totalSize) = 0;

    // Progress as fractions when sizes are not known in advance (compressed streams).
    virtual void extractionEstimatedProgress(ORArchiveExtractor *extractor,
                                             const OREntryProperties &entry, double entryFraction,
                                             double totalFraction) = 0;

    // After each entry; errorCode is an ORArchiveError code, 0 on success.
    virtual void didExtractEntry(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                                 const QString &targetPath, int errorCode) = 0;

    // An entry has written far more than its archive could plausibly hold (written bytes,
    // limit in bytes): a decompression bomb, or an honest but extreme entry. True keeps
    // going without asking again for this extraction; false stops it with
    // ORArchiveError::Stopped. Never answered silently by a real job: the user decides.
    virtual bool extractionExceedsExpansionLimit(ORArchiveExtractor *extractor,
                                                 const OREntryProperties &entry, qint64 written,
                                                 qint64 limit)
    {
        Q_UNUSED(extractor);
        Q_UNUSED(entry);
        Q_UNUSED(written);
        Q_UNUSED(limit);
        return false;
    }
};
