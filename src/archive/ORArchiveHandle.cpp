/*
 * Checks that the path is a file, finds its volume set and wraps a backend opened on that set in
 * an ORBackendHandle; null when there is no file or no backend.
 */
#include "archive/ORArchiveHandle.h"

#include "archive/ORArchiveBackend.h"
#include "archive/ORArchiveVolumes.h"
#include "archive/ORBackendHandle.h"

#include <QFileInfo>

std::unique_ptr<ORArchiveHandle> ORArchiveHandle::open(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    const ORArchiveVolumes::Set volumes = ORArchiveVolumes::find(path);
    std::unique_ptr<ORArchiveBackend> backend = ORArchiveBackend::open(volumes);
    if (!backend)
        return nullptr;
    return std::make_unique<ORBackendHandle>(volumes, std::move(backend));
}
