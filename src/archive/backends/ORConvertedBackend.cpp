#include "archive/backends/ORConvertedBackend.h"

#include "archive/backends/ORBackendChooser.h"
#include "archive/core/ORArchiveVolumes.h"

std::unique_ptr<ORConvertedBackend>
ORConvertedBackend::open(std::unique_ptr<ORPrivateFolder> folder, const QString &converted,
                         const QString &original)
{
    ORArchiveVolumes::Set volumes;
    volumes.first = converted;
    volumes.volumes = {converted};
    // The converted file is read as it is: no further conversion (no chains of decoders).
    std::unique_ptr<ORArchiveBackend> inner = ORBackendChooser::open(volumes, false);
    if (!inner)
        return nullptr;
    std::unique_ptr<ORConvertedBackend> backend(new ORConvertedBackend);
    backend->m_folder = std::move(folder);
    backend->m_inner = std::move(inner);
    backend->m_original = original;
    return backend;
}
