#pragma once

#include <QLabel>

class QMimeData;

// Told about an archive dropped on an ORDropArchiveImageView.
class ORDropArchiveImageViewDelegate
{
public:
    virtual ~ORDropArchiveImageViewDelegate() = default;
    virtual void obtainFilesPathImage(const QString &path) = 0;
};

// The picture in the browser's drop area; takes drops as ORDropArchiveView does.
class ORDropArchiveImageView : public QLabel
{
    Q_OBJECT
public:
    explicit ORDropArchiveImageView(QWidget *parent = nullptr);
    void setDelegate(ORDropArchiveImageViewDelegate *delegate) { m_delegate = delegate; }

    // Takes a drop of data: true when it held one supported archive, which the delegate
    // receives; a refused drop is explained to the user.
    bool performDrop(const QMimeData *data);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    ORDropArchiveImageViewDelegate *m_delegate = nullptr;
};
