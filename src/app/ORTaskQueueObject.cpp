#include "app/ORTaskQueueObject.h"

#include "app/ORTaskTrampoline.h"

#include <QMetaObject>

ORTaskQueueObject::ORTaskQueueObject(QObject *parent) : QObject(parent) {}

ORTaskQueueObject::~ORTaskQueueObject() = default;

void ORTaskQueueObject::setFinishAction(const QByteArray &selector, QObject *target)
{
    finishselector = selector;
    finishtarget = target;
}

ORTaskTrampoline ORTaskQueueObject::taskWithTarget(QObject *target)
{
    return ORTaskTrampoline(target, this);
}

void ORTaskQueueObject::newTaskWithTarget(QObject *target, Invocation invocation)
{
    tasks.append(Task{target, std::move(invocation)});
    restart();
}

void ORTaskQueueObject::finishCurrentTask()
{
    if (!running)
        return;
    tasks.removeFirst();
    running = false;
    restart();
}

void ORTaskQueueObject::stallCurrentTask()
{
    if (!running)
        return;
    running = false;
    stalled = true;
}

void ORTaskQueueObject::restart()
{
    if (running)
        return;
    if (tasks.isEmpty()) {
        // Drained: the finish action runs now, inside the call that drained the queue.
        stalled = false;
        if (finishtarget && !finishselector.isEmpty())
            QMetaObject::invokeMethod(finishtarget, finishselector.constData(),
                                      Qt::DirectConnection, Q_ARG(QObject *, this));
        return;
    }
    running = true;
    stalled = false;
    // Never inside the call that appended the task: the start waits for the next turn.
    const quint64 ticket = ++startTicket;
    QMetaObject::invokeMethod(
        this,
        [this, ticket] {
            if (ticket == startTicket && running)
                startTask();
        },
        Qt::QueuedConnection);
}

void ORTaskQueueObject::startTask()
{
    if (tasks.isEmpty())
        return;
    // Copies: the task may finish itself while it runs, which removes it from the list.
    const Task head = tasks.first();
    if (head.target && head.call)
        head.call(head.target);
}
