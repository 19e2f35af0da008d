#pragma once

#include <QLabel>

// A one-line label that draws its text elided when the row is too narrow: the file name
// in it loses its middle, the rest of the sentence stays. text() is always the whole
// text, which is also the tooltip while it is shortened.
class ORElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ORElidedLabel(QWidget *parent = nullptr);

    // format's %1 is the name; the line reads format.arg(name).
    void setTextWithName(const QString &format, const QString &name);
    void setText(const QString &text);
    // What is drawn at the current width.
    QString displayedText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateToolTip();

    QString format = QStringLiteral("%1");
    QString name;
};
