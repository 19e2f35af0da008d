#pragma once

#include "archive/backends/ORToolProcess.h"
#include "archive/backends/ORUnpackedFile.h"
#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORPrivateFolder.h"

#include <QList>
#include <QSet>
#include <memory>

// The backend on the 7-Zip program (7zz) for what libarchive cannot do: encrypted 7z
// (also with encrypted names), ARJ, compound files (MSI) and other formats only 7-Zip
// reads. The listing comes from "7zz l -slt"; the data from one "7zz x" of the whole
// archive into a private folder inside the work folder, whose files are then read entry by entry,
// so that every item reaches the destination through the same checks as any other entry. The
// password goes to 7zz on its standard input, never on its command line.
class OR7zipBackend : public ORArchiveBackend
{
public:
    // Null when 7zz is not installed, or the volumes hold nothing this backend should read.
    // libarchiveReads tells whether libarchive opened them (then only encrypted 7z is taken).
    static std::unique_ptr<OR7zipBackend> open(const ORArchiveVolumes::Set &volumes,
                                               bool libarchiveReads);
    // The 7zz program, or empty when it is not installed.
    static QString program();
    ~OR7zipBackend() override;

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override { return m_fatal; }
    qint64 bytesConsumed() const override;
    qint64 archiveSize() const override { return m_archiveSize; }
    QString currentVolume() const override { return m_volumes.first; }
    bool listsHeadersCheaply() const override { return m_listed; }
    bool isSingleFile() const override { return false; }
    bool caresAboutPasswordEncoding() const override { return false; }
    bool decryptsEntries() const override { return true; }
    void setPasswordSource(PasswordSource source) override { m_passwordSource = std::move(source); }
    void setStopCheck(std::function<bool()> check) override { m_stopCheck = std::move(check); }
    void setWorkFolder(const QString &folder) override { m_workFolder = folder; }
    void endWork() override;
    void setWorkLimit(qint64 bytes, WorkLimit allowed) override
    {
        m_workLimit = bytes;
        m_workAllowed = std::move(allowed);
    }
    void setWorkProgress(WorkProgress progress) override { m_workProgress = std::move(progress); }

    // Parses the output of "7zz l -slt" into entries; false when it holds no listing.
    static bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries);
    // The entries that 7zz names in its error output ("ERROR: <reason> : <path>") among
    // names; false when a line names none of them (the archive as a whole failed).
    static bool failedEntries(const QByteArray &errors, const QSet<QByteArray> &names,
                              QSet<QByteArray> *failed);
    // The last whole percentage in the progress output of "7zz x -bsp1" ("  0%", then
    // " 42% 3 - name", each overwritten with backspaces), or -1 when it holds none.
    static int lastPercent(const QByteArray &output);

private:
    explicit OR7zipBackend(const ORArchiveVolumes::Set &volumes);
    // Runs 7zz with arguments; input, when given, is written to its standard input.
    ORToolProcess::Result run(const QStringList &arguments, const QByteArray &input) const;
    // Makes sure a password is at hand that has not failed before; NoError, or the code
    // to end with when none is given (WrongPassword once one was tried).
    int takePassword(bool *tried);
    // Lists the archive, asking for the password when the names are encrypted.
    int list();
    // Extracts the whole archive into the private folder, asking for the password.
    int extractAll();
    // After a failed run that names some entries with data as failed, not all: keeps the
    // unpacked folder with those marked damaged. False otherwise.
    bool keepIntactEntries(const QByteArray &errors);
    // The ORArchiveError code for a failed run.
    static int failureCode(const ORToolProcess::Result &result);

    ORArchiveVolumes::Set m_volumes;
    qint64 m_archiveSize = 0;
    bool m_namesEncrypted = false;
    bool m_listed = false;
    bool m_fatal = false;
    QList<ORBackendEntry> m_entries;
    qint64 m_totalSize = 0;
    int m_index = -1;
    qint64 m_doneSize = 0;

    QString m_workFolder;
    std::unique_ptr<ORPrivateFolder> m_extracted;
    QByteArray m_password;
    bool m_hasPassword = false;
    QList<QByteArray> m_failedPasswords;

    // Entries that 7zz could not unpack intact while the others came out: each fails on
    // its own, as damaged.
    QSet<QByteArray> m_damaged;
    ORUnpackedFile m_file; // the current entry's data, as the program unpacked it
    bool m_dataStarted = false;

    WorkProgress m_workProgress;
    QByteArray m_progressTail; // the end of 7zz's output so far, for a percentage cut in two
    double m_workFraction = 0; // of the data unpacked by the running 7zz

    PasswordSource m_passwordSource;
    std::function<bool()> m_stopCheck;
    qint64 m_workLimit = 0; // 0: what the program unpacks is not watched
    WorkLimit m_workAllowed;
};
