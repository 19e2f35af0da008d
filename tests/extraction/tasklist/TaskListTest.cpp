#include "extraction/DDTaskView.h"
#include "extraction/ORMultipleTasksView.h"
#include "extraction/ORTaskListsView.h"

#include <QImage>
#include <QList>
#include <gtest/gtest.h>

namespace {

// Hears the list's resize action.
class ResizeListener : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void listResized(QObject *list)
    {
        heights << qobject_cast<ORTaskListsView *>(list)->preferredSize().height();
    }
    QList<int> heights;
};

// A sub-view of a given size, as a row's layouts are.
QWidget *content(int width, int height)
{
    auto *view = new QWidget;
    view->resize(width, height);
    return view;
}

ORMultipleTasksView *rowOfHeight(int height)
{
    auto *row = new ORMultipleTasksView;
    row->setDisplayedView(content(300, height));
    return row;
}

class TaskList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list.resize(400, 600);
        list.setResizeAction("listResized", &listener);
        list.show();
    }
    QColor pixel(int x, int y) { return list.grab().toImage().pixelColor(x, y); }

    ResizeListener listener;
    ORTaskListsView list;
};

TEST_F(TaskList, TotalHeightIsTheRowsPlusOnePixelBetweenNeighbours)
{
    auto *first = rowOfHeight(50);
    list.addTaskView(first);
    EXPECT_EQ(list.totalHeight(), 50);
    EXPECT_EQ(list.preferredSize(), QSize(400, 50));

    auto *second = rowOfHeight(70);
    list.addTaskView(second);
    EXPECT_EQ(list.totalHeight(), 121);
    // The first added hangs at the top; each row is as wide as the list.
    EXPECT_EQ(first->geometry(), QRect(0, 0, 400, 50));
    EXPECT_EQ(second->geometry(), QRect(0, 51, 400, 70));
    EXPECT_EQ(first->taskListsView(), &list);

    list.removeTaskView(first);
    list.removeTaskView(second);
    EXPECT_EQ(list.totalHeight(), 0);
    EXPECT_EQ(list.preferredSize().height(), 0);
    EXPECT_EQ(first->taskListsView(), nullptr);
    delete first;
    delete second;

    // Showing the empty list was its first layout, then each change is reported.
    EXPECT_EQ(listener.heights, (QList<int>{0, 50, 121, 70, 0}));
}

TEST(TaskListLayout, FirstLayoutOfAnEmptyListReportsHeightZero)
{
    ResizeListener listener;
    ORTaskListsView list;
    list.setResizeAction("listResized", &listener);
    EXPECT_EQ(list.totalHeight(), -1);
    list.resize(300, 200);
    list.show();
    EXPECT_EQ(list.totalHeight(), 0);
    EXPECT_EQ(list.preferredSize(), QSize(300, 0));
    EXPECT_EQ(listener.heights, QList<int>{0});
}

TEST_F(TaskList, ResizeActionOnlyWhenTheTotalChanges)
{
    auto *row = rowOfHeight(40);
    list.addTaskView(row);
    listener.heights.clear();
    list.setHeight(40, row);
    list.resize(500, 600);
    EXPECT_TRUE(listener.heights.isEmpty());
    EXPECT_EQ(row->width(), 500) << "rows follow the list's width";
    EXPECT_EQ(row->displayedView()->width(), 500) << "and the sub-view the row's";
    list.setHeight(45, row);
    EXPECT_EQ(listener.heights, QList<int>{45});
}

TEST_F(TaskList, RemovingTheTopRowMovesTheOthersUpAndSwapsTheirColours)
{
    auto *a = rowOfHeight(30);
    auto *b = rowOfHeight(30);
    auto *c = rowOfHeight(30);
    for (auto *row : {a, b, c})
        list.addTaskView(row);
    EXPECT_EQ(pixel(10, 10), ORTaskListsView::oddRowColor());
    EXPECT_EQ(pixel(10, 31 + 10), ORTaskListsView::evenRowColor());
    EXPECT_EQ(pixel(10, 62 + 10), ORTaskListsView::oddRowColor());
    EXPECT_EQ(pixel(10, 30), ORTaskListsView::separatorColor()) << "the line in the gap";
    EXPECT_EQ(pixel(10, 61), ORTaskListsView::separatorColor());

    list.removeTaskView(a);
    delete a;
    EXPECT_EQ(b->geometry().top(), 0);
    EXPECT_EQ(c->geometry().top(), 31);
    EXPECT_EQ(pixel(10, 10), ORTaskListsView::oddRowColor());
    EXPECT_EQ(pixel(10, 31 + 10), ORTaskListsView::evenRowColor());
    EXPECT_EQ(list.taskViews(), (QList<DDTaskView *>{b, c}));
}

TEST_F(TaskList, TallerSubViewPushesTheRowsBelowDown)
{
    auto *a = new ORMultipleTasksView;
    a->setDisplayedView(content(300, 40));
    auto *b = rowOfHeight(40);
    list.addTaskView(a);
    list.addTaskView(b);
    listener.heights.clear();

    QWidget *tall = content(300, 90);
    a->setDisplayedView(tall);
    EXPECT_EQ(a->height(), 90);
    EXPECT_EQ(b->geometry().top(), 91);
    EXPECT_EQ(listener.heights, QList<int>{90 + 1 + 40});
    EXPECT_EQ(tall->geometry(), QRect(0, 0, 400, 90));
}

TEST_F(TaskList, DeletingARowInTheListLaysTheListOut)
{
    auto *a = rowOfHeight(30);
    auto *b = rowOfHeight(20);
    list.addTaskView(a);
    list.addTaskView(b);
    delete a;
    EXPECT_EQ(list.totalHeight(), 20);
    EXPECT_EQ(b->geometry().top(), 0);
}

TEST(MultipleTasksView, ShowsExactlyOneSubViewAndTakesItsHeight)
{
    ORMultipleTasksView row;
    EXPECT_EQ(row.height(), 0);
    QWidget *first = content(320, 60);
    row.setDisplayedView(first);
    // Never shown before: the row takes the sub-view's size.
    EXPECT_EQ(row.size(), QSize(320, 60));
    EXPECT_EQ(first->parentWidget(), &row);

    QWidget *second = content(500, 80);
    row.setDisplayedView(second);
    EXPECT_EQ(first->parentWidget(), nullptr) << "the old sub-view is taken out, not deleted";
    EXPECT_EQ(second->parentWidget(), &row);
    EXPECT_EQ(second->geometry(), QRect(0, 0, 320, 80)) << "the row's width is kept";
    // Not in a list: nobody sets the row's height, and nothing is reported.
    EXPECT_EQ(row.taskListsView(), nullptr);
    EXPECT_EQ(row.height(), 60);
    EXPECT_EQ(row.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 1);

    row.setDisplayedView(first);
    EXPECT_EQ(second->parentWidget(), nullptr);
    delete second;
}

} // namespace

#include "TaskListTest.moc"
