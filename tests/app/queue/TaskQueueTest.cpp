/*
 * Tests a queue that replays recorded calls one at a time through the event loop. Each test
 * records calls on a Recorder with taskWithTarget().record(), steps the loop by hand with turn(),
 * and compares the Recorder's log after each step. A started task stays current until
 * finishCurrentTask() is called, and when nothing is left the queue calls the Recorder's
 * drained(). The Recorder holds a pointer back to the queue, so that a replayed call can finish
 * its own task.
 */
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskTrampoline.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Receives the replayed calls and the finish action, and writes down what happened.
class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(ORTaskQueueObject *queue) : queue(queue) {}

    void step(QString name) { log << name; }
    // The second entry is written only after finishCurrentTask() returns, so whatever that call
    // runs directly, such as drained(), lands between the two entries.
    void stepAndFinish(QString name)
    {
        log << name;
        queue->finishCurrentTask();
        log << name + " returned";
    }
    void keep(std::shared_ptr<QObject> object) { log << object->objectName(); }

    // Found by name through the string given in SetUp, so it must stay invokable and keep its
    // spelling. It reads isEmpty() during the call, which shows whether the finished task had
    // already left the queue.
    Q_INVOKABLE void drained(QObject *sender)
    {
        log << "drained";
        drainedWhileEmpty = qobject_cast<ORTaskQueueObject *>(sender)->isEmpty();
        ++drainCount;
    }

    ORTaskQueueObject *queue;
    QStringList log;
    int drainCount = 0;
    bool drainedWhileEmpty = false;
};

// One turn of the event loop: the events already posted are delivered, those they
// post in turn wait for the next turn.
void turn()
{
    // The null receiver means all objects, and the MetaCall filter leaves other posted events,
    // such as deferred deletes, where they are.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

class TaskQueue : public ::testing::Test
{
protected:
    void SetUp() override { queue.setFinishAction("drained", &recorder); }
    // One turn is not enough when a delivered call posts another, as stepAndFinish does.
    void TearDown() override
    {
        // Leave nothing posted for the next test.
        for (int i = 0; i < 3; ++i)
            turn();
    }

    ORTaskQueueObject queue;
    Recorder recorder{&queue};
};

TEST_F(TaskQueue, TasksRunOneAtATimeInLaterTurns)
{
    for (const char *name : {"a", "b", "c"})
        queue.taskWithTarget(&recorder).record(&Recorder::step, QString::fromLatin1(name));
    EXPECT_TRUE(recorder.log.isEmpty()) << "recording must never run the call";
    EXPECT_TRUE(queue.isRunning());
    EXPECT_EQ(queue.count(), 3);

    turn();
    EXPECT_EQ(recorder.log, QStringList{"a"});
    // Two spare turns give b the chance to start too early.
    turn();
    turn();
    EXPECT_EQ(recorder.log, QStringList{"a"}) << "b waits until a is finished";

    queue.finishCurrentTask();
    EXPECT_EQ(recorder.log, QStringList{"a"}) << "the next task is posted, not run";
    turn();
    EXPECT_EQ(recorder.log, (QStringList{"a", "b"}));
    queue.finishCurrentTask();
    turn();
    EXPECT_EQ(recorder.log, (QStringList{"a", "b", "c"}));
    // c has run but is still the current task, so the queue has not drained yet.
    EXPECT_EQ(recorder.drainCount, 0);
}

TEST_F(TaskQueue, DrainingCallsFinishActionOnceInsideFinishCurrentTask)
{
    queue.taskWithTarget(&recorder).record(&Recorder::step, QStringLiteral("only"));
    turn();
    queue.finishCurrentTask();
    // No turn() comes between the finish and this check, so drained() ran directly inside
    // finishCurrentTask().
    EXPECT_EQ(recorder.log, (QStringList{"only", "drained"}));
    EXPECT_EQ(recorder.drainCount, 1);
    EXPECT_TRUE(recorder.drainedWhileEmpty);
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.count(), 0);

    // Idle: finishing again changes nothing and does not drain a second time.
    queue.finishCurrentTask();
    turn();
    EXPECT_EQ(recorder.drainCount, 1);

    // Every drain calls the action again.
    queue.taskWithTarget(&recorder).record(&Recorder::step, QStringLiteral("again"));
    turn();
    queue.finishCurrentTask();
    EXPECT_EQ(recorder.drainCount, 2);
}

TEST_F(TaskQueue, FinishOnAnIdleQueueIsIgnored)
{
    queue.finishCurrentTask();
    queue.stallCurrentTask();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_FALSE(queue.isStalled());
    EXPECT_EQ(recorder.drainCount, 0);
}

TEST_F(TaskQueue, TaskThatFinishesItselfPostsTheNextOne)
{
    queue.taskWithTarget(&recorder).record(&Recorder::stepAndFinish, QStringLiteral("first"));
    queue.taskWithTarget(&recorder).record(&Recorder::step, QStringLiteral("second"));
    turn();
    EXPECT_EQ(recorder.log, (QStringList{"first", "first returned"}))
        << "the second task must not run inside the first one";
    // The first task has already left the queue, and the second is posted, which counts as
    // running.
    EXPECT_EQ(queue.count(), 1);
    EXPECT_TRUE(queue.isRunning());
    turn();
    EXPECT_EQ(recorder.log, (QStringList{"first", "first returned", "second"}));
}

TEST_F(TaskQueue, LastTaskFinishingItselfDrainsInsideItsRun)
{
    queue.taskWithTarget(&recorder).record(&Recorder::stepAndFinish, QStringLiteral("t"));
    turn();
    EXPECT_EQ(recorder.log, (QStringList{"t", "drained", "t returned"}));
}

TEST_F(TaskQueue, QueuedCallKeepsItsArgumentAlive)
{
    // A weak pointer watches without owning. Once the inner scope drops job, the queue's recorded
    // argument is what keeps the object alive.
    std::weak_ptr<QObject> watch;
    {
        auto job = std::make_shared<QObject>();
        job->setObjectName("job");
        watch = job;
        queue.taskWithTarget(&recorder).record(&Recorder::keep, job);
    }
    EXPECT_FALSE(watch.expired()) << "the waiting task owns its argument";
    turn();
    EXPECT_EQ(recorder.log, QStringList{"job"});
    EXPECT_FALSE(watch.expired()) << "the current task still holds it";
    queue.finishCurrentTask();
    // Released by the finish itself, with no further turn.
    EXPECT_TRUE(watch.expired()) << "a finished task lets it go";
}

TEST_F(TaskQueue, StalledTaskRunsAgainWhenATaskIsAppended)
{
    queue.taskWithTarget(&recorder).record(&Recorder::step, QStringLiteral("head"));
    turn();
    queue.stallCurrentTask();
    EXPECT_TRUE(queue.isStalled());
    EXPECT_FALSE(queue.isRunning());
    EXPECT_FALSE(queue.isEmpty());

    queue.finishCurrentTask(); // ignored while stalled
    EXPECT_EQ(queue.count(), 1);
    EXPECT_EQ(recorder.drainCount, 0);

    // Appending restarts the queue from its stalled head, not from the new task.
    queue.taskWithTarget(&recorder).record(&Recorder::step, QStringLiteral("tail"));
    EXPECT_TRUE(queue.isRunning());
    EXPECT_FALSE(queue.isStalled());
    turn();
    EXPECT_EQ(recorder.log, (QStringList{"head", "head"})) << "the stalled head is replayed";
    queue.finishCurrentTask();
    turn();
    EXPECT_EQ(recorder.log, (QStringList{"head", "head", "tail"}));
}

TEST_F(TaskQueue, StallBeforeThePostedStartRunsStartsTheHeadOnce)
{
    queue.taskWithTarget(&recorder).record(&Recorder::step, QStringLiteral("head"));
    // Recording has already posted a start, and restart() asks for another. Two turns would reveal
    // a second run of the head.
    queue.stallCurrentTask();
    queue.restart();
    turn();
    turn();
    EXPECT_EQ(recorder.log, QStringList{"head"});
}

TEST_F(TaskQueue, RestartOnAnEmptyQueueCallsTheFinishAction)
{
    // With no task to start, the action is called at once, without a turn.
    queue.restart();
    EXPECT_EQ(recorder.drainCount, 1);
}

} // namespace

#include "TaskQueueTest.moc"
