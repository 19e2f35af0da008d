#pragma once

#include "archive/names/ORRawName.h"
#include "archive/writers/ORArchiveEdit.h"
#include "browser/ORDropArchiveImageView.h"
#include "browser/ORDropArchiveView.h"
#include "shared/ORBaseViewCter.h"
#include "shared/ORProgressOverlay.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ORArchiveEditor;
class ORBrowserArchiveInfo;
class ORBrowserChanges;
class ORBrowserExtraction;
class ORBrowserListing;
class ORBrowserPreview;
class ORBrowserUpdates;
class ORArchiveSortProxy;
class ORStagedEditWatch;
class ORWriterProgress;
class QTimer;
class ORArchiveTreeModel;
class ORArchiveOutlineView;
class ORUnarchiveWrapper;
class QMimeData;
class QPushButton;
struct ORTreeNode;
namespace Ui {
class ORArchiveContentsViewController;
}

// The "Extract" pane: lists an archive as a tree without extracting it (on a worker,
// behind a progress overlay that counts the entries and can be cancelled), asks for
// the names' encoding or the password when it must, and then extracts, opens, previews
// or drags out what the user selects. Archives of the formats that can be changed (zip,
// 7z, the tar kinds) also take files and folders (Add, or a drop on the tree), new
// folders, renames and deletions, each written on a worker behind the overlay as a new
// archive that replaces the old one once it reads back intact; an entry opened in
// another program and saved there is offered to be put back into the archive.
class ORArchiveContentsViewController : public ORBaseViewCter,
                                        public ORDropArchiveViewDelegate,
                                        public ORDropArchiveImageViewDelegate
{
    Q_OBJECT
public:
    // What the pane shows.
    enum State { Empty, Busy, AskingEncoding, AskingPassword, Listed };
    // The listing state shared by every pane.
    enum ListingState { PasswordRefused = 0, PasswordAccepted = 1, Listing = 2, NoEntries = 3 };

    // What the pane asks of the application: extraction jobs and the preferences.
    struct Application
    {
        std::function<void(const QString &)> unarchiveZip;
        std::function<void(const QString &, const QList<int> &)> unarchiveEntries;
        std::function<void()> openPrefsWindow;
        // A test job for the archive, in the task window.
        std::function<void(const QString &)> testArchive;
    };

    explicit ORArchiveContentsViewController(QWidget *parent = nullptr);
    ~ORArchiveContentsViewController() override;

    void initNib(const QString &layoutName, ORBasedViewCterDelegate *delegate) override;
    QString identifier() const override { return QStringLiteral("Extract"); }
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override { return tr("Extract"); }

    void setApplication(Application application) { app = std::move(application); }
    // The program temporary folder to list into (tests); empty: the program's own.
    void setTemporaryFolder(const QString &folder) { temporaryFolder = folder; }

    // Opens an archive: lists it when listing is on (or forceListing), else hands it to
    // an extraction job.
    void getArchiveContainerWithPath(const QString &path, bool forceListing = false);
    void obtainFilesPath(const QString &path) override;
    void obtainFilesPathImage(const QString &path) override;
    void setArchivePath(const QString &path) { m_archivePath = path; }
    QString archivePath() const { return m_archivePath; }

    // ---- actions ----
    void toggleExtractAll();
    // The selected items: a zip archive's by the pane itself (after asking where), other
    // archives' as a job restricted to their entries; no selection: the whole archive.
    void toggleExtractSelectedItem();
    void togglePreview();
    // Tests the listed archive in the task window (nothing is written).
    void toggleTest();
    // Shows the listed archive's Properties window (one at a time).
    void toggleProperties();
    QDialog *propertiesWindow() const { return m_propertiesWindow; }
    // Asks, then clears.
    void toggleClearAll();
    void clearAllFiles();
    void togglePasswordOK();
    void togglePasswordCancel();
    void toggleHowToUse();
    // Opens the preferences window.
    void toggleSettings();
    // Asks for an archive and lists it (whatever the listing setting says).
    void toggleOpenArchive();
    // Extracts a file row into a private folder and opens it; a folder row expands.
    void openItem(const QModelIndex &index);

    // ---- changing the archive ----
    // Why the archive on show cannot be changed, in a sentence; empty when it can.
    QString changeBlocker() const;
    // Asks for files and folders and adds them into the selected folder (a selected
    // file's folder; the top without a selection).
    void toggleAddItems();
    void toggleNewFolder();
    void toggleRename();
    // Asks, naming the selected items, then deletes them.
    void toggleDelete();
    // Adds files and folders into the folder of the view's row folder (the top row or an
    // invalid index: the archive's top); asks first when names are taken there.
    void addFiles(const QStringList &paths, const QModelIndex &folder);
    // Writes the change and lists the archive again; done is said when it worked and
    // reveal (an entry's cleaned name) is selected.
    void applyChange(const ORArchiveEdit &edit, const QString &done, const QString &reveal);
    // Puts the changed file of an opened entry back into the archive (the update bar's
    // Update), or leaves it (Ignore).
    void toggleUpdateEntry();
    void toggleIgnoreUpdate();
    ORStagedEditWatch *editWatch() const { return watch; }

    // The pane's own extraction of the selected rows into destination (zip archives).
    void extractBeing(const QString &destination);
    // Stages the selected rows as files and returns the drag's data (file URLs); null
    // when nothing is selected or the staging was cancelled.
    QMimeData *mimeDataForSelection();

    State state() const { return m_state; }
    // What a drop on the empty pane does under the listing setting, in a sentence.
    static QString dropText();
    static int listingState();
    ORUnarchiveWrapper *archiveWrapper() const { return wrapper.get(); }
    ORArchiveOutlineView *outlineView() const;
    ORArchiveTreeModel *treeModel() const { return model; }
    ORArchiveSortProxy *sortProxy() const { return proxy; }
    QWidget *howtousWindow() const { return helpWindow; }
    ORProgressOverlay *progressOverlay() const { return overlay; }
    // The node of a row of the view.
    const ORTreeNode *nodeAt(const QModelIndex &viewIndex) const;
    // The selected nodes, outermost only (a node inside a selected folder is left out).
    QList<const ORTreeNode *> selectedNodes() const;

signals:
    void stateChanged(State state);
    // The pane's own extraction ended; failures: entries that could not be written.
    void extractionFinished(const QStringList &failures);
    // A preview was shown, or an item opened (with the file handed to the desktop).
    void previewShown();
    void itemOpened(const QString &file);
    // A change of the archive ended; written: the archive was replaced by the changed one.
    void changeFinished(bool written, const QString &message);

protected:
    // The listing setting may have changed in Preferences meanwhile: the empty pane's
    // text follows it when the pane is shown or its window is active again.
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The pane's jobs, each in its own class, share the pane's widgets and state.
    friend class ORBrowserListing;
    friend class ORBrowserExtraction;
    friend class ORBrowserPreview;
    friend class ORBrowserChanges;
    friend class ORBrowserArchiveInfo;
    friend class ORBrowserUpdates;

    void setState(State state);
    ORProgressOverlay *newOverlay(const QString &label = QString());
    void setBtnEnable(bool enable);
    void updateStatus();
    // A line beside the entry count that says what the last action did.
    void setNote(const QString &note);
    // Escape presses cancel, Return (and Enter) the focused button of the bar or else
    // defaultButton, while the focus is in the bar.
    static void addBarKeys(QWidget *bar, QPushButton *defaultButton, QPushButton *cancel);

    std::unique_ptr<Ui::ORArchiveContentsViewController> ui;
    ORArchiveTreeModel *model;
    ORArchiveSortProxy *proxy;
    QPointer<ORProgressOverlay> overlay;
    QWidget *helpWindow = nullptr;
    std::shared_ptr<ORUnarchiveWrapper> wrapper;
    Application app;
    QString temporaryFolder;
    QString m_archivePath;
    QString listedPath;
    ORRawName encodingSample;
    quint64 generation = 0;
    State m_state = Empty;

    // The change written now, and what it waits for.
    struct PendingChange
    {
        ORArchiveEdit edit;
        QString done;
        QString reveal;
    };
    std::optional<PendingChange> pendingChange; // waiting for the password
    std::shared_ptr<ORWriterProgress> changeProgress;
    std::shared_ptr<ORArchiveEditor> editor;
    QTimer *changeTimer = nullptr;
    QString relistPassword; // the next listing's, instead of asking
    QString revealAfterListing;
    QString noteAfterListing;
    ORStagedEditWatch *watch = nullptr;
    QPointer<QDialog> m_propertiesWindow;
    quint64 commentGeneration = 0;

    std::unique_ptr<ORBrowserListing> m_listing;
    std::unique_ptr<ORBrowserExtraction> m_extraction;
    std::unique_ptr<ORBrowserPreview> m_preview;
    std::unique_ptr<ORBrowserChanges> m_changes;
    std::unique_ptr<ORBrowserArchiveInfo> m_info;
    std::unique_ptr<ORBrowserUpdates> m_updates;
};
