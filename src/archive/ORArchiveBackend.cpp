#include "archive/ORArchiveBackend.h"

#include "archive/backends/OR7zipBackend.h"
#include "archive/backends/ORCommandLineBackend.h"
#include "archive/backends/ORLibarchiveBackend.h"

std::unique_ptr<ORArchiveBackend> ORArchiveBackend::open(const ORArchiveVolumes::Set &volumes)
{
    // libarchive reads most formats in-process; 7-Zip takes encrypted 7z, which libarchive
    // cannot decrypt, and what libarchive does not recognise.
    std::unique_ptr<ORArchiveBackend> libarchive = ORLibarchiveBackend::open(volumes);
    // An outside decoder made for the content (LHA of any method, PMarc) before 7-Zip's
    // broader reading.
    if (auto decoder = ORCommandLineBackend::open(volumes, libarchive != nullptr))
        return decoder;
    if (auto sevenZip = OR7zipBackend::open(volumes, libarchive != nullptr))
        return sevenZip;
    return libarchive;
}
