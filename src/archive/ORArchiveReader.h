#pragma once

#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/listing/ORArchiveHandle.h"

#include <QString>
#include <memory>

// The reader's front door: the backend that reads a file, wrapped for listing or extraction.
// Given any volume of a set, the whole set is opened.
namespace ORArchiveReader {

// A listing handle, or null when the file cannot be opened as an archive. Lists the
// entries' headers at once (no entry data is read).
std::unique_ptr<ORArchiveHandle> openForListing(const QString &path);

// An extraction object, or null when the file is not an archive the reader can read.
std::unique_ptr<ORArchiveExtractor> openForExtraction(const QString &path);

} // namespace ORArchiveReader
