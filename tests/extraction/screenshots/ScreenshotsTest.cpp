// Takes a picture of each state of a job's row, and of the task window with three
// jobs, from the real windows. The rows are driven as the extraction worker drives
// them (a thread of its own asks) and through the real scheduling.
#include "app/AppDelegate.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskWindow.h"
#include "archive/names/OREncodings.h"
#include "archive/names/ORRawName.h"
#include "common/ScreenshotTexts.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "shared/OREncodePopButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A key of the program's texts as the installed table reads it.
QString sentence(const char *context, const char *key, int n = -1)
{
    return QCoreApplication::translate(context, key, nullptr, n);
}

// The window as the display shows it (on X, read back from the server).
QImage picture(QWidget *window)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QGuiApplication::sync();
        return window->screen()->grabWindow(window->winId()).toImage();
    }
    return window->grab().toImage();
}

void save(QWidget *window, const QString &name)
{
    expectButtonsWhole(window, name);
    const QImage image = picture(window);
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    const QString path = screenshotsFolder() + "/" + name + ".png";
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    EXPECT_GE(image.width(), ORTaskWindow::MinimumWidth);
}

// A question's row has its designed height in English; taller text (Japanese, say) makes
// it grow, never shrink.
void expectRowHeight(QWidget *row, int designed)
{
    if (screenshotLanguage().isEmpty()) {
        EXPECT_EQ(row->height(), designed);
    } else {
        EXPECT_GE(row->height(), designed);
    }
}

// Makes the task window follow its list.
class Fitter : public QObject
{
    Q_OBJECT
public:
    ORTaskWindow *window = nullptr;
    Q_INVOKABLE void fit(QObject *) { window->fitToList(); }
};

class Screenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        window.taskListsView()->setResizeAction("fit", &fitter);
        fitter.window = &window;
        window.move(40, 40);
        ASSERT_TRUE(installScreenshotTexts());
    }
    void TearDown() override
    {
        // Every question still open is answered, so that the askers end.
        const int count = int(askers.size());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const char *name : {"errorStopButton", "openErrorOkButton",
                                         "passwordStopButton", "encodingStopButton"}) {
                    for (QAbstractButton *b : window.findChildren<QAbstractButton *>(name)) {
                        if (b->isVisible() && b->isEnabled())
                            b->click();
                    }
                }
                return answered.load() == count;
            },
            20000));
        for (std::thread &asker : askers)
            asker.join();
    }

    QString makeZip(const QString &name, const QString &password = QString())
    {
        QFile file(dir.filePath("photo.jpg"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        QStringList args{"-q", "-m"};
        if (!password.isEmpty())
            args << "-P" << password;
        args << name << "photo.jpg";
        QProcess zip;
        zip.setWorkingDirectory(dir.path());
        zip.start("zip", args);
        EXPECT_TRUE(zip.waitForFinished(30000));
        return dir.filePath(name);
    }

    ORArchiveTaskView *addRow(const QString &archive)
    {
        auto job = ORArchiveManageController::initWithFilename(archive);
        job->prepare();
        auto *row = new ORArchiveTaskView;
        row->setArchiveController(job);
        job->setTaskView(row);
        row->setupWaitView();
        window.taskListsView()->addTaskView(row);
        window.show();
        return row;
    }

    template <typename F> void ask(F question)
    {
        askers.emplace_back([this, question] {
            question();
            ++answered;
        });
    }

    bool shown(const char *button)
    {
        return QTest::qWaitFor(
            [&] {
                auto *b = window.findChild<QAbstractButton *>(button);
                return b && b->isVisible() && b->isEnabled();
            },
            20000);
    }

    QTemporaryDir config;
    QTemporaryDir dir;
    ORTaskWindow window;
    Fitter fitter;
    std::vector<std::thread> askers;
    std::atomic<int> answered{0};
};

TEST_F(Screenshots, WaitingPreparingAndProgress)
{
    ORArchiveTaskView *row = addRow(makeZip("Holiday photos 2024.zip"));
    save(&window, "row-waiting");

    row->setupProgressViewInPreparingMode();
    save(&window, "row-preparing");

    ask([row] {
        row->setName("Holiday photos 2024/day 3/IMG_0412.jpg");
        ORExtractionProgress progress;
        progress.done = 652214272;
        progress.total = 1051982643;
        progress.fraction = 0.62;
        progress.bytesPerSecond = 48234496;
        progress.secondsLeft = 9;
        row->setProgressReport(progress);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load() == 1; }));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto *name = row->findChild<QLabel *>("namefield");
        auto *detail = row->findChild<QLabel *>("progressdetailfield");
        return name && name->text().endsWith("IMG_0412.jpg") && !detail->text().isEmpty();
    }));
    save(&window, "row-progress");
}

TEST_F(Screenshots, LongNamesLoseTheirMiddle)
{
    ORArchiveTaskView *row = addRow(makeZip(
        QString::fromUtf8("Годовой отчёт северного филиала за 2023 год, окончательная редакция "
                          "после согласования с бухгалтерией.zip")));
    save(&window, "row-waiting-long-name");
    row->setupProgressViewInPreparingMode();
    ask([row] {
        row->setName(
            QString::fromUtf8("Годовой отчёт/приложения/таблицы/Приложение 14 — "
                              "расшифровка дебиторской задолженности по контрагентам.xlsx"));
        row->setProgress(0.18);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load() == 1; }));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto *name = row->findChild<QLabel *>("namefield");
        return name && name->text().endsWith(".xlsx");
    }));
    save(&window, "row-progress-long-name");
}

TEST_F(Screenshots, ErrorWithChoiceAndErrorToConfirm)
{
    ORArchiveTaskView *row = addRow(makeZip("reports.zip"));
    row->setupProgressViewInPreparingMode();
    ask([row] {
        bool ignoreAll = false;
        row->displayError(
            sentence("ORArchiveManageController",
                     "DO NOT extract the files \"%1\" from archive \"%2\": %3")
                .arg("2023/summary.pdf", "reports.zip",
                     sentence("ORArchiveError", "The archive is damaged or incomplete.")),
            &ignoreAll);
    });
    ASSERT_TRUE(shown("errorContinueButton"));
    save(&window, "row-error-choice");
    window.findChild<QAbstractButton *>("errorContinueButton")->click();
    // The asker is done and the row back at its progress before the next one asks.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answered.load() == 1 && row->displayedView() == row->progressview(); }));

    ask([row] {
        row->displayOpenError(
            sentence("ORArchiveManageController",
                     "ERROR happened while extracting the contents of the file \"%1\": %2")
                .arg("reports.zip",
                     sentence("ORArchiveError",
                              "There is not enough free space in the destination folder.")));
    });
    ASSERT_TRUE(shown("openErrorOkButton"));
    save(&window, "row-error-confirm");
    window.findChild<QAbstractButton *>("openErrorOkButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load() == 2; }));

    // A notice of the finishing step, confirmed on the main thread.
    bool confirmed = false;
    row->showNotice(sentence("ORArchiveManageController",
                             "The extracted items could not be moved to \"%1\". They were kept "
                             "in \"%2\".")
                        .arg("/home/ann/reports", "/home/ann/.Tarnvale0/reports"),
                    [&confirmed] { confirmed = true; });
    ASSERT_TRUE(shown("openErrorOkButton"));
    save(&window, "row-notice");
    window.findChild<QAbstractButton *>("openErrorOkButton")->click();
    EXPECT_TRUE(confirmed);

    // An entry that grows past what its archive could hold.
    ask([row] {
        row->displayExpansionQuestion(
            sentence("ORArchiveManageController",
                     "The file \"%1\" in the archive \"%2\" has grown to %3, more than the %4 "
                     "that the archive could plausibly hold. It may be meant to fill the disk.")
                .arg("disk.img", "reports.zip", "3.00 GB", "1024.00 MB"));
    });
    ASSERT_TRUE(shown("errorStopButton"));
    QWidget *focus =
        QApplication::focusWidget() ? QApplication::focusWidget() : window.focusWidget();
    EXPECT_EQ(focus, window.findChild<QWidget *>("errorStopButton")) << "Stop is the default";
    save(&window, "row-expansion");
}

TEST_F(Screenshots, PasswordWithAndWithoutTheEncodingPopUp)
{
    ORArchiveTaskView *withPopup = addRow(makeZip("contracts.zip", "pw"));
    ASSERT_TRUE(withPopup->archiveController()->caresAboutPasswordEncoding());
    ask([withPopup] {
        bool all = false;
        quint32 encoding = 0;
        withPopup->displayPasswordInputWithApplyToAllPointer(&all, &encoding);
    });
    ASSERT_TRUE(shown("passwordContinueButton"));
    QTest::keyClicks(window.findChild<QLineEdit *>("passwordfield"), "secret");
    expectRowHeight(withPopup, ORArchiveTaskView::PasswordViewWithEncodingHeight);
    save(&window, "row-password-encoding");
    window.findChild<QAbstractButton *>("passwordStopButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load() == 1; }));

    ORArchiveTaskView *plain = addRow(makeZip("notes.zip"));
    window.taskListsView()->removeTaskView(withPopup);
    delete withPopup;
    ask([plain] {
        bool all = false;
        quint32 encoding = 0;
        plain->displayPasswordInputWithApplyToAllPointer(&all, &encoding);
    });
    ASSERT_TRUE(shown("passwordContinueButton"));
    expectRowHeight(plain, ORArchiveTaskView::PasswordViewHeight);
    save(&window, "row-password");
    window.findChild<QAbstractButton *>("passwordStopButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load() == 2; }));

    ask([plain] {
        bool all = false;
        quint32 encoding = 0;
        plain->displayPasswordInputAfterWrongPassword(&all, &encoding);
    });
    ASSERT_TRUE(shown("passwordContinueButton"));
    EXPECT_TRUE(window.findChild<QLabel *>("passwordwrongfield")->isVisible());
    save(&window, "row-password-wrong");
}

TEST_F(Screenshots, EncodingQuestionWithSamples)
{
    ORArchiveTaskView *row = addRow(makeZip("Отчёты.zip"));
    // Cyrillic, so that the fonts of a bare display can show every sample.
    const QByteArray cp1251 = OREncodings::encode(
        QString::fromUtf8("Отчёты/Протокол заседания №3.txt"), OREncodings::Windows1251);
    ASSERT_FALSE(cp1251.isEmpty());
    const ORRawName name(cp1251, OREncodings::Windows1251, 0.42f);
    ask([row, name] { row->displayEncodingSelectorForRawName(name); });
    ASSERT_TRUE(shown("encodingContinueButton"));
    save(&window, "row-encoding");

    // The open list: every encoding that reads the name, with the name as it reads.
    auto *popup = window.findChild<OREncodePopButton *>("btnEncodePopButton");
    popup->showPopup();
    QWidget *list = popup->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    const QImage image = picture(list);
    ASSERT_TRUE(image.save(screenshotsFolder() + "/row-encoding-list.png", "PNG"));
    popup->hidePopup();
}

TEST_F(Screenshots, TaskWindowWithThreeJobs)
{
    QTemporaryDir config2;
    qputenv("XDG_CONFIG_HOME", config2.path().toUtf8());
    AppDelegate delegate;
    delegate.awakeFromNib();
    const QStringList archives{makeZip("first.zip", "pw"), makeZip("second.zip"),
                               makeZip("third.zip")};
    delegate.extractToCurrentFolderWithPasteboard(archives);
    ASSERT_EQ(delegate.archiveControllers().size(), 3);
    // The first asks for its password; the others wait their turn.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto *b = delegate.taskWindow()->findChild<QAbstractButton *>("passwordStopButton");
            return b && b->isVisible() && b->isEnabled() && delegate.setupQueue()->isEmpty();
        },
        20000));
    delegate.taskWindow()->move(40, 40);
    save(delegate.taskWindow(), "task-window-three-jobs");
    EXPECT_EQ(delegate.taskWindow()->height(), delegate.taskListsView()->totalHeight());

    delegate.taskWindow()->findChild<QAbstractButton *>("passwordStopButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate.isRunning(); }, 60000));
}

} // namespace

#include "ScreenshotsTest.moc"
