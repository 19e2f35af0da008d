// The drop targets, the empty pane and its offers, and the tabbed window around the pane.
#include "PaneTestSupport.h"
#include "archive/names/OREncodings.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveDrop.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchivePropertiesWindow.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORDropArchiveImageView.h"
#include "browser/ORDropArchiveView.h"
#include "browser/ORUnarchiveWrapper.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewButtonDelegate.h"
#include "shared/ORPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace browsertest;

TEST_F(Pane, DropTargetsTakeOneSupportedArchiveInAnyLetterCase)
{
    auto urls = [&](const QStringList &names) {
        auto *data = new QMimeData;
        QList<QUrl> list;
        for (const QString &name : names)
            list << QUrl::fromLocalFile(dir.filePath(name));
        data->setUrls(list);
        return data;
    };
    QDir().mkpath(dir.filePath("photos"));
    struct Case
    {
        QStringList names;
        ORArchiveDrop::Verdict verdict;
    };
    for (const Case &c :
         {Case{{"a.zip"}, ORArchiveDrop::Accepted}, Case{{"DATA.ZIP"}, ORArchiveDrop::Accepted},
          Case{{"backup.r05"}, ORArchiveDrop::Accepted},
          Case{{"backup.r09"}, ORArchiveDrop::NotAnArchive},
          Case{{"notes.txt"}, ORArchiveDrop::NotAnArchive},
          Case{{"photos"}, ORArchiveDrop::NotAnArchive},
          Case{{"a.zip", "b.rar"}, ORArchiveDrop::SeveralFiles}}) {
        std::unique_ptr<QMimeData> data(urls(c.names));
        EXPECT_EQ(ORArchiveDrop::evaluate(data.get(), nullptr), c.verdict)
            << c.names.join(",").toStdString();
    }
    QMimeData text;
    text.setText("just text");
    EXPECT_EQ(ORArchiveDrop::evaluate(&text, nullptr), ORArchiveDrop::NotFiles);

    // A real drop on the pane's drop area lists the archive; a refused one says why.
    const QString archive = docsZip();
    auto *target = child<ORDropArchiveView>("dropView");
    ASSERT_NE(target, nullptr);
    std::unique_ptr<QMimeData> two(urls({"a.zip", "b.rar"}));
    EXPECT_FALSE(target->performDrop(two.get()));
    EXPECT_EQ(openMessages(), QStringList{"ONLY preview one archive at a time"});
    closeMessages();
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(archive)});
    EXPECT_TRUE(target->performDrop(&one));
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
}

TEST_F(Pane, TheDropAreasPictureTakesAnArchiveToo)
{
    auto *picture = child<ORDropArchiveImageView>("dropImageView");
    ASSERT_NE(picture, nullptr);
    QMimeData text;
    text.setText("just text");
    EXPECT_FALSE(picture->performDrop(&text));
    closeMessages();
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(docsZip())});
    EXPECT_TRUE(picture->performDrop(&one));
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
}

TEST_F(Pane, TheTabbedWindowHoldsTheBrowserAsItsExtractTab)
{
    ASSERT_EQ(window.panes().size(), 1);
    EXPECT_EQ(window.currentPane(), pane);
    EXPECT_EQ(window.tabAction(0)->text(), "Extract");
    EXPECT_TRUE(window.tabAction(0)->isChecked());
    pane->toggleHowToUse();
    ASSERT_NE(pane->howtousWindow(), nullptr);
    EXPECT_TRUE(pane->howtousWindow()->isVisible());
    EXPECT_FALSE(pane->howtousWindow()->findChild<QLabel *>()->text().isEmpty());
}

TEST_F(Pane, TheSettingsButtonAndTheCannotBeShownMessageOpenPreferences)
{
    QTest::mouseClick(child<QToolButton>("btnSettings"), Qt::LeftButton);
    EXPECT_EQ(preferences, 1);

    writeFile(dir.filePath("broken.zip"), "no archive at all");
    pane->getArchiveContainerWithPath(dir.filePath("broken.zip"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    QMessageBox *box = window.findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    EXPECT_EQ(preferences, 2);
}

TEST_F(Pane, TheEmptyPaneSaysWhatADropDoesAndOffersOpenArchive)
{
    // Listing on: a drop lists. Off: a drop extracts, Open Archive… still lists.
    auto *text = child<QLabel>("dropView");
    EXPECT_EQ(text->text(), "Drop an archive here to see what it holds");
    pane->toggleHowToUse();
    auto *help = pane->howtousWindow()->findChild<QLabel *>("howToUseText");
    EXPECT_TRUE(help->text().startsWith("Drop an archive on this pane to see what it holds"))
        << help->text().toStdString();

    const QString archive = docsZip();
    // Changed in Preferences while the pane is shown: it says so when shown again.
    ORPrefsDefault::setListArchive(false);
    window.hide();
    window.show();
    EXPECT_EQ(text->text(),
              "Drop an archive here to extract it at once, or open one to see what it holds");
    pane->toggleHowToUse();
    EXPECT_TRUE(help->text().startsWith("An archive dropped on this pane is extracted at once"))
        << help->text().toStdString();

    auto *open = child<QPushButton>("btnOpenArchive");
    ASSERT_TRUE(open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    QFileDialog *panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        panel = window.findChild<QFileDialog *>("openArchivePanel");
        return panel && panel->isVisible();
    }));
    panel->selectFile(archive);
    QMetaObject::invokeMethod(panel, "accept");
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_TRUE(whole.isEmpty()) << "opened to be listed, not extracted";
    EXPECT_TRUE(row({"docs", "a.txt"}).isValid());
}
