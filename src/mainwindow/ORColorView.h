#pragma once

#include <QWidget>

// A view filled with the window colour of the desktop's appearance (dark grey or
// white); it repaints by itself when the appearance changes.
class ORColorView : public QWidget
{
    Q_OBJECT
public:
    explicit ORColorView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
