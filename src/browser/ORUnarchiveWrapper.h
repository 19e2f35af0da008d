#pragma once

#include "archive/names/ORRawName.h"
#include "browser/ORArchiveItem.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class ORArchiveHandle;

// The browser's handle on one archive: opens it with the reader, lists every entry in
// one pass into compact items (their names in one shared text), and afterwards answers
// questions by entry name or item. Nothing is written while listing: icons and types come
// from the names, and an item gets a real file only when it needs one (dragged out,
// previewed, opened), by extracting it then. Entry data is read only on demand. Calls
// must not overlap (one thread at a time).
class ORUnarchiveWrapper
{
public:
    // Opens the archive (reads its headers; done on a worker). Lists nothing.
    explicit ORUnarchiveWrapper(const QString &path);
    ~ORUnarchiveWrapper();

    // How the names are to be decoded, by the extraction's rules: the filename-encoding
    // setting, else the detected encoding when its confidence reaches the threshold.
    // False when the user must choose; sample then receives a name to show the choice on.
    bool chooseNameEncoding(ORRawName *sample);
    void setNameEncoding(quint32 encoding);
    // The encoding the names that are not declared Unicode are read in; 0 when none was
    // needed or chosen.
    quint32 nameEncoding() const { return m_nameEncoding; }
    // The first names as they read in encoding (for the question's live samples).
    QStringList sampleNames(quint32 encoding, int count) const;

    // Lists the archive. progress (may be empty) receives the number of entries done and
    // answers false to stop; then false is returned. temporaryFolder: the program
    // temporary folder (empty: the program's own), in which earlier listings' folders are
    // removed and this listing's folder is made, empty.
    bool obtainArchiveContents(const std::function<bool(int)> &progress = {},
                               const QString &temporaryFolder = QString());

    // The first entry of that exact name, or -1.
    int indexOfName(const QString &name) const;
    QByteArray itemDataForName(const QString &name);
    QByteArray itemDataForItem(const ORArchiveItem *item);
    bool crypted() const;
    // True while the names are hidden behind the password (a 7z made with -mhe): nothing
    // is listed until the right password is set.
    bool namesNeedPassword() const;
    // null: only the stored copy is cleared; the reader keeps the password it was given.
    void setPassword(const QString &password);
    // True when the item's data reads back non-empty with the password given before.
    bool checkPassword(const ORArchiveItem *item);
    // The smallest file entry that holds data: the cheapest to test a password on.
    const ORArchiveItem *passwordTestItem() const;

    // The item of entry index, or nullptr.
    const ORArchiveItem *item(int index) const;
    bool holdsItem(const ORArchiveItem *item) const;
    ORArchiveHandle *archive() const { return handle.get(); }
    // One item per entry, in entry order.
    const std::vector<ORArchiveItem> &archiveContents() const { return items; }
    // The entry names in entry order (made anew at each call).
    QStringList archiveIndexContents() const;
    // The names' text that the items refer to (the tree keeps it while it lives).
    std::shared_ptr<const ORListingText> listingText() const { return m_text; }
    QString password() const { return m_password; }
    // The root of the tree: the listing folder, with the common top folder when there is one.
    QString tmpArchivePath() const { return m_tmpArchivePath; }
    // The listing folder itself.
    QString listingFolder() const { return m_listingFolder; }
    QString archivePath() const { return m_archivePath; }

    // The listing folder's name: the archive's file name without its last extension.
    static QString listingFolderName(const QString &archivePath);
    // Deletes every folder directly in folder whose name does not contain "winmail".
    static void removeEarlierListings(const QString &folder);

private:
    std::unique_ptr<ORArchiveHandle> handle;
    std::shared_ptr<ORListingText> m_text;
    std::vector<ORArchiveItem> items;
    QString m_password;
    quint32 m_nameEncoding = 0;
    QString m_tmpArchivePath;
    QString m_listingFolder;
    QString m_archivePath;
};
