#pragma once

#include "archive/writers/ORArchiveEdit.h"
#include "archive/writers/ORWriteResult.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <atomic>

class ORWriterProgress;

// Changes an archive (run on a worker): the changed archive is written under a hidden
// name in a hidden folder beside the old one, read back whole and compared with what it
// should hold, and only then put in the old one's place in one rename. A failure or a
// cancel at any step leaves the old archive as it was and removes everything written.
// Entries that stay are not recompressed where the format allows it: a zip's are copied
// as they are stored, a tar's pass through libarchive, a 7z is changed by 7zz's own
// commands on a copy.
class ORArchiveEditor
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveEditor)
public:
    enum Phase { Writing, Checking, Replacing };

    struct Archive
    {
        QString path;
        // The writer's kind: "zip", "7z", "tar", "tar.gz", "tar.bz2", "tar.xz", "tar.zst".
        QString kind;
        // The archive's password (empty for none); what is added is encrypted with it.
        QString password;
        // 7z: the names are encrypted and stay so.
        bool encryptedNames = false;
        // The encoding that names not declared as UTF-8 were read in (0: the format's own).
        quint32 nameEncoding = 0;
        // Every entry's name as the browser lists it, in entry order.
        QStringList names;
    };

    explicit ORArchiveEditor(Archive archive) : m_archive(std::move(archive)) {}

    ORWriteResult apply(const ORArchiveEdit &edit, ORWriterProgress &progress);
    // What the worker is doing (read from any thread).
    Phase phase() const { return m_phase.load(); }

private:
    ORWriteResult write7z(const ORArchiveEdit &edit, const QString &target, const QString &folder,
                          ORWriterProgress &progress);

    Archive m_archive;
    std::atomic<Phase> m_phase{Writing};
};
