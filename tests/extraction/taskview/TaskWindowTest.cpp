// Closing the task window while jobs exist asks whether to stop them all.
#include "app/ORTaskWindow.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

class Receiver : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void cancelled(QObject *sender) { cancels << sender; }
    QList<QObject *> cancels;
};

QAbstractButton *answerButton(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

class TaskWindowClose : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ORArchiveTaskView *addRow(const QString &name)
    {
        auto *row = new ORArchiveTaskView;
        row->setArchiveController(ORArchiveManageController::initWithFilename(name));
        row->setCancelAction("cancelled", &receiver);
        row->setupWaitView();
        window.taskListsView()->addTaskView(row);
        return row;
    }

    QMessageBox *closeAndGetQuestion()
    {
        window.close();
        QMessageBox *box = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            box = window.stopQuestion();
            return box && box->isVisible();
        }));
        return box;
    }

    QTemporaryDir config;
    ORTaskWindow window;
    Receiver receiver;
};

TEST_F(TaskWindowClose, NoKeepsTheWindowAndTheJobs)
{
    ORArchiveTaskView *row = addRow("/nowhere/a.zip");
    QMessageBox *box = closeAndGetQuestion();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->informativeText().contains("1")) << box->informativeText().toStdString();
    EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), answerButton(box, "No"))
        << "Return never stops the jobs";
    QTest::mouseClick(answerButton(box, "No"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(receiver.cancels.isEmpty());
    EXPECT_TRUE(window.taskListsView()->taskViews().contains(row));
}

TEST_F(TaskWindowClose, YesStopsEveryJobAndAnswersTheOpenQuestion)
{
    ORArchiveTaskView *waiting = addRow("/nowhere/a.zip");
    ORArchiveTaskView *asking = addRow("/nowhere/b.zip");
    std::promise<QString> promise;
    std::future<QString> answer = promise.get_future();
    std::thread worker([asking, &promise] {
        bool all = false;
        quint32 encoding = 0;
        promise.set_value(asking->displayPasswordInputWithApplyToAllPointer(&all, &encoding));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return asking->hasOpenQuestion(); }));

    QMessageBox *box = closeAndGetQuestion();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->informativeText().contains("2")) << box->informativeText().toStdString();
    QTest::mouseClick(answerButton(box, "Yes"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    worker.join();
    EXPECT_TRUE(answer.get().isNull()) << "the open question was answered with stop";
    EXPECT_EQ(receiver.cancels.size(), 2);
    EXPECT_TRUE(receiver.cancels.contains(waiting));
    EXPECT_TRUE(receiver.cancels.contains(asking));
    EXPECT_FALSE(window.isVisible());
}

// The jobs end while the question is open (the window goes with them): nothing is left
// to stop, and the question goes too rather than stay on the screen by itself.
TEST_F(TaskWindowClose, TheQuestionGoesWhenTheJobsEndFirst)
{
    ORArchiveTaskView *row = addRow("/nowhere/a.zip");
    QPointer<QMessageBox> box = closeAndGetQuestion();
    ASSERT_TRUE(box);
    window.taskListsView()->removeTaskView(row);
    delete row;
    window.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box || !box->isVisible(); }));
    EXPECT_TRUE(receiver.cancels.isEmpty());
}

TEST_F(TaskWindowClose, WithoutJobsTheWindowSimplyCloses)
{
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.stopQuestion(), nullptr);
}

} // namespace

#include "TaskWindowTest.moc"
