#pragma once

#include "app/ORTaskQueueObject.h"

#include <QObject>
#include <QPointer>
#include <type_traits>
#include <utility>

// Stands in for a target object: the one operation sent to it is not run but recorded,
// with copies of its arguments, and appended to the queue. A shared pointer among the
// arguments keeps its object alive while the task waits.
//
//   queue->taskWithTarget(this).record(&AppDelegate::setupExtractArchiveController, job);
class ORTaskTrampoline
{
public:
    ORTaskTrampoline(QObject *target, ORTaskQueueObject *queue);

    template <typename T, typename... Params, typename... Args>
    void record(void (T::*operation)(Params...), Args &&...arguments) const
    {
        static_assert(std::is_base_of_v<QObject, T>, "the target of a task is a QObject");
        static_assert(sizeof...(Params) == sizeof...(Args), "one argument per parameter");
        ORTaskQueueObject::Invocation call =
            [operation, ... args = std::decay_t<Args>(std::forward<Args>(arguments))](
                QObject *target) { (static_cast<T *>(target)->*operation)(args...); };
        append(std::move(call));
    }

    QObject *target() const { return actual; }
    ORTaskQueueObject *queue() const { return parent; }

private:
    void append(ORTaskQueueObject::Invocation call) const;

    QPointer<QObject> actual;
    QPointer<ORTaskQueueObject> parent;
};
