#pragma once

#include <QList>
#include <QTreeView>
#include <QUrl>
#include <functional>

class QMimeData;

// The browser's tree view. A drag out of it carries real files: when the drag starts,
// the pane stages the selected items as files and the drag offers their URLs. The view
// takes no drops itself, so a drop back onto it does nothing. Space asks for a preview,
// Return opens the current row.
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

signals:
    void previewRequested();
    void openRequested(const QModelIndex &index);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void keyPressEvent(QKeyEvent *event) override;
};
