#pragma once

#include "browser/ORDropArchiveView.h"

// Told about an archive dropped on an ORDropArchiveImageView.
class ORDropArchiveImageViewDelegate
{
public:
    virtual ~ORDropArchiveImageViewDelegate() = default;
    virtual void obtainFilesPathImage(const QString &path) = 0;
};

// The picture in the browser's drop area: takes drops as ORDropArchiveView does and tells
// its own delegate.
class ORDropArchiveImageView : public ORDropArchiveView
{
    Q_OBJECT
public:
    explicit ORDropArchiveImageView(QWidget *parent = nullptr) : ORDropArchiveView(parent) {}
    void setDelegate(ORDropArchiveImageViewDelegate *delegate) { m_imageDelegate = delegate; }

protected:
    void deliver(const QString &path) override;

private:
    ORDropArchiveImageViewDelegate *m_imageDelegate = nullptr;
};
