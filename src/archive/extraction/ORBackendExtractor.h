#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/extraction/OREntryData.h"
#include "archive/extraction/ORExpansionGuard.h"
#include "archive/extraction/ORExtractionCallbacks.h"
#include "archive/extraction/ORExtractionNames.h"
#include "archive/extraction/ORExtractionPasswords.h"
#include "archive/extraction/ORItemPlacement.h"
#include "archive/extraction/ORProgressReporter.h"

#include <QSet>
#include <functional>
#include <memory>

class OREntryWriter;

// The extraction object over any backend: the rules of extraction (names, encodings,
// passwords, safety, folders, dates, reports) live here and in the parts it coordinates; the
// backend only reads.
//
// Names are read as the extraction goes. Seekable formats whose headers cost little are
// read once in parse() for encoding detection and the total size. Streamed formats are read
// once: from the first non-Unicode, non-ASCII name on, such names are written under
// provisional names (ORProvisionalNames); at the end the encoding is detected from all
// names read, the questions are asked, and the items are renamed (ORExtractionNames).
class ORBackendExtractor : public ORArchiveExtractor
{
public:
    // Opens another backend over the same volumes, for a pass over every header.
    using BackendOpener =
        std::function<std::unique_ptr<ORArchiveBackend>(const ORArchiveVolumes::Set &)>;

    // backend may be null only when the set misses its first volume.
    ORBackendExtractor(const ORArchiveVolumes::Set &volumes,
                       std::unique_ptr<ORArchiveBackend> backend, BackendOpener reopen);
    ~ORBackendExtractor() override;

    QString filename() const override;
    QStringList allFilenames() const override;
    bool volumeScanningFailed() const override;
    QString missingVolumeName() const override;
    QString neededProgram() const override;
    QString neededPackage() const override;
    bool caresAboutPasswordEncoding() const override;
    QString currentFilename() const override;
    void setPasswordEncodingName(const QString &encodingName) override;
    void setPassword(const QString &password) override;
    void setDelegate(ORArchiveExtractorDelegate *delegate) override;
    void setPropagatesRelevantMetadata(bool on) override;
    void setAlwaysRenamesFiles(bool on) override;
    void setCopiesArchiveModificationTimeToEnclosingDirectory(bool on) override;
    void setCopiesArchiveModificationTimeToSoloItems(bool on) override;
    void setResetsDateForSoloItems(bool on) override;
    void setExpansionLimit(qint64 bytes) override;
    void addIndexFilter(int index) override;
    void setTestsOnly(bool on) override;
    int parse() override;
    void setDestination(const QString &folder) override;
    void setRemovesEnclosingDirectoryForSoloItems(bool on) override;
    void setEnclosingDirectoryName(const QString &name) override;
    QString defaultEnclosingDirectoryName() const override;
    int unarchive() override;
    QString enclosingDirectoryName() const override;
    QString createdItem() const override;
    bool wasSoloItem() const override;

private:
    int headerPass();
    // The encoding over every header, read by a backend of its own.
    std::optional<ORNameEncodingDetector::Result> detectOverAllHeaders();
    // Holds another program that unpacks the archive to the expansion limit.
    void limitExpansion();
    int testArchive();
    // writer: null when testing.
    int extractEntries(OREntryWriter *writer);

    ORArchiveVolumes::Set m_volumes;
    BackendOpener m_reopen;
    std::unique_ptr<ORArchiveBackend> m_backend;

    ORExtractionCallbacks m_callbacks;
    ORExtractionPasswords m_passwords;
    ORExtractionNames m_names;
    ORProgressReporter m_progress;
    ORExpansionGuard m_guard;
    OREntryData m_data;
    ORItemPlacement m_placement;

    bool m_propagatesMetadata = false;
    bool m_alwaysRenames = false;
    QSet<int> m_filter;
    bool m_testsOnly = false;

    QString m_destination;
    QString m_enclosingName; // null: no enclosing folder

    bool m_parsed = false;
    int m_parseResult = 0;
    qint64 m_requiredSpace = 0;         // declared sizes of the entries to extract, holes left out
    qint64 m_expansionLimitSetting = 0; // 0: from the archive's size
};
