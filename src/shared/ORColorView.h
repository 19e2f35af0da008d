#pragma once

#include <QWidget>

// A view filled with the window colour of the desktop's appearance (dark grey or
// white); it repaints by itself when the appearance changes. Text on it (its labels,
// check boxes and radio buttons) takes a colour that reads on that fill, whatever
// Qt's palette is: the desktop may be dark while Qt's palette is light, or the reverse.
class ORColorView : public QWidget
{
    Q_OBJECT
public:
    explicit ORColorView(QWidget *parent = nullptr);

    // base with the window colours for a view filled with background: its fill, and ink
    // that reads on it (fainter for disabled text).
    static QPalette paletteFor(const QPalette &base, const QColor &background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyAppearance();
};
