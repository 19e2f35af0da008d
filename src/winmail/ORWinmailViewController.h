#pragma once

#include "shared/ORBaseViewCter.h"
#include "shared/ORProgressOverlay.h"
#include "winmail/DDDatDropDelegate.h"
#include "winmail/DDWinmailParser.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class ORWinmailTreeModel;
struct ORWinmailNode;
class QModelIndex;
class QTreeView;
namespace Ui {
class ORWinmailViewController;
}

// The main window's "Winmail" pane: a winmail.dat file or a mail (.eml) dropped on it (or
// handed to the program) is decoded on a worker into a private output folder; the pane
// shows the message's subject, sender and date, its files as an outline, and its text.
// Files are previewed in the shared preview window (button or Space), opened with the
// desktop's application (double-click), and saved under free names.
class ORWinmailViewController : public ORBaseViewCter, public DDDatDropDelegate
{
    Q_OBJECT
public:
    enum State { Empty, Decoding, Listing };

    explicit ORWinmailViewController(QWidget *parent = nullptr);
    ~ORWinmailViewController() override;

    QString identifier() const override { return QStringLiteral("Winmail"); }
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override { return tr("Winmail"); }

    // Opens a dropped file: the previous list goes, the file is decoded behind the
    // progress overlay into a new output folder.
    void getFilePath(const QString &path) override;
    void getFilePathImage(const QString &path) override { getFilePath(path); }

    State state() const;
    QString srcPath() const { return m_srcPath; }
    QString destPath() const { return m_destPath; }
    const DDWinmailParser::Message &message() const { return m_message; }
    ORWinmailTreeModel *model() const { return treeModel; }
    QTreeView *outlineView() const;
    ORProgressOverlay *HUD() const { return hud; }

    // Empties the list (the output folder stays until the next start).
    void clearAllFiles();
    // Asks, then clears.
    void toggleClearAll();
    // Shows the selected file in the shared preview window, or closes the window when it
    // shows that file already.
    void togglePreviewPanel();
    void previewItem(const QModelIndex &index);
    // Saves the selected items (one through a save panel, several into a chosen folder),
    // or the whole message as a folder when nothing is selected.
    void toggleSave();
    // Saves every listed item into a chosen folder.
    void toggleSaveAll();
    // Copies each item to its target on a worker behind the overlay; a taken target
    // gets a free name ("name 2.ext"); failures are reported in one alert.
    void executeSaveOperation(const QList<QPair<QString, QString>> &copies);

signals:
    // A decode ended (listing or not); tests wait for it.
    void decodeFinished(bool listing);
    // A save ended; failures holds one line per item that could not be saved.
    void saveFinished(const QStringList &failures);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Outcome;

    void reloadDData();
    void setBtnEnable(bool enable);
    void setDropViewHidden(bool hidden);
    void setViewHidden(bool hidden);
    void showAlert(const QString &text);
    // Marks the nodes of the files named in damaged, below node.
    static void markDamaged(ORWinmailNode *node, const QStringList &damaged);
    // Says which files failed their checksum.
    void showDamage(const DDWinmailParser::Damage &damage);
    // A line beside the buttons that says what the last action did.
    void setNote(const QString &note);
    // Opens a file with its application, or says that the desktop has none.
    void openFile(const QString &path);
    void showOutcome(const std::shared_ptr<Outcome> &outcome);
    void updateButtons();
    void openItem(const QModelIndex &index);
    QStringList selectedPaths() const;
    QString messageFolderName() const;

    std::unique_ptr<Ui::ORWinmailViewController> ui;
    ORWinmailTreeModel *treeModel;
    QPointer<ORProgressOverlay> hud;
    QString m_srcPath;
    QString m_destPath;
    QString pendingPath; // a file handed over while a decode runs
    DDWinmailParser::Message m_message;
    QString lastPreviewPath;
};
