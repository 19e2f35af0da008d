#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/names/ORNameEncodingDetector.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <functional>
#include <memory>

class ORExtractionTarget;

// The extraction object over any backend: the rules of extraction (names, encodings,
// passwords, safety, folders, dates, reports) live here; the backend only reads.
//
// Names are read as the extraction goes. Seekable formats whose headers cost little are
// read once in parse() for encoding detection and the total size. Streamed formats are read
// once: from the first non-Unicode, non-ASCII name on, such names are written under
// provisional names (ORProvisionalNames); at the end the encoding is detected from all
// names read, the questions are asked, and the items are renamed.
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
    void detectFromAllHeaders();
    ORRawName rawNameFor(const ORBackendEntry &entry);
    QString decodedName(const ORBackendEntry &entry, const ORRawName &raw);
    QString decodedLink(const ORBackendEntry &entry);
    // Decoded with the chosen encoding, else the detected one, else Latin-1.
    QString decodeWithChoice(const QByteArray &bytes) const;
    // After a streamed pass with provisional names: detects, asks, renames.
    int finishDeferredNames(ORExtractionTarget &target, QStringList *items);
    quint32 encodingFor(const ORRawName &raw);
    std::optional<QByteArray> providePassword();
    std::optional<QByteArray> untriedPassword();
    QByteArray passwordBytes() const;
    bool shouldStop();

    // target: null when testing.
    int extractEntries(ORExtractionTarget *target);
    // A test of one entry: its data read to the end and dropped.
    int testEntry(const ORBackendEntry &entry, const OREntryProperties &properties);
    int testArchive();
    int extractEntry(ORExtractionTarget &target, const ORBackendEntry &entry,
                     const OREntryProperties &properties, const QString &name, QString *path);
    // fd < 0: the data is read and checked, and dropped (a test).
    int writeData(int fd, const ORBackendEntry &entry, const OREntryProperties &properties);
    // Counts written bytes against the expansion limit; false when the work must stop.
    bool mayWrite(qint64 bytes, const OREntryProperties &properties);
    // The same for what another program has unpacked so far, before it is copied.
    bool mayUnpack(qint64 unpacked);
    // DiskFull when the destination cannot hold size more bytes, else NoError.
    int checkFreeSpace(qint64 size) const;
    void workProgressed(double fraction);
    void reportProgress(const OREntryProperties &properties, qint64 entryDone, qint64 entrySize,
                        bool force);
    void placeItems(const QString &enclosing, const QStringList &items);
    void applySoloDate(const QString &path);

    ORArchiveVolumes::Set m_volumes;
    BackendOpener m_reopen;
    std::unique_ptr<ORArchiveBackend> m_backend;
    ORArchiveExtractorDelegate *m_delegate = nullptr;

    bool m_propagatesMetadata = false;
    bool m_alwaysRenames = false;
    bool m_copiesTimeToEnclosing = false;
    bool m_copiesTimeToSolo = false;
    bool m_resetsSoloDate = false;
    QSet<int> m_filter;
    bool m_testsOnly = false;

    QString m_destination;
    bool m_removesEnclosingForSolo = false;
    QString m_enclosingName; // null: no enclosing folder

    bool m_parsed = false;
    int m_parseResult = 0;
    qint64 m_totalSize = -1;    // of the entries to extract, when every size is known
    qint64 m_requiredSpace = 0; // declared sizes of the entries to extract, holes left out

    qint64 m_expansionLimitSetting = 0; // 0: from the archive's size
    qint64 m_expansionLimit = 0;
    qint64 m_written = 0;
    bool m_expansionAllowed = false;

    bool m_detectionDone = false;
    ORNameEncodingDetector::Result m_detection;
    quint32 m_chosenEncoding = 0;
    bool m_deferring = false;                     // names are provisional until the pass ends
    QList<QPair<QByteArray, QString>> m_deferred; // raw name, provisional name, in order
    QSet<QByteArray> m_deferredSeen;
    QList<QByteArray> m_passNames; // undeclared names read in this pass, for detection
    qint64 m_passNameBytes = 0;

    QString m_password;
    bool m_hasPassword = false;
    QString m_passwordEncodingName;
    QList<QByteArray> m_triedPasswords; // for the current entry
    bool m_stopRequested = false;

    QString m_usedEnclosingName;
    QString m_createdItem;
    bool m_wasSolo = false;

    qint64 m_totalDone = 0;
    qint64 m_workDone = 0;            // of m_totalSize, as another program unpacked it
    OREntryProperties m_currentEntry; // the entry whose data is awaited
    QElapsedTimer m_progressClock;
    qint64 m_lastProgress = -1;
    std::unique_ptr<char[]> m_buffer;
};
