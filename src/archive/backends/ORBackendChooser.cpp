#include "archive/backends/ORBackendChooser.h"

#include "archive/backends/OR7zipBackend.h"
#include "archive/backends/ORAceBackend.h"
#include "archive/backends/ORAppleSingleBackend.h"
#include "archive/backends/ORArcBackend.h"
#include "archive/backends/ORBinHexBackend.h"
#include "archive/backends/ORCommandLineBackend.h"
#include "archive/backends/ORCpmPackedBackend.h"
#include "archive/backends/ORFreezeBackend.h"
#include "archive/backends/ORLbrBackend.h"
#include "archive/backends/ORLibarchiveBackend.h"
#include "archive/backends/ORMacBinaryBackend.h"
#include "archive/backends/ORNitroBackend.h"
#include "archive/backends/ORNscripterBackend.h"
#include "archive/backends/ORPackBackend.h"
#include "archive/backends/ORRefusedBackend.h"
#include "archive/backends/ORStuffItX.h"
#include "archive/backends/ORSwfBackend.h"
#include "archive/backends/ORZipBackend.h"
#include "archive/backends/ORZooBackend.h"
#include "archive/core/ORArchiveError.h"

#include <QFile>

std::unique_ptr<ORArchiveBackend> ORBackendChooser::open(const ORArchiveVolumes::Set &volumes)
{
    return open(volumes, true);
}

std::unique_ptr<ORArchiveBackend> ORBackendChooser::open(const ORArchiveVolumes::Set &volumes,
                                                         bool conversions)
{
    // A zip of plain entries alone is read by the program itself, from its directory.
    if (auto zip = ORZipBackend::open(volumes))
        return zip;
    // libarchive reads most formats in-process; 7-Zip takes encrypted 7z, which libarchive
    // cannot decrypt, and what libarchive does not recognise.
    std::unique_ptr<ORArchiveBackend> libarchive = ORLibarchiveBackend::open(volumes);
    // An outside decoder made for the content (LHA of any method, PMarc, Amiga disks, …)
    // before 7-Zip's broader reading.
    // Spark and PAK archives, which the program reads itself, before nomarch takes ARC's.
    if (!libarchive) {
        if (auto arc = ORArcBackend::open(volumes))
            return arc;
    }
    ORCommandLineBackend::Missing missing;
    if (auto decoder =
            ORCommandLineBackend::open(volumes, libarchive != nullptr, conversions, &missing))
        return decoder;
    // The formats that the program reads itself; NScripter's archives, which have no
    // signature, last.
    if (!libarchive) {
        if (auto apple = ORAppleSingleBackend::open(volumes))
            return apple;
        if (auto macBinary = ORMacBinaryBackend::open(volumes))
            return macBinary;
        if (auto binHex = ORBinHexBackend::open(volumes))
            return binHex;
        if (auto ace = ORAceBackend::open(volumes))
            return ace;
        if (auto library = ORLbrBackend::open(volumes))
            return library;
        if (auto packed = ORCpmPackedBackend::open(volumes))
            return packed;
        if (auto zoo = ORZooBackend::open(volumes))
            return zoo;
        if (auto frozen = ORFreezeBackend::open(volumes))
            return frozen;
        if (auto film = ORSwfBackend::open(volumes))
            return film;
        if (auto unixPacked = ORPackBackend::open(volumes))
            return unixPacked;
        if (auto rom = ORNitroBackend::open(volumes))
            return rom;
        if (auto nscripter = ORNscripterBackend::open(volumes))
            return nscripter;
    }
    if (auto sevenZip = OR7zipBackend::open(volumes, libarchive != nullptr))
        return sevenZip;
    if (!libarchive) {
        QFile file(volumes.first);
        if (file.open(QIODevice::ReadOnly) && ORStuffItX::recognises(file.read(8)))
            return std::make_unique<ORRefusedBackend>(volumes, ORArchiveError::UndocumentedFormat);
    }
    if (!libarchive && !missing.program.isEmpty())
        return std::make_unique<ORRefusedBackend>(volumes, ORArchiveError::MissingProgram,
                                                  missing.program, missing.package);
    return libarchive;
}
