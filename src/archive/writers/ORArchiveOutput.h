#pragma once

#include "archive/writers/ORWriteResult.h"

#include <QString>
#include <QStringList>
#include <functional>

// Where one archive is written: first inside a hidden folder of its own in the
// destination, then, once complete, moved to the first free name of the destination
// ("Photos.zip", "Photos 2.zip", …) without ever replacing an item. Whatever is not
// committed is deleted.
class ORArchiveOutput
{
public:
    ORArchiveOutput(const QString &destination, const QString &fileName);
    ~ORArchiveOutput();
    ORArchiveOutput(const ORArchiveOutput &) = delete;
    ORArchiveOutput &operator=(const ORArchiveOutput &) = delete;

    // Makes the hidden folder; fails when the destination cannot be written.
    ORWriteResult open();
    // The path the writer writes to (inside the hidden folder).
    QString temporaryPath() const { return m_temporaryPath; }
    // Moves the written archive to its free name and sets path to it.
    ORWriteResult commit(QString *path);
    // Moves the parts of a volume set written beside the temporary path (its name without
    // the extension, then their own endings: "Photos.z01" … "Photos.zip", "Photos.7z.001"
    // …) to the first numbered name free for all of them ("Photos 2.z01" …); paths lists
    // them in order.
    ORWriteResult commitVolumes(QStringList *paths);
    // Puts the written archive in the place of the archive at existing, which lies in the
    // destination, in one rename (there is never a moment without one of the two), with
    // existing's permissions and, where this user may give them, its owner and group.
    ORWriteResult replace(const QString &existing);
    // Deletes the hidden folder and what is in it.
    void discard();

    // Names of hidden folders begin so; nothing else in a destination is touched.
    static QString folderPrefix();
    // Told when a hidden folder is made (true) and when it is gone (false), so that the
    // program can list it and delete it at its next start if this process is killed while
    // writing. Set once, before any writing starts; called on the writing thread.
    using FolderRecorder = std::function<void(const QString &folder, bool made)>;
    static void setFolderRecorder(FolderRecorder recorder);

private:
    QString m_destination;
    QString m_fileName;
    QString m_folder;
    QString m_temporaryPath;
};
