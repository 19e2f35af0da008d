#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ORArchiveManageController;

// The finishing of an extraction job on the main thread: the items written into the
// hidden temporary folder are moved to free names in the destination (by the folder
// rule), the archive is moved to the Trash and the result opened when the settings say
// so; when the items cannot be moved they are kept where they are and the user is told.
// A failed job's temporary folder is removed. Part of the job, which owns it.
class ORExtractionFinishing
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveManageController)
public:
    explicit ORExtractionFinishing(ORArchiveManageController &job) : job(job) {}

    void extractFinished();
    void extractFailed();

    static QStringList itemsIn(const QString &folder);
    // The enclosing folder's path when it is the folder's only item and a real folder;
    // empty otherwise.
    static QString loneEnclosingFolder(const QString &folder, const QString &enclosing);
    // Whether folder holds nothing: no item, or only the enclosing folder, empty.
    static bool holdsNothing(const QString &folder, const QString &enclosing);

private:
    void finishPlacing(const QString &finalPath);
    bool placeEveryItem(const QString &folder, QString *firstPlaced);
    void keepTemporaryFolder(const QString &target, const QString &kept);

    ORArchiveManageController &job;
};
