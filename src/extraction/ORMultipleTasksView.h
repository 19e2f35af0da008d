#pragma once

#include "extraction/DDTaskView.h"

#include <QPointer>

// A row that shows exactly one sub-view at a time and is as high as that sub-view.
class ORMultipleTasksView : public DDTaskView
{
    Q_OBJECT
public:
    explicit ORMultipleTasksView(QWidget *parent = nullptr);

    // Takes every other child view out of the row (they are not deleted: whoever made
    // them keeps them), shows view across the row's width and makes the row as high
    // as view, through the list when the row is in one.
    void setDisplayedView(QWidget *view);
    QWidget *displayedView() const { return displayed; }
    // As wide as the sub-view shown needs for its controls and unwrapped texts.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> displayed;
};
