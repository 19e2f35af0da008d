#pragma once

#include <QLabel>
#include <QStringList>

class QMimeData;

// Receives the paths dropped on a file drop view.
class ORDropFilesViewDelegate
{
public:
    virtual ~ORDropFilesViewDelegate() = default;
    virtual void obtainFilesPath(const QStringList &paths) = 0;
};

// A view that takes files and folders dragged from a file manager (text/uri-list) and
// hands their paths, in the drag's order, to its delegate. A label, so that the picture
// in the drop area can be one too.
class ORDropFilesView : public QLabel
{
    Q_OBJECT
public:
    explicit ORDropFilesView(QWidget *parent = nullptr);

    ORDropFilesViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ORDropFilesViewDelegate *delegate) { m_delegate = delegate; }

    // The local files and folders a drag offers, in its order; empty when it offers none.
    static QStringList localPaths(const QMimeData *data);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Hands the dropped paths on.
    virtual void deliver(const QStringList &paths);

private:
    ORDropFilesViewDelegate *m_delegate = nullptr;
};
