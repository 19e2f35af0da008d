#include "archive/ORArchiveBackend.h"

#include "archive/backends/OR7zipBackend.h"
#include "archive/backends/ORLibarchiveBackend.h"

std::unique_ptr<ORArchiveBackend> ORArchiveBackend::open(const ORArchiveVolumes::Set &volumes)
{
    // libarchive reads most formats in-process; 7-Zip takes encrypted 7z, which libarchive
    // cannot decrypt, and what libarchive does not recognise.
    std::unique_ptr<ORArchiveBackend> libarchive = ORLibarchiveBackend::open(volumes);
    if (auto sevenZip = OR7zipBackend::open(volumes, libarchive != nullptr))
        return sevenZip;
    return libarchive;
}
