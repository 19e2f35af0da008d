#pragma once

#include <QWidget>

class ORTaskListsView;

// A row of the task window's list: a view that knows the list it sits in.
class DDTaskView : public QWidget
{
    Q_OBJECT
public:
    explicit DDTaskView(QWidget *parent = nullptr);

    // The list that holds this row, or null when the row is not in one.
    ORTaskListsView *taskListsView() const;
};
