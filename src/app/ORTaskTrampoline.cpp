#include "app/ORTaskTrampoline.h"

ORTaskTrampoline::ORTaskTrampoline(QObject *target, ORTaskQueueObject *queue)
    : actual(target), parent(queue)
{
}

void ORTaskTrampoline::append(ORTaskQueueObject::Invocation call) const
{
    if (parent)
        parent->newTaskWithTarget(actual, std::move(call));
}
