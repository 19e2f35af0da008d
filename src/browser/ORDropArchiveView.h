#pragma once

#include <QLabel>

class QMimeData;

// Told about an archive dropped on an ORDropArchiveView.
class ORDropArchiveViewDelegate
{
public:
    virtual ~ORDropArchiveViewDelegate() = default;
    virtual void obtainFilesPath(const QString &path) = 0;
};

// The browser's drop area: takes exactly one archive and hands its path to the delegate;
// other drops are refused with a short message.
class ORDropArchiveView : public QLabel
{
    Q_OBJECT
public:
    explicit ORDropArchiveView(QWidget *parent = nullptr);
    void setDelegate(ORDropArchiveViewDelegate *delegate) { m_delegate = delegate; }

    // Takes a drop of data: true when it held one supported archive, which the delegate
    // receives; a refused drop is explained to the user.
    bool performDrop(const QMimeData *data);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Hands an accepted archive to the delegate.
    virtual void deliver(const QString &path);

private:
    ORDropArchiveViewDelegate *m_delegate = nullptr;
};
