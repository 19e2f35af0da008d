// Keys and focus in the row: Return and Escape answer the open question, and the focus
// never lands on another job's cancel button.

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

} // namespace
