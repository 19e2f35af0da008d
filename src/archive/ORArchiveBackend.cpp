#include "archive/ORArchiveBackend.h"

#include "archive/backends/ORLibarchiveBackend.h"

std::unique_ptr<ORArchiveBackend> ORArchiveBackend::open(const ORArchiveVolumes::Set &volumes)
{
    // libarchive first; a backend for what it cannot read goes after it.
    if (auto backend = ORLibarchiveBackend::open(volumes))
        return backend;
    return nullptr;
}
