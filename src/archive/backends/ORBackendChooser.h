#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveVolumes.h"

#include <memory>

// Which backend reads a file: the program's own zip reader, libarchive, the outside decoders,
// the program's decoders of the old formats and 7-Zip, in the order that reads each format best.
class ORBackendChooser
{
public:
    // A backend that reads the volumes, or null when none recognises them as an archive.
    static std::unique_ptr<ORArchiveBackend> open(const ORArchiveVolumes::Set &volumes);

private:
    // conversions: false for the file a converting decoder wrote (no chains of them).
    static std::unique_ptr<ORArchiveBackend> open(const ORArchiveVolumes::Set &volumes,
                                                  bool conversions);
    friend class ORConvertedBackend;
};
