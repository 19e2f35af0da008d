// The job's row, driven as the extraction worker drives it: a thread of its own asks
// the questions, and the test answers them by clicking the row's real buttons.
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

namespace {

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

TEST_F(TaskView, WaitingRowNamesTheArchiveAndItsOtherVolumes)
{
    const QString base = QStringLiteral(TARNVALE_FIXTURES_DIR) + "/archives/rar/";
    for (int i = 1; i <= 4; ++i) {
        const QString name = QString("test_read_format_rar_multivolume.part000%1.rar").arg(i);
        ASSERT_TRUE(QFile::copy(base + name, dir.filePath(name)));
    }
    auto job = ORArchiveManageController::initWithFilename(
        dir.filePath("test_read_format_rar_multivolume.part0001.rar"));
    row->setArchiveController(job);
    listRow();
    auto *field = row->findChild<QLabel *>("waitfield");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "test_read_format_rar_multivolume.part0001.rar")
        << "before preparation the volumes are not known";
    EXPECT_EQ(row->height(), row->waitview()->height());
    EXPECT_EQ(list->totalHeight(), row->height());

    job->prepare();
    ASSERT_EQ(job->allFilenames().size(), 4);
    row->updateWaitView();
    EXPECT_EQ(field->text(), "test_read_format_rar_multivolume.part0001.rar (+3 more)");
}

TEST_F(TaskView, CancelButtonsDisableThemselvesAndCallTheActionIfAny)
{
    preparedJob(makeZip("a.zip"));
    listRow();

    // During setup there is no action: the click only disables the button.
    row->setCancelAction(QByteArray(), nullptr);
    auto *waitCancel = shown("waitCancelButton");
    QTest::mouseClick(waitCancel, Qt::LeftButton);
    EXPECT_FALSE(waitCancel->isEnabled());
    EXPECT_TRUE(receiver.cancels.isEmpty());

    row->setCancelAction("cancelled", &receiver);
    row->setupProgressViewInPreparingMode();
    click("progressCancelButton");
    EXPECT_EQ(receiver.cancels, QList<QObject *>{row});
    EXPECT_FALSE(row->findChild<QAbstractButton *>("progressCancelButton")->isEnabled());
}

TEST_F(TaskView, FirstProgressReportMakesTheBarDeterminate)
{
    preparedJob(makeZip("photos.zip"));
    listRow();
    row->setupProgressViewInPreparingMode();
    auto *action = row->findChild<QLabel *>("actionfield");
    auto *bar = row->findChild<QProgressBar *>("progressindicator");
    auto *name = row->findChild<QLabel *>("namefield");
    EXPECT_EQ(action->text(), "Preparing to extract \"photos.zip\"");
    EXPECT_EQ(bar->maximum(), 0) << "busy while preparing";
    EXPECT_TRUE(name->text().isEmpty());

    auto done = onWorker([this] {
        row->setName("dir/first.jpg");
        row->setProgress(0.1);
        row->setName("dir/second.jpg");
        row->setProgress(0.25);
        return true;
    });
    waitFor(done);
    EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == "dir/second.jpg"; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum() / 4; }));
    EXPECT_EQ(action->text(), "Extracting \"photos.zip\"");
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum() / 4);
    EXPECT_EQ(name->text(), "dir/second.jpg");
}

TEST_F(TaskView, PasswordRowWithTheEncodingPopUpWhenTheEncodingMatters)
{
    auto job = preparedJob(makeZip("locked.zip", "pw"));
    ASSERT_TRUE(job->caresAboutPasswordEncoding());
    listRow();
    row->setupProgressViewInPreparingMode();

    auto answer = askPassword();
    auto *field = shown<QLineEdit>("passwordfield");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(row->height(), ORArchiveTaskView::PasswordViewWithEncodingHeight);
    EXPECT_EQ(list->totalHeight(), 106);
    auto *popup = row->findChild<OREncodePopButton *>("passwordpopup");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->currentText(), "Default encoding");
    EXPECT_EQ(popup->selectedTag(), 0);
    EXPECT_EQ(row->findChild<QLabel *>("passwordmessagefield")->text(),
              "Enter a PASSWORD to open the archive \"locked.zip\".");

    QTest::keyClicks(field, "s3cret");
    auto *applyAll = row->findChild<QCheckBox *>("passwordapplyallcheck");
    QTest::mouseClick(applyAll, Qt::LeftButton, {}, QPoint(6, applyAll->height() / 2));
    ASSERT_TRUE(applyAll->isChecked());
    ASSERT_TRUE(popup->selectItemWithTag(OREncodings::ShiftJIS));
    click("passwordContinueButton");
    const PasswordAnswer got = waitFor(answer);
    EXPECT_EQ(got.password, "s3cret");
    EXPECT_TRUE(got.applyToAll);
    EXPECT_EQ(got.encoding, quint32(OREncodings::ShiftJIS));
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->displayedView() == row->progressview(); }));
    EXPECT_EQ(row->displayedView(), row->progressview()) << "back to progress after the answer";
}

TEST_F(TaskView, PasswordRowWithoutThePopUpWhenTheEncodingDoesNotMatter)
{
    auto job = preparedJob(makeZip("plain.zip"));
    ASSERT_FALSE(job->caresAboutPasswordEncoding());
    listRow();

    // Stop gives a null password.
    auto stopped = askPassword();
    ASSERT_NE(shown("passwordStopButton"), nullptr);
    EXPECT_EQ(row->height(), ORArchiveTaskView::PasswordViewHeight);
    EXPECT_FALSE(row->findChild<OREncodePopButton *>("passwordpopup")->isVisible());
    EXPECT_FALSE(row->findChild<QLabel *>("passwordpopuplabel")->isVisible());
    click("passwordStopButton");
    const PasswordAnswer stop = waitFor(stopped);
    EXPECT_TRUE(stop.password.isNull());
    EXPECT_FALSE(stop.applyToAll);
    EXPECT_EQ(stop.encoding, 0u);

    // Continue with an empty field gives an empty password, not a stop.
    auto empty = askPassword();
    ASSERT_NE(shown("passwordContinueButton"), nullptr);
    auto *field = shown<QLineEdit>("passwordfield");
    EXPECT_TRUE(field->text().isEmpty()) << "the field starts empty for each question";
    click("passwordContinueButton");
    const PasswordAnswer none = waitFor(empty);
    EXPECT_FALSE(none.password.isNull());
    EXPECT_TRUE(none.password.isEmpty());
    EXPECT_EQ(none.encoding, 0u) << "the hidden pop-up gives the default";
}

TEST_F(TaskView, EachQuestionTakesExactlyOneAnswer)
{
    preparedJob(makeZip("twice.zip"));
    listRow();
    auto answers = onWorker([this] {
        bool applyToAll = false;
        quint32 encoding = 0;
        const QString first =
            row->displayPasswordInputWithApplyToAllPointer(&applyToAll, &encoding);
        const QString second =
            row->displayPasswordInputWithApplyToAllPointer(&applyToAll, &encoding);
        return QStringList{first, second};
    });
    auto *field = shown<QLineEdit>("passwordfield");
    QTest::keyClicks(field, "one");
    QAbstractButton *go = shown("passwordContinueButton");
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_FALSE(go->isEnabled()) << "the answer buttons close after the first click";
    QTest::mouseClick(go, Qt::LeftButton);
    // Even a direct second call of the action is not taken as an answer.
    QMetaObject::invokeMethod(row, "continueAfterPassword");

    // The second question must wait for its own answer.
    ASSERT_NE(shown("passwordStopButton"), nullptr);
    EXPECT_TRUE(row->findChild<QLineEdit *>("passwordfield")->text().isEmpty());
    click("passwordStopButton");
    const QStringList got = waitFor(answers);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got.at(0), "one");
    EXPECT_TRUE(got.at(1).isNull()) << "the second question was answered by its own stop";
}

TEST_F(TaskView, ErrorWithChoiceReportsTheIgnoreAllBox)
{
    preparedJob(makeZip("broken.zip"));
    listRow();
    row->setupProgressViewInPreparingMode();
    struct Result
    {
        bool goOn;
        bool ignoreAll;
    };
    const struct
    {
        bool check;
        const char *button;
        bool goOn;
    } cases[] = {{true, "errorContinueButton", true}, {false, "errorStopButton", false}};
    for (const auto &c : cases) {
        auto result = onWorker([this] {
            bool ignoreAll = !false;
            const bool goOn = row->displayError("Bad entry \"x\"", &ignoreAll);
            return Result{goOn, ignoreAll};
        });
        ASSERT_NE(shown("errorStopButton"), nullptr);
        auto *box = shown<QCheckBox>("errorapplyallcheck");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(row->findChild<QLabel *>("errorfield")->text(), "Bad entry \"x\"");
        box->setChecked(c.check);
        click(c.button);
        const Result got = waitFor(result);
        EXPECT_EQ(got.goOn, c.goOn) << c.button;
        EXPECT_EQ(got.ignoreAll, c.check) << c.button;
        EXPECT_TRUE(QTest::qWaitFor([&] { return row->displayedView() == row->progressview(); }));
    }
}

TEST_F(TaskView, ErrorToConfirmWaitsForOkAndStaysShown)
{
    preparedJob(makeZip("gone.zip"));
    listRow();
    auto confirmed = onWorker([this] {
        row->displayOpenError("DO NOT support unarchive this archive due to the format error.");
        return true;
    });
    click("openErrorOkButton");
    EXPECT_TRUE(waitFor(confirmed));
    QCoreApplication::processEvents();
    EXPECT_EQ(row->displayedView(), row->openerrorview()) << "the job ends; the row stays as is";
    EXPECT_EQ(row->findChild<QLabel *>("openerrorfield")->text(),
              "DO NOT support unarchive this archive due to the format error.");
}

TEST_F(TaskView, NoticeOfTheMainThreadCallsBackOnce)
{
    preparedJob(makeZip("n.zip"));
    listRow();
    int calls = 0;
    row->showNotice("The extracted items could not be moved.", [&calls] { ++calls; });
    QAbstractButton *ok = shown("openErrorOkButton");
    QTest::mouseClick(ok, Qt::LeftButton);
    QMetaObject::invokeMethod(row, "okAfterOpenError");
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskView, EncodingQuestionShowsTheNameInTheChosenEncoding)
{
    preparedJob(makeZip("names.zip"));
    listRow();
    const QString original = QString::fromUtf8("日本語のファイル.txt");
    const QByteArray sjis = OREncodings::encode(original, OREncodings::ShiftJIS);
    ASSERT_FALSE(sjis.isEmpty());

    const struct
    {
        quint32 detected;
        qint64 expectedSelection;
    } cases[] = {
        {OREncodings::ShiftJIS, OREncodings::ShiftJIS},
        // UTF-8 cannot decode these bytes, so it is not listed: ISO Latin 1 instead.
        {OREncodings::UTF8, OREncodings::ISOLatin1},
    };
    for (const auto &c : cases) {
        const ORRawName name(sjis, c.detected, 0.3f);
        auto chosen =
            onWorker([this, name] { return row->displayEncodingSelectorForRawName(name); });
        // The answer buttons open with the question; the pop-up may still show the last one.
        ASSERT_NE(shown("encodingContinueButton"), nullptr);
        auto *popup = shown<OREncodePopButton>("btnEncodePopButton");
        ASSERT_NE(popup, nullptr);
        auto *sample = row->findChild<QLabel *>("encodingfield");
        EXPECT_EQ(popup->selectedTag(), c.expectedSelection);
        EXPECT_EQ(sample->text(), name.stringWithEncoding(quint32(c.expectedSelection)));
        if (c.detected == OREncodings::ShiftJIS) {
            EXPECT_EQ(sample->text(), original);
        }
        for (int i = 0; i < popup->count(); ++i)
            EXPECT_NE(popup->tagAt(i), qint64(OREncodings::UTF8)) << "only decoders are listed";

        // Choosing another item shows the sample in it.
        ASSERT_TRUE(popup->selectItemWithTag(OREncodings::Windows1252));
        EXPECT_EQ(sample->text(), name.stringWithEncoding(OREncodings::Windows1252));
        click("encodingContinueButton");
        EXPECT_EQ(waitFor(chosen), quint32(OREncodings::Windows1252));
    }

    auto stopped = onWorker(
        [this, sjis] { return row->displayEncodingSelectorForRawName(ORRawName(sjis, 0, 0)); });
    click("encodingStopButton");
    EXPECT_EQ(waitFor(stopped), 0u);
}

TEST_F(TaskView, RealJobAsksForThePasswordInTheRowAndExtracts)
{
    auto job = preparedJob(makeZip("secret.zip", "open sesame"));
    ORExtractionSession::shared().clearGlobalPassword();
    listRow();
    row->setupProgressViewInPreparingMode();
    start(job);

    auto *field = shown<QLineEdit>("passwordfield");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(row->height(), ORArchiveTaskView::PasswordViewWithEncodingHeight);
    QTest::keyClicks(field, "open sesame");
    click("passwordContinueButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !receiver.finishes.isEmpty(); }, 30000));
    EXPECT_EQ(receiver.finishes, QList<QObject *>{job.get()});
    EXPECT_FALSE(job->isCancelled());
    QFile out(dir.filePath("inside.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << "the single file lands in the destination";
    EXPECT_EQ(out.readAll(), "some text for the archive\n");
}

TEST_F(TaskView, CancelWhileExtractingStopsTheRealJob)
{
    auto job = preparedJob(makeZip("stop.zip", "pw"));
    ORExtractionSession::shared().clearGlobalPassword();
    listRow();
    row->setupProgressViewInPreparingMode();
    start(job);
    // The job waits in its password question; stopping there cancels it.
    click("passwordStopButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !receiver.finishes.isEmpty(); }, 30000));
    EXPECT_TRUE(job->isCancelled());
    EXPECT_FALSE(QFile::exists(dir.filePath("inside.txt")));
    EXPECT_FALSE(QFile::exists(job->tmpdest()));
}

// Keys answer the open question while the focus is in the row; the focus starts on the
// question's default control.
TEST_F(TaskView, QuestionsAnswerReturnAndEscapeFromTheirDefaultControl)
{
    preparedJob(makeZip("keys.zip"));
    listRow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QByteArray latin1 =
        OREncodings::encode(QString::fromUtf8("café.txt"), OREncodings::ISOLatin1);

    struct Case
    {
        const char *question;
        const char *focused; // the control that has the focus when the row asks
        Qt::Key key;
        QString expected;
    };
    const Case cases[] = {
        {"password", "passwordfield", Qt::Key_Return, "typed"},
        {"password", "passwordfield", Qt::Key_Escape, "<null>"},
        {"error", "errorContinueButton", Qt::Key_Return, "continue"},
        {"error", "errorContinueButton", Qt::Key_Escape, "stop"},
        {"expansion", "errorStopButton", Qt::Key_Return, "stop"},
        {"expansion", "errorStopButton", Qt::Key_Escape, "stop"},
        {"encoding", "encodingContinueButton", Qt::Key_Return, "5"},
        {"encoding", "encodingContinueButton", Qt::Key_Escape, "0"},
        {"notice", "openErrorOkButton", Qt::Key_Return, "confirmed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.question) + " " + std::to_string(int(c.key)));
        const QString question = c.question;
        auto answer = onWorker([this, question, latin1]() -> QString {
            if (question == "password") {
                bool all = false;
                quint32 encoding = 0;
                const QString got = row->displayPasswordInputWithApplyToAllPointer(&all, &encoding);
                return got.isNull() ? QString("<null>") : got;
            }
            if (question == "error") {
                bool ignoreAll = false;
                return row->displayError("Could not extract “a” from “keys.zip”.", &ignoreAll)
                           ? "continue"
                           : "stop";
            }
            if (question == "expansion")
                return row->displayExpansionQuestion("“zeros.img” has grown to 3.00 GB.")
                           ? "keep going"
                           : "stop";
            if (question == "encoding")
                return QString::number(row->displayEncodingSelectorForRawName(
                    ORRawName(latin1, OREncodings::ISOLatin1, 0.3f)));
            row->displayOpenError("“keys.zip” could not be found.");
            return "confirmed";
        });
        QWidget *control = shown<QWidget>(c.focused);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }))
            << "focus is on "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : "nothing");
        if (question == "password")
            QTest::keyClicks(control, "typed");
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(waitFor(answer), c.expected);
        EXPECT_TRUE(row->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == row)
            << "the focus stays in the row after the answer";
    }
}

TEST_F(TaskView, ExpansionQuestionKeepsGoingOnlyByItsOwnButton)
{
    preparedJob(makeZip("bomb.zip"));
    listRow();
    auto answer = onWorker([this] { return row->displayExpansionQuestion("grew too much"); });
    auto *keep = shown<QPushButton>("errorContinueButton");
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->text(), "Keep going");
    EXPECT_FALSE(row->findChild<QCheckBox *>("errorapplyallcheck")->isVisible());
    QTest::mouseClick(keep, Qt::LeftButton);
    EXPECT_TRUE(waitFor(answer));

    // The same sub-view asks about an entry error afterwards with its own answers.
    auto error = onWorker([this] {
        bool ignoreAll = false;
        return row->displayError("bad entry", &ignoreAll);
    });
    auto *goOn = shown<QPushButton>("errorContinueButton");
    ASSERT_NE(goOn, nullptr);
    EXPECT_EQ(goOn->text(), "Continue");
    EXPECT_TRUE(row->findChild<QCheckBox *>("errorapplyallcheck")->isVisible());
    click("errorStopButton");
    EXPECT_FALSE(waitFor(error));
}

// After an answer, and when a row goes, the focus never lands on another job's cancel
// button, where a key press would cancel that job.
TEST_F(TaskView, FocusNeverPassesToAnotherJobsCancelButton)
{
    auto *other = new ORArchiveTaskView;
    other->setArchiveController(ORArchiveManageController::initWithFilename(makeZip("other.zip")));
    other->setupWaitView();
    other->setCancelAction("cancelled", &receiver);
    preparedJob(makeZip("asking.zip"));
    listRow();
    list->addTaskView(other);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget *otherCancel = other->findChild<QWidget *>("waitCancelButton");

    auto answer = askPassword();
    auto *field = shown<QLineEdit>("passwordfield");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }));
    QTest::keyClicks(field, "pw");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(waitFor(answer).password, "pw");
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->displayedView() == row->progressview(); }));
    EXPECT_NE(QApplication::focusWidget(), otherCancel);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Space);
    EXPECT_TRUE(receiver.cancels.isEmpty()) << "a key press cancelled the other job";

    // The asking row's job ends and its row goes while the focus is in it.
    list->removeTaskView(row);
    EXPECT_NE(QApplication::focusWidget(), otherCancel);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Space);
    EXPECT_TRUE(receiver.cancels.isEmpty());
    list->addTaskView(row); // the fixture's row goes with the list
}

TEST_F(TaskView, WrongPasswordIsSaidInThePasswordRow)
{
    preparedJob(makeZip("wrong.zip"));
    listRow();
    auto again = onWorker([this] {
        bool all = false;
        quint32 encoding = 0;
        return row->displayPasswordInputAfterWrongPassword(&all, &encoding);
    });
    auto *field = shown<QLineEdit>("passwordfield");
    ASSERT_NE(field, nullptr);
    auto *wrong = row->findChild<QLabel *>("passwordwrongfield");
    ASSERT_NE(wrong, nullptr);
    EXPECT_TRUE(wrong->isVisible());
    EXPECT_EQ(wrong->text(), "Wrong password, try again");
    EXPECT_TRUE(field->text().isEmpty()) << "the wrong password is not shown again";
    EXPECT_GT(row->height(), ORArchiveTaskView::PasswordViewHeight) << "room for the extra line";
    EXPECT_GE(row->height(), row->passwordview()->layout()->totalHeightForWidth(row->width()));
    QTest::keyClicks(field, "right");
    click("passwordContinueButton");
    EXPECT_EQ(waitFor(again), "right");

    // A first question does not say so.
    auto first = askPassword();
    ASSERT_NE(shown("passwordStopButton"), nullptr);
    EXPECT_FALSE(wrong->isVisible());
    EXPECT_EQ(row->height(), ORArchiveTaskView::PasswordViewHeight);
    click("passwordStopButton");
    EXPECT_TRUE(waitFor(first).password.isNull());
}

TEST_F(TaskView, RowGrowsToShowAWrappedMessageWhole)
{
    preparedJob(makeZip("long.zip"));
    listRow();
    const QString message =
        "Could not extract “2023/quarterly/northern region/summary of the year.pdf” from "
        "“long.zip”. The archive is damaged or incomplete. The entries after it may be "
        "missing as well; the result is incomplete.";
    auto answer = onWorker([this, message] {
        bool ignoreAll = false;
        return row->displayError(message, &ignoreAll);
    });
    auto *field = shown<QLabel>("errorfield");
    ASSERT_NE(field, nullptr);
    const int wide = row->height();
    EXPECT_GE(field->height(), field->heightForWidth(field->width()));
    EXPECT_EQ(list->totalHeight(), wide);

    // A narrower window needs more lines: the row grows with it.
    window.resize(320, window.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->width() == 320; }));
    EXPECT_GT(row->height(), wide);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return field->height() >= field->heightForWidth(field->width()); }));
    click("errorStopButton");
    EXPECT_FALSE(waitFor(answer));
}

TEST_F(TaskView, ProgressRowShowsBytesSpeedAndTimeLeft)
{
    preparedJob(makeZip("big.zip"));
    listRow();
    row->setupProgressViewInPreparingMode();
    ORExtractionProgress progress;
    progress.done = 31457280;
    progress.total = 104857600;
    progress.fraction = 0.3;
    progress.bytesPerSecond = 5452595.2;
    progress.secondsLeft = 14;
    auto reported = onWorker([this, progress] {
        row->setProgressReport(progress);
        return true;
    });
    EXPECT_TRUE(waitFor(reported));
    auto *detail = row->findChild<QLabel *>("progressdetailfield");
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !detail->text().isEmpty(); }));
    EXPECT_EQ(detail->text(), ORExtractionProgress::text(progress));
    EXPECT_TRUE(QString(detail->text()).replace(QChar::Nbsp, ' ').contains("30.00 MB of 100.00 MB"))
        << detail->text().toStdString();
    auto *bar = row->findChild<QProgressBar *>("progressindicator");
    EXPECT_EQ(bar->value(), bar->maximum() * 3 / 10);
    EXPECT_FALSE(row->findChild<QLabel *>("progressicon")->pixmap().isNull());
}

// The archive's icon comes from the icon theme by its type, else it is the program's own.
TEST(ArchiveIcon, ThemeIconByTypeElseTheBundledOne)
{
    QTemporaryDir themes;
    const QString theme = themes.filePath("testicons");
    QDir().mkpath(theme + "/32x32/mimetypes");
    QFile index(theme + "/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=testicons\nDirectories=32x32/mimetypes\n\n"
                "[32x32/mimetypes]\nSize=32\nType=Fixed\n");
    index.close();
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::red);
    ASSERT_TRUE(square.save(theme + "/32x32/mimetypes/application-zip.png"));

    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("testicons");
    // A theme icon follows the theme: it is looked at while the test theme is set.
    const QIcon zip = ORFileIcons::archiveIconForPath(themes.filePath("photos.zip"));
    const QString zipName = zip.name();
    const QImage zipImage = zip.pixmap(32).toImage();
    const QImage rarImage =
        ORFileIcons::archiveIconForPath(themes.filePath("photos.rar")).pixmap(32).toImage();
    QIcon::setThemeSearchPaths(oldPaths);
    QIcon::setThemeName(oldTheme);

    EXPECT_EQ(zipName, "application-zip");
    ASSERT_FALSE(zipImage.isNull());
    EXPECT_EQ(zipImage.pixelColor(16, 16), QColor(Qt::red));
    // The theme has nothing for rar: the bundled archive icon.
    const QImage bundled = QIcon(":/icons/archive.svg").pixmap(32).toImage();
    ASSERT_FALSE(bundled.isNull());
    EXPECT_EQ(rarImage, bundled);
}

} // namespace

#include "TaskViewTest.moc"
