// Fuzzes the archive reader: the input is written to a file, listed with the listing
// handle (every entry read, every entry extracted on its own), then extracted whole with
// the extraction object into a fresh folder. Every backend is reached, 7-Zip and the
// outside decoders included (their private folders go to a temporary folder of the run's
// own, which must be empty after each input, as must every private folder of the reader).
#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/extraction/ORArchiveExtractorDelegate.h"
#include "archive/extraction/ORExtractionLimits.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/names/OREncodings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

std::string temp_root;

// Answers every question once, the way a patient user would, and stops runaway output.
class FuzzDelegate : public ORArchiveExtractorDelegate
{
public:
    bool extractionShouldStop(ORArchiveExtractor *) override { return false; }
    QString encodingNameForRawName(ORArchiveExtractor *, const ORRawName &) override
    {
        return OREncodings::nameForEncoding(OREncodings::UTF8);
    }
    void extractionNeedsPassword(ORArchiveExtractor *extractor) override
    {
        if (m_passwords++ < 2)
            extractor->setPassword(QStringLiteral("password"));
    }
    void willExtractEntry(ORArchiveExtractor *, const OREntryProperties &, const QString &) override
    {
    }
    void extractionProgress(ORArchiveExtractor *, const OREntryProperties &, qint64, qint64, qint64,
                            qint64) override
    {
    }
    void extractionEstimatedProgress(ORArchiveExtractor *, const OREntryProperties &, double,
                                     double) override
    {
    }
    void didExtractEntry(ORArchiveExtractor *, const OREntryProperties &, const QString &,
                         int) override
    {
    }

private:
    int m_passwords = 0;
};

// Entry data read into memory per entry, and written per extraction, at most.
constexpr qint64 outputLimit = 64 << 20;

void listAndRead(const QString &archive, const QString &folder)
{
    std::unique_ptr<ORArchiveHandle> handle = ORArchiveReader::openForListing(archive);
    if (!handle)
        return;
    handle->setPassword(QStringLiteral("password"));
    const int count = handle->entryCount();
    for (int i = 0; i < count && i < 64; ++i) {
        handle->entryName(i);
        handle->entryRawName(i);
        if (handle->entrySize(i) <= outputLimit)
            handle->entryContents(i);
        if (handle->entrySize(i) <= outputLimit)
            handle->extractEntry(i, folder);
    }
    handle->setNameEncoding(OREncodings::ShiftJIS);
    handle->commonTopDirectory();
}

void extractWhole(const QString &archive, const QString &folder)
{
    std::unique_ptr<ORArchiveExtractor> extractor = ORArchiveReader::openForExtraction(archive);
    if (!extractor)
        return;
    FuzzDelegate delegate;
    extractor->setDelegate(&delegate);
    extractor->setPropagatesRelevantMetadata(true);
    extractor->setAlwaysRenamesFiles(true);
    extractor->setExpansionLimit(outputLimit);
    if (extractor->parse() != ORArchiveError::NoError)
        return;
    extractor->setDestination(folder);
    extractor->setRemovesEnclosingDirectoryForSoloItems(true);
    extractor->unarchive();
}

// Whether the reader left one of its private folders in the folder it extracted into (where
// it makes them: 7-Zip's and the decoders' unpacking folders, the solo item's aside). An
// archive may hold items of such names too, but hardly folders named like mkdtemp's.
bool holdsPrivateFolder(const std::filesystem::path &folder)
{
    static const std::regex privateName(
        R"(\.tarnvale-(7z|x|list|name|move)-[A-Za-z0-9]{6}|\.tarnvale-solo( [0-9]+)?)");
    std::error_code error;
    for (const auto &item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_directory(error) && !item.is_symlink(error) &&
            std::regex_match(item.path().filename().string(), privateName))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-archive-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        abort();
    temp_root = pattern;
    // What the reader and the programs it runs put in the temporary folder stays in the
    // run's own.
    std::filesystem::create_directory(temp_root + "/tmp");
    setenv("TMPDIR", (temp_root + "/tmp").c_str(), 1);
    // A decoder run on opening writes no more than an extraction may.
    ORExtractionLimits::setOpeningLimit(outputLimit);
    atexit([] { std::filesystem::remove_all(temp_root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString root = QString::fromStdString(temp_root);
    const QString archive = root + QStringLiteral("/input");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QString listed = root + QStringLiteral("/listed");
    const QString extracted = root + QStringLiteral("/extracted");
    QDir().mkpath(listed);
    listAndRead(archive, listed);
    extractWhole(archive, extracted);
    // Nothing may appear beside the input and the two output folders, nothing may stay in
    // the temporary folder, and no private folder in the outputs.
    for (const auto &item : std::filesystem::directory_iterator(temp_root)) {
        const std::string name = item.path().filename().string();
        if (name != "input" && name != "listed" && name != "extracted" && name != "tmp")
            abort();
    }
    if (!std::filesystem::is_empty(temp_root + "/tmp") ||
        holdsPrivateFolder(listed.toStdString()) || holdsPrivateFolder(extracted.toStdString()))
        abort();
    std::filesystem::remove_all(listed.toStdString());
    std::filesystem::remove_all(extracted.toStdString());
    return 0;
}
