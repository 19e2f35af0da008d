#pragma once

#include "archive/backends/ORCommandLineDecoder.h"
#include "archive/backends/ORToolProcess.h"
#include "archive/backends/ORUnpackedFile.h"
#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORPrivateFolder.h"

#include <QList>
#include <memory>

// The backend over an outside decoder (ORCommandLineDecoder): its listing is read once;
// on the first entry data it extracts the whole archive in a fresh private folder inside the
// work folder, and the
// entries' data is then read from there by the names of the listing, without following
// links, so that every item reaches the destination through the usual checks.
class ORCommandLineBackend : public ORArchiveBackend
{
public:
    // The decoders this program knows, in order of preference.
    static const QList<ORCommandLineDecoder> &decoders();
    // The first decoder that recognised the content but is not installed.
    struct Missing
    {
        QString program;
        QString package;
    };
    // Null when no installed decoder recognises the content or its listing fails; a refusing
    // backend when the content cannot be read (ORRefusedBackend). conversions: whether
    // decoders that convert the file into another archive are tried.
    static std::unique_ptr<ORArchiveBackend> open(const ORArchiveVolumes::Set &volumes,
                                                  bool libarchiveReads, bool conversions,
                                                  Missing *missing);
    // The open() for one decoder (tests).
    static std::unique_ptr<ORArchiveBackend> openWith(const ORCommandLineDecoder &decoder,
                                                      const ORArchiveVolumes::Set &volumes);
    // The arguments with "%archive" (input, when given, else archive) and "%stem" (of
    // archive) put in.
    static QStringList arguments(const QStringList &pattern, const QString &archive,
                                 const QString &input = QString());
    ~ORCommandLineBackend() override;

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override;
    qint64 archiveSize() const override { return m_archiveSize; }
    QString currentVolume() const override { return m_volumes.first; }
    bool listsHeadersCheaply() const override { return true; }
    bool isSingleFile() const override { return m_decoder.singleFile && m_entries.size() == 1; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return false; }
    void setPasswordSource(PasswordSource) override {}
    void setStopCheck(std::function<bool()> check) override { m_stopCheck = std::move(check); }
    void setWorkFolder(const QString &folder) override { m_workFolder = folder; }
    void endWork() override;
    void setWorkLimit(qint64 bytes, WorkLimit allowed) override
    {
        m_workLimit = bytes;
        m_workAllowed = std::move(allowed);
    }

private:
    ORCommandLineBackend(const ORCommandLineDecoder &decoder, const ORArchiveVolumes::Set &volumes);
    int extractAll();
    // Runs the extraction into a fresh private folder inside parent, what it writes there
    // held to watch's limit (its folder is filled in here).
    int runExtraction(const QString &parent, ORToolProcess::Watch watch);
    // Gives the files the decoder wrote the names its renamed() chooses.
    void renameUnpacked();
    // The entries of what the decoder wrote (Unpacked); links are not followed.
    void listExtracted();

    ORCommandLineDecoder m_decoder;
    QString m_program;
    ORArchiveVolumes::Set m_volumes;
    qint64 m_archiveSize = 0;
    QList<ORBackendEntry> m_entries;
    qint64 m_totalSize = 0;
    int m_index = -1;
    qint64 m_doneSize = 0;
    bool m_fatal = false;
    int m_extractCode = -1; // -1 until extracted

    QString m_workFolder;
    std::unique_ptr<ORPrivateFolder> m_extracted;
    ORUnpackedFile m_file; // the current entry's data, as the program unpacked it
    bool m_dataStarted = false;
    std::function<bool()> m_stopCheck;
    qint64 m_workLimit = 0; // 0: what the program unpacks is not watched
    WorkLimit m_workAllowed;
};
