#pragma once

#include "archive/extraction/ORArchiveExtractor.h"
#include "extraction/ORArchiveTaskViewBase.h"
#include "extraction/ORProgressMeter.h"

#include "extraction/ORArchiveTestRun.h"
#include "extraction/ORExtractionFinishing.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

// One extraction job: opens an archive, extracts it on a worker thread into a hidden
// temporary folder inside the destination while asking its row for passwords,
// encodings and what to do about errors, and then places the result (finishing).
//
// Jobs are held in std::shared_ptr; the worker thread and every queued call that
// carries the job hold it too, so a running job lives until its finish action.
class ORArchiveManageController : public QObject,
                                  public ORArchiveExtractorDelegate,
                                  public std::enable_shared_from_this<ORArchiveManageController>
{
    Q_OBJECT

public:
    static std::shared_ptr<ORArchiveManageController> initWithFilename(const QString &path);
    ~ORArchiveManageController() override;

    QString destination() const { return m_destination; }
    void setDestination(const QString &folder) { m_destination = folder; }
    ORArchiveTaskViewBase *taskView() const { return m_view; }
    void setTaskView(ORArchiveTaskViewBase *view) { m_view = view; }
    bool isCancelled() const { return m_isCancelled; }
    void setIsCancelled(bool cancelled) { m_isCancelled = cancelled; }
    bool isErrors() const { return m_isErrors; }

    // How a job ended.
    enum class Outcome {
        Pending,    // not ended yet
        Succeeded,  // the result was placed
        Incomplete, // the archive broke off after damaged entries were passed over; what
                    // could be read was placed, and the row said what is missing
        Failed,     // nothing was placed
        Cancelled,  // stopped by the user, or dropped before it ran
    };
    Outcome outcome() const { return m_outcome; }
    // The message shown in the row about the failure or the missing entries; after a job
    // that went on past damaged entries, where the contents are and what is missing.
    QString outcomeMessage() const { return m_outcomeMessage; }
    // The entries that could not be extracted (the job went on past them).
    qsizetype missingEntryCount() const { return m_missingEntries.size(); }
    // A test job reads every entry to its end through the extraction's checks and writes
    // nothing: it needs no destination. It succeeds when every entry is intact; its
    // outcome message then says so, else it names the damaged entries.
    void setTestsOnly(bool on) { m_testsOnly = on; }
    bool testsOnly() const { return m_testsOnly; }
    // After a test: the files read, and those that failed.
    int testedFileCount() const { return m_testedFiles; }
    int damagedEntryCount() const { return int(m_missingEntries.size()); }
    // True from runWithFinishAction until the finish action (the worker may use the row).
    bool isExtracting() const { return m_extracting; }

    // The first volume's path once prepared, the given path before.
    QString filename() const;
    // Every volume's path once prepared; empty before.
    QStringList allFilenames() const;
    bool volumeScanningFailed() const;
    bool caresAboutPasswordEncoding() const;
    QString currentArchiveName() const;
    // The hidden temporary folder of this job (set when it runs).
    QString tmpdest() const { return m_tmpdest; }
    bool hasReader() const { return m_reader != nullptr; }
    // After a successful job: the item placed in the destination, or the destination
    // itself when the items went straight into it.
    QString resultPath() const { return m_resultPath; }

    // Opens the archive with the reader; afterwards hasReader() tells whether it could.
    void prepare();
    // The same on a worker thread (the volume scan and a zip's central directory take
    // a while); done runs on context's thread afterwards, unless context is gone.
    void prepareInBackground(QObject *context, std::function<void()> done);
    // Starts the job; returns at once. When it ends, selector (an invokable method of
    // target taking QObject *) is called with this controller on the main thread.
    void runWithFinishAction(const QByteArray &selector, QObject *target);

    // Rules: the per-job override when set (>= 0), else the setting.
    int folderCreationMode() const;
    bool copyArchiveDateToExtractedFolder() const;
    bool changeDateOfExtractedSingleItems() const;
    bool deleteArchive() const;
    bool openExtractedItem() const;
    void setFolderMode(int mode) { m_folderMode = mode; }
    void setCopydateMode(int mode) { m_copydateMode = mode; }
    void setChangeFileMode(int mode) { m_changeFileMode = mode; }
    void setRemoveArchiveMode(int mode) { m_removeArchiveMode = mode; }
    void setOpenFolderMode(int mode) { m_openFolderMode = mode; }
    // How far an entry may grow before the user is asked whether to go on (bytes);
    // 0, the default, leaves it to the reader (a multiple of the archive's size).
    void setExpansionLimit(qint64 bytes) { m_expansionLimit = bytes; }
    // The entries this job extracts (indices into the archive; empty for all). A job
    // takes the process-wide entry selection list as it is when the job is created: a
    // later request's list never changes what an earlier, waiting job extracts.
    QList<int> entrySelection() const { return m_entrySelection; }
    void setEntrySelection(const QList<int> &indices) { m_entrySelection = indices; }

    // Process-wide state shared by all jobs (the password and the entry selection are in
    // ORExtractionSession).
    // Resets the temporary-folder numbering (tests).
    static void resetTemporaryFolderCounter();
    // Unattended jobs ask nothing: every question is answered "stop" and messages go to
    // standard error instead of the row (command-line use without a user).
    static void setUnattended(bool unattended);
    static bool isUnattended();

public slots:
    // Cancel action of the row while the job runs.
    void archiveTaskViewCancelled(QObject *view);

signals:
    // Emitted on the main thread just before the finish action is called.
    void finished(bool succeeded);

protected:
    // ORArchiveExtractorDelegate, on the worker thread.
    bool extractionShouldStop(ORArchiveExtractor *extractor) override;
    QString encodingNameForRawName(ORArchiveExtractor *extractor, const ORRawName &name) override;
    void extractionNeedsPassword(ORArchiveExtractor *extractor) override;
    void willExtractEntry(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                          const QString &targetPath) override;
    void extractionProgress(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                            qint64 entryDone, qint64 entrySize, qint64 totalDone,
                            qint64 totalSize) override;
    void extractionEstimatedProgress(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                                     double entryFraction, double totalFraction) override;
    void didExtractEntry(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                         const QString &targetPath, int errorCode) override;
    bool extractionExceedsExpansionLimit(ORArchiveExtractor *extractor,
                                         const OREntryProperties &entry, qint64 written,
                                         qint64 limit) override;

private:
    explicit ORArchiveManageController(const QString &path);

    void extract();
    // The worker's part of a test job is in a class of its own.
    friend class ORArchiveTestRun;
    // A message of an unattended job, on standard error.
    static void printMessage(const QString &message);
    // The next ".TarnvaleN" name in the destination (absolute).
    QString nextTemporaryFolder() const;
    void postFinished();
    void postFailed();
    // Worker thread: the row's questions, or their unattended answers.
    bool askError(const QString &message);
    void tellOpenError(const QString &message);
    // The error's description; a missing volume is named.
    QString describeError(int code) const;
    // Main thread (the finishing is in a class of its own).
    friend class ORExtractionFinishing;
    // Shows message in the row (or prints it when unattended), then calls then().
    void showNotice(const QString &message, std::function<void()> then);
    void callFinishAction(Outcome outcome);
    QString nameText(const ORRawName &name) const;
    QString missingEntriesText() const;
    // "“a”, “b”, … and N more": the first few names.
    static QString quotedNames(const QStringList &entries);
    // "N entries are missing: …." (the names of the first few).
    QString missingEntriesSentence() const;
    // Worker: passes a measurement on to the row a few times a second.
    void reportProgress(qint64 done, qint64 total, double fraction);

    ORArchiveTaskViewBase *m_view = nullptr;
    // The row as it was when the job started: the only one the worker talks to. The
    // main thread may clear m_view meanwhile; the delegate keeps a running job's row
    // alive until the job ends.
    ORArchiveTaskViewBase *m_workerView = nullptr;
    std::unique_ptr<ORArchiveExtractor> m_reader;
    QString m_archivename;
    QString m_destination;
    QString m_tmpdest;
    QString m_resultPath;
    bool m_tmpdestRemembered = false;
    std::atomic<quint32> m_selectedEncoding{0};
    // The fileEncode setting as the job began: read once, not for every entry's name.
    quint32 m_fileEncode = 0;
    QPointer<QObject> m_finishTarget;
    QByteArray m_finishSelector;
    int m_folderMode = -1;
    int m_copydateMode = -1;
    int m_changeFileMode = -1;
    int m_removeArchiveMode = -1;
    int m_openFolderMode = -1;
    qint64 m_expansionLimit = 0;
    QList<int> m_entrySelection;
    std::atomic<bool> m_isCancelled{false};
    std::atomic<bool> m_isIgnoreAll{false};
    std::atomic<bool> m_isErrors{false};
    std::atomic<bool> m_extracting{false};
    Outcome m_outcome = Outcome::Pending;
    QString m_outcomeMessage;
    // Worker thread until posted: the archive broke off after passed-over errors.
    bool m_incomplete = false;
    int m_placementMode = 1;
    QString m_fatalDescription;
    // Names of the entries that could not be extracted, and the entry being written.
    QStringList m_missingEntries;
    QString m_currentEntryName;
    QString m_currentEntryTarget;
    // This job's password, overwritten when the job ends.
    QString m_password;
    // Worker only.
    ORProgressMeter m_meter;
    QElapsedTimer m_clock;
    qint64 m_archiveBytes = 0;
    bool m_passwordGiven = false; // a password from the user was handed to the reader
    bool m_testsOnly = false;
    // Worker, a test: files read, and the entries that could not be checked (other causes
    // than damage) with the first such cause.
    int m_testedFiles = 0;
    QStringList m_uncheckedEntries;
    int m_uncheckedCode = 0;
    std::unique_ptr<ORExtractionFinishing> m_finishing;
    std::unique_ptr<ORArchiveTestRun> m_testRun;
};
