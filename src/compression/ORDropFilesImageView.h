#pragma once

#include <QLabel>
#include <QStringList>

// Receives the paths dropped on a file drop image view.
class ORDropFilesImageViewDelegate
{
public:
    virtual ~ORDropFilesImageViewDelegate() = default;
    virtual void obtainFilesPathImage(const QStringList &paths) = 0;
};

// An image that also takes dropped files and folders, like ORDropFilesView.
class ORDropFilesImageView : public QLabel
{
    Q_OBJECT
public:
    explicit ORDropFilesImageView(QWidget *parent = nullptr);

    ORDropFilesImageViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ORDropFilesImageViewDelegate *delegate) { m_delegate = delegate; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    ORDropFilesImageViewDelegate *m_delegate = nullptr;
};
