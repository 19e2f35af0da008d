#include "archive/ORArchiveReader.h"

#include "archive/backends/ORBackendChooser.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/extraction/ORBackendExtractor.h"
#include "archive/listing/ORBackendHandle.h"

#include <QFileInfo>

namespace {

std::unique_ptr<ORArchiveBackend> chooseBackend(const ORArchiveVolumes::Set &volumes)
{
    return ORBackendChooser::open(volumes);
}

} // namespace

namespace ORArchiveReader {

std::unique_ptr<ORArchiveHandle> openForListing(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    const ORArchiveVolumes::Set volumes = ORArchiveVolumes::find(path);
    std::unique_ptr<ORArchiveBackend> backend = chooseBackend(volumes);
    if (!backend)
        return nullptr;
    return std::make_unique<ORBackendHandle>(volumes, std::move(backend));
}

std::unique_ptr<ORArchiveExtractor> openForExtraction(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    const ORArchiveVolumes::Set volumes = ORArchiveVolumes::find(path);
    std::unique_ptr<ORArchiveBackend> backend = chooseBackend(volumes);
    if (!backend) {
        // A volume set without its first volume, or whose folder could not be searched for
        // it, is still an archive: parse() tells why it cannot be read.
        if (volumes.isVolumeSet && (volumes.missingVolume || volumes.scanningFailed))
            return std::make_unique<ORBackendExtractor>(volumes, nullptr, chooseBackend);
        return nullptr;
    }
    return std::make_unique<ORBackendExtractor>(volumes, std::move(backend), chooseBackend);
}

} // namespace ORArchiveReader
