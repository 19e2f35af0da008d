#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QTreeView>
#include <QUrl>
#include <functional>

class QMimeData;

// The browser's tree view. A drag out of it carries real files: when the drag starts,
// the pane stages the selected items as files and the drag offers their URLs. Files
// dropped onto it from elsewhere go into the archive when the pane takes them: into the
// folder row under the pointer (framed while the drag is over it), a file row's folder,
// or the top row; a drag out of the view itself dropped back onto it does nothing.
// Space asks for a preview, Return opens the current row, Delete and F2 ask to delete and
// rename the selected rows.
class ORArchiveOutlineView : public QTreeView
{
    Q_OBJECT
public:
    explicit ORArchiveOutlineView(QWidget *parent = nullptr);

    // Makes the drag's data (the staged files' URLs); null: no drag.
    std::function<QMimeData *()> prepareDrag;
    // Runs the drag; the default is the desktop's drag and drop. Tests replace it.
    std::function<Qt::DropAction(QMimeData *)> performDrag;
    // Starts a drag of the selected rows, as the mouse does.
    void beginDrag() { startDrag(Qt::CopyAction); }
    // True when files dropped now would be taken (the archive can be changed).
    std::function<bool()> acceptsFiles;
    // The folder row that a drop at pos (in the viewport) goes into.
    QModelIndex dropFolderAt(const QPoint &pos) const;

signals:
    void previewRequested();
    void openRequested(const QModelIndex &index);
    void deleteRequested();
    void renameRequested();
    // Local files dropped onto the view, for the folder row folder.
    void filesDropped(const QStringList &paths, const QModelIndex &folder);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The local files a drag carries, or none when it is not to be taken.
    QStringList droppedFiles(const QDropEvent *event) const;
    void setDropFolder(const QModelIndex &folder);

    QPersistentModelIndex dropFolder;
};
