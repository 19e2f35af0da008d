// The destination panel says which archive, or how many, it is for, and starts in the
// last confirmed folder or else next to the archive.
#include "app/AppDelegate.h"
#include "shared/ORPrefsDefault.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DestinationPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        delegate = std::make_unique<AppDelegate>();
        delegate->awakeFromNib();
        QDir(work.path()).mkpath("in");
        QDir(work.path()).mkpath("elsewhere");
    }
    void TearDown() override
    {
        // Every panel is cancelled: the jobs go without extracting anything.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                if (QFileDialog *panel = delegate->destinationPanel(); panel && panel->isVisible())
                    panel->reject();
                return !delegate->isRunning();
            },
            20000));
        delegate.reset();
    }

    QString archive(const QString &name)
    {
        QFile file(work.filePath("in/" + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK");
        return file.fileName();
    }

    QFileDialog *panel()
    {
        QFileDialog *shown = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            shown = delegate->destinationPanel();
            return shown && shown->isVisible();
        }));
        return shown;
    }

    QTemporaryDir config;
    QTemporaryDir work;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(DestinationPanel, NamesTheArchiveAndStartsInItsFolder)
{
    delegate->createArchiveForPaths({archive("Quarterly report.zip")}, AppDelegate::AskUser);
    QFileDialog *shown = panel();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(),
              "Please select the extracted destination for \"Quarterly report.zip\"");
    EXPECT_EQ(QDir(shown->directory()).canonicalPath(), QDir(work.filePath("in")).canonicalPath());
}

TEST_F(DestinationPanel, NamesTheBatchAndStartsInTheLastDestination)
{
    ORPrefsDefault::setLastDestination(work.filePath("elsewhere"));
    delegate->createArchiveForPaths({archive("a.zip"), archive("b.zip"), archive("c.zip")},
                                    AppDelegate::AskUser);
    QFileDialog *shown = panel();
    ASSERT_NE(shown, nullptr);
    // One answer serves the batch: the panel says so.
    EXPECT_EQ(shown->windowTitle(), "Please select the extracted destination for 3 archives");
    EXPECT_EQ(QDir(shown->directory()).canonicalPath(),
              QDir(work.filePath("elsewhere")).canonicalPath());
}

} // namespace
