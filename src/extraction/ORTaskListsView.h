#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

class DDTaskView;

// The task window's list: rows stacked from the top in the order they were added,
// each as wide as the list and as high as its content, one pixel apart, painted in
// alternating colours with a thin line between them. Its owner hears through the
// resize action when the total height changes.
class ORTaskListsView : public QWidget
{
    Q_OBJECT
public:
    explicit ORTaskListsView(QWidget *parent = nullptr);

    void addTaskView(DDTaskView *row);
    // Takes the row out of the list; the caller owns it from then on.
    void removeTaskView(DDTaskView *row);
    // Sets the row's height, keeping its position and width, and lays the list out.
    void setHeight(int height, DDTaskView *row);
    // selector: an invokable method of target taking (QObject *list); null target = none.
    void setResizeAction(const QByteArray &selector, QObject *target);

    // The list's width and the height of its rows at the last layout.
    QSize preferredSize() const;
    // -1 before the first layout.
    int totalHeight() const { return totalheight; }
    // The least width at which every row shows its texts and controls whole, at the last
    // layout (in a longer language the questions' controls take more room).
    int leastWidth() const { return leastwidth; }
    QList<DDTaskView *> taskViews() const;

    // The colours of odd and even rows and of the line between rows.
    static QColor oddRowColor();
    static QColor evenRowColor();
    static QColor separatorColor();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void layoutSubviews();

    QList<QPointer<DDTaskView>> rows;
    int totalheight = -1;
    int leastwidth = 0;
    QPointer<QObject> resizetarget;
    QByteArray resizeaction;
};
