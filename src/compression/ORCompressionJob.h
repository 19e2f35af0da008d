#pragma once

#include "archive/writers/ORNamePatterns.h"
#include "archive/writers/ORWriteResult.h"
#include "archive/writers/ORWriterEntries.h"
#include "compression/ORCompressionOptions.h"
#include "compression/ORCompressionResult.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class ORWriterProgress;

// Turns a list of files and folders into archives in a destination folder (run on the
// compression worker, or from the command line):
// - zip: one archive per folder, holding the folder's contents, and one archive for all
//   plain files, named after the first of them; with a password AES-256;
// - 7z: one archive of all items, named after the first;
// - every other kind: one archive of all items, named after the first, with the kind as
//   its extension.
// Archives are written under hidden names and moved to free names ("Photos.zip",
// "Photos 2.zip") when complete; a run that fails or is cancelled leaves nothing behind.
// Options: the level, for 7z solid or not and names encrypted or not, zip and 7z cut into
// volumes (Photos.z01 … Photos.zip, Photos.7z.001 …), and names left out.
class ORCompressionJob
{
    Q_DECLARE_TR_FUNCTIONS(ORCompressionJob)
public:
    ORCompressionJob(const QStringList &items, const QString &kind, const QString &password,
                     const QString &destination);

    // The kinds offered, "zip" and "7z" first; each is also the archive's extension.
    static QStringList kinds();
    static bool takesPassword(const QString &kind);
    // The levels a kind offers, in order (none for tar, cpio and iso), and the one it is
    // written at unless another is chosen: Best for 7z and tar.bz2 (7-Zip's ultra and
    // bzip2's own default), Normal for the others.
    static QList<ORCompressionLevel> levels(const QString &kind);
    static ORCompressionLevel defaultLevel(const QString &kind);
    // The level a kind is written at: the chosen one when the kind offers it, else its default.
    static ORCompressionLevel levelFor(const QString &kind,
                                       std::optional<ORCompressionLevel> chosen);

    void setOptions(const ORCompressionOptions &options);
    const ORCompressionOptions &options() const { return m_options; }
    // The level this job writes at.
    ORCompressionLevel level() const;
    // An item's last name without its last extension ("report.final.txt" -> "report.final",
    // folder "x.y" -> "x"); a name that is only an extension loses its dot (".profile" ->
    // "profile").
    static QString baseName(const QString &path);

    // The smallest volume, in bytes.
    static constexpr qint64 SmallestVolume = 64 * 1024;

    // The base names of the archives this job writes, in order, before free names.
    QStringList archiveBaseNames() const;
    // Names the job's archive when it writes only one (else ignored); empty: the default.
    // The kind's extension, when the name ends in it, is not added a second time.
    void setArchiveName(const QString &name) { m_archiveName = nameWithoutExtension(name, m_kind); }
    // name without a final ".kind" (any letter case) when something is left before it:
    // "Report.zip" -> "Report" for zip, "Backup.tar.gz" -> "Backup" for tar.gz.
    static QString nameWithoutExtension(const QString &name, const QString &kind);

    ORCompressionResult run(ORWriterProgress &progress);

private:
    struct Plan
    {
        QString fileName;
        QList<ORWriterEntry> entries;
        QStringList items;
    };

    // The items that are not left out themselves.
    QStringList includedItems() const;
    qint64 volumeSize() const;
    QStringList sevenZipExclusions(const QStringList &items) const;
    ORWriteResult plan(QList<Plan> *plans) const;
    ORWriteResult archiveTo7Z(const Plan &plan, ORWriterProgress &progress, QStringList *written);
    ORWriteResult archiveToZip(const Plan &plan, ORWriterProgress &progress, QStringList *written);
    ORWriteResult archiveOthers(const Plan &plan, ORWriterProgress &progress, QStringList *written);
    ORWriteResult writeWith(const Plan &plan, QStringList *written,
                            const std::function<ORWriteResult(const QString &)> &writer);
    QString fileNameFor(const QString &baseName, int count) const;

    QStringList m_items;
    QString m_kind;
    QString m_password;
    QString m_destination;
    QString m_archiveName;
    ORCompressionOptions m_options;
    ORNamePatterns m_excluded;
};
