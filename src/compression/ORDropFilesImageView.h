#pragma once

#include "compression/ORDropFilesView.h"

// Receives the paths dropped on a file drop image view.
class ORDropFilesImageViewDelegate
{
public:
    virtual ~ORDropFilesImageViewDelegate() = default;
    virtual void obtainFilesPathImage(const QStringList &paths) = 0;
};

// The picture in the compression pane's drop area: takes drops as ORDropFilesView does and
// tells its own delegate.
class ORDropFilesImageView : public ORDropFilesView
{
    Q_OBJECT
public:
    explicit ORDropFilesImageView(QWidget *parent = nullptr) : ORDropFilesView(parent) {}

    ORDropFilesImageViewDelegate *delegate() const { return m_imageDelegate; }
    void setDelegate(ORDropFilesImageViewDelegate *delegate) { m_imageDelegate = delegate; }

protected:
    void deliver(const QStringList &paths) override;

private:
    ORDropFilesImageViewDelegate *m_imageDelegate = nullptr;
};
