#pragma once

// What the row tests share: a row driven as the extraction worker drives it, a thread of
// its own asking the questions, and helpers to find and click the row's real buttons.

#include "archive/names/OREncodings.h"
#include "archive/names/ORRawName.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "platform/ORFileIcons.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

// Receives cancel and finish actions.
class Receiver : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void cancelled(QObject *sender) { cancels << sender; }
    Q_INVOKABLE void finished(QObject *sender) { finishes << sender; }
    QList<QObject *> cancels;
    QList<QObject *> finishes;
};

template <typename R> R waitFor(std::future<R> &result)
{
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        20000));
    return result.get();
}

struct PasswordAnswer
{
    QString password;
    bool applyToAll = false;
    quint32 encoding = 99;
};

class TaskView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
        window.resize(420, 200);
        window.show();
        row = new ORArchiveTaskView;
    }

    void TearDown() override
    {
        // A failed check may leave a question open: stop it, so that its asker ends
        // before the row is destroyed (a row destroyed under a waiting asker hangs).
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                for (const char *name : {"errorStopButton", "openErrorOkButton",
                                         "passwordStopButton", "encodingStopButton"}) {
                    auto *button = row->findChild<QAbstractButton *>(name);
                    if (button && button->isVisible() && button->isEnabled())
                        button->click();
                }
                return *askers == 0 && receiver.finishes.size() == jobsStarted;
            },
            20000));
    }

    // Runs fn on a thread of its own, as the job's worker does.
    template <typename F> auto onWorker(F fn)
    {
        using R = decltype(fn());
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(fn));
        std::future<R> result = task->get_future();
        ++*askers;
        std::thread([task, count = askers] {
            (*task)();
            --*count;
        }).detach();
        return result;
    }

    std::future<PasswordAnswer> askPassword()
    {
        return onWorker([row = row] {
            PasswordAnswer answer;
            answer.password = row->displayPasswordInputWithApplyToAllPointer(&answer.applyToAll,
                                                                             &answer.encoding);
            return answer;
        });
    }

    void start(const std::shared_ptr<ORArchiveManageController> &job)
    {
        ++jobsStarted;
        job->runWithFinishAction("finished", &receiver);
    }

    void writeFile(const QString &name, const QByteArray &data)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // A zip made by the zip tool; with a password it uses zip's traditional encryption.
    QString makeZip(const QString &name, const QString &password = QString())
    {
        writeFile("inside.txt", "some text for the archive\n");
        QStringList args{"-q"};
        if (!password.isEmpty())
            args << "-P" << password;
        args << name << "inside.txt";
        QProcess zip;
        zip.setWorkingDirectory(dir.path());
        zip.start("zip", args);
        EXPECT_TRUE(zip.waitForFinished(30000));
        EXPECT_EQ(zip.exitCode(), 0);
        QFile::remove(dir.filePath("inside.txt"));
        return dir.filePath(name);
    }

    std::shared_ptr<ORArchiveManageController> preparedJob(const QString &path)
    {
        auto job = ORArchiveManageController::initWithFilename(path);
        job->prepare();
        job->setDestination(dir.path());
        job->setTaskView(row);
        row->setArchiveController(job);
        return job;
    }

    // Shows the row in the list the way the job scheduling does.
    void listRow()
    {
        row->setupWaitView();
        list->addTaskView(row);
    }

    template <typename T = QAbstractButton> T *shown(const char *name)
    {
        T *widget = nullptr;
        const bool appeared = QTest::qWaitFor(
            [&] {
                widget = row->findChild<T *>(name);
                return widget && widget->isVisible() && widget->isEnabled();
            },
            20000);
        return appeared ? widget : nullptr;
    }

    void click(const char *name)
    {
        QAbstractButton *button = shown(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir config;
    QTemporaryDir dir;
    QWidget window;
    ORTaskListsView *list = new ORTaskListsView;
    ORArchiveTaskView *row = nullptr;
    Receiver receiver;
    std::shared_ptr<std::atomic<int>> askers = std::make_shared<std::atomic<int>>(0);
    qsizetype jobsStarted = 0;
};
