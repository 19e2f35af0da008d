// The row's questions, asked from a thread of their own as the extraction worker asks
// them, and answered by clicking the row's real buttons.

#include "TaskViewTestSupport.h"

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

} // namespace
