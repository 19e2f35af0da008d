#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class ORTaskTrampoline;

// A serial queue of recorded calls, run one at a time on the thread that owns the queue.
// A task stays current until somebody calls finishCurrentTask(), so it can last through
// an open panel or a worker thread; the finish action runs each time the queue drains.
class ORTaskQueueObject : public QObject
{
    Q_OBJECT
public:
    // A recorded call: replays one operation, with the arguments it owns, on its target.
    using Invocation = std::function<void(QObject *target)>;

    explicit ORTaskQueueObject(QObject *parent = nullptr);
    ~ORTaskQueueObject() override;

    // selector: an invokable method of target taking (QObject *queue); null target = none.
    void setFinishAction(const QByteArray &selector, QObject *target);

    // A recorder bound to target and to this queue; send it exactly one operation.
    ORTaskTrampoline taskWithTarget(QObject *target);

    // Appends a recorded call (the recorder's way in) and restarts the queue.
    void newTaskWithTarget(QObject *target, Invocation invocation);

    void finishCurrentTask();
    void stallCurrentTask();
    void restart();

    bool isRunning() const { return running; }
    bool isStalled() const { return stalled; }
    // Neither running nor stalled; the list of tasks is not looked at.
    bool isEmpty() const { return !running && !stalled; }
    // Number of tasks held, the current one included.
    int count() const { return int(tasks.size()); }

private:
    struct Task
    {
        QPointer<QObject> target;
        Invocation call;
    };

    void startTask();

    QList<Task> tasks;
    bool running = false;
    bool stalled = false;
    QPointer<QObject> finishtarget;
    QByteArray finishselector;
    // Only the latest posted start may run: a stall or a finish before the posted start
    // is delivered makes the older post stale, so no task ever runs twice at once.
    quint64 startTicket = 0;
};
