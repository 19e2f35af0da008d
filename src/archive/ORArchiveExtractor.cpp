#include "archive/ORArchiveExtractor.h"

#include "archive/ORArchiveBackend.h"
#include "archive/ORArchiveVolumes.h"
#include "archive/ORBackendExtractor.h"

#include <QFileInfo>

std::unique_ptr<ORArchiveExtractor> ORArchiveExtractor::open(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    const ORArchiveVolumes::Set volumes = ORArchiveVolumes::find(path);
    std::unique_ptr<ORArchiveBackend> backend = ORArchiveBackend::open(volumes);
    if (!backend) {
        // A volume set without its first volume, or whose folder could not be searched for
        // it, is still an archive: parse() tells why it cannot be read.
        if (volumes.isVolumeSet && (volumes.missingVolume || volumes.scanningFailed))
            return std::make_unique<ORBackendExtractor>(volumes, nullptr);
        return nullptr;
    }
    return std::make_unique<ORBackendExtractor>(volumes, std::move(backend));
}
