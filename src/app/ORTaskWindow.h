#pragma once

#include <QWidget>

class ORTaskListsView;

// The small window that lists every job that waits or runs, one row per job. Its
// height always fits the rows; the user can change only its width.
class ORTaskWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ORTaskWindow(QWidget *parent = nullptr);

    ORTaskListsView *taskListsView() const { return list; }

    static constexpr int MinimumWidth = 316;

    // Makes the window as high as the rows (and as wide as the list), keeping its
    // top-left corner; a list without rows leaves it alone.
    void fitToList();

private:
    ORTaskListsView *list;
};
