// Fuzzes the program's own decoders of the old formats one at a time: the input is written
// to a file and opened by the backend that TARNVALE_FUZZ_DECODER names (nscripter, nitro,
// cpm, lbr, zoo, arc, freeze, swf, pack, isosession, macbinary, binhex, applesingle, ace), without
// the other backends before it, and every entry's data is read to its end. scripts/fuzz runs it
// once for each decoder.
#include "archive/backends/ORAceBackend.h"
#include "archive/backends/ORAppleSingleBackend.h"
#include "archive/backends/ORArcBackend.h"
#include "archive/backends/ORBinHexBackend.h"
#include "archive/backends/ORCpmPackedBackend.h"
#include "archive/backends/ORFreezeBackend.h"
#include "archive/backends/ORIsoSession.h"
#include "archive/backends/ORLbrBackend.h"
#include "archive/backends/ORLibarchiveBackend.h"
#include "archive/backends/ORMacBinaryBackend.h"
#include "archive/backends/ORNitroBackend.h"
#include "archive/backends/ORNscripterBackend.h"
#include "archive/backends/ORPackBackend.h"
#include "archive/backends/ORSwfBackend.h"
#include "archive/backends/ORZooBackend.h"
#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string temp_root;
std::string decoder_name;

// Data read from one input at most; beyond it the decoder is still working on a bomb.
constexpr qint64 outputLimit = 64 << 20;

std::unique_ptr<ORArchiveBackend> openBackend(const ORArchiveVolumes::Set &volumes)
{
    if (decoder_name == "nscripter")
        return ORNscripterBackend::open(volumes);
    if (decoder_name == "nitro")
        return ORNitroBackend::open(volumes);
    if (decoder_name == "cpm")
        return ORCpmPackedBackend::open(volumes);
    if (decoder_name == "lbr")
        return ORLbrBackend::open(volumes);
    if (decoder_name == "zoo")
        return ORZooBackend::open(volumes);
    if (decoder_name == "arc")
        return ORArcBackend::open(volumes);
    if (decoder_name == "freeze")
        return ORFreezeBackend::open(volumes);
    if (decoder_name == "macbinary")
        return ORMacBinaryBackend::open(volumes);
    if (decoder_name == "binhex")
        return ORBinHexBackend::open(volumes);
    if (decoder_name == "applesingle")
        return ORAppleSingleBackend::open(volumes);
    if (decoder_name == "ace")
        return ORAceBackend::open(volumes);
    if (decoder_name == "swf")
        return ORSwfBackend::open(volumes);
    if (decoder_name == "pack")
        return ORPackBackend::open(volumes);
    // An ISO image of a later session, its addresses moved, then read by libarchive.
    if (decoder_name == "isosession") {
        ORIsoSession::moveToStart(volumes.first);
        return ORLibarchiveBackend::open(volumes);
    }
    abort(); // a name this target does not know
}

void readAll(ORArchiveBackend &backend)
{
    qint64 total = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (backend.rewind() != ORArchiveError::NoError)
            return;
        ORBackendEntry entry;
        for (int index = 0; index < 4096; ++index) {
            const int code = backend.nextEntry(&entry);
            if (code == ORArchiveBackend::End)
                break;
            if (code != ORArchiveError::NoError) {
                if (backend.isFatal())
                    break;
                continue;
            }
            // The second pass lists only, as the browser does.
            if (pass == 1)
                continue;
            for (;;) {
                const char *data = nullptr;
                size_t size = 0;
                qint64 offset = 0;
                const int block = backend.readBlock(&data, &size, &offset);
                if (block != ORArchiveError::NoError)
                    break;
                if (size > 0 && (data == nullptr || offset < 0))
                    abort();
                // Touch every byte, so that a block pointing into freed memory shows.
                volatile char sink = 0;
                for (size_t i = 0; i < size; ++i)
                    sink = char(sink ^ data[i]);
                total += qint64(size);
                if (total > outputLimit)
                    return;
            }
            if (backend.isFatal())
                break;
        }
        backend.bytesConsumed();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *name = getenv("TARNVALE_FUZZ_DECODER");
    if (name == nullptr || *name == '\0') {
        fprintf(stderr, "fuzz_decoders: set TARNVALE_FUZZ_DECODER\n");
        abort();
    }
    decoder_name = name;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fuzz-decoders-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        abort();
    temp_root = pattern;
    atexit([] { std::filesystem::remove_all(temp_root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString archive = QString::fromStdString(temp_root) + QStringLiteral("/input");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ORArchiveVolumes::Set volumes;
    volumes.first = archive;
    volumes.volumes = {archive};
    if (std::unique_ptr<ORArchiveBackend> backend = openBackend(volumes))
        readAll(*backend);
    return 0;
}
