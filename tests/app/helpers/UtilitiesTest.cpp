#include "platform/ORDesktop.h"
#include "shared/ORUtilities.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

TEST(SizeFormat, UnitsAreUsedOnlyStrictlyAboveTheLowerUnitsLimit)
{
    const struct
    {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {-5, "0 B"},
        {0, "0 B"},
        {1, "1 B"},
        {1024, "1024 B"},
        {1025, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048576, "1024.00 KB"},
        {1048577, "1.00 MB"},
        {1073741824, "1024.00 MB"},
        {1073741824LL + 1024 * 1024 * 100, "1.10 GB"},
        {5LL * 1073741824LL, "5.00 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORUtilities::sizeFormatForNumber(c.bytes).toStdString(), c.text) << c.bytes;
}

class Files : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Files, FolderSizeCountsEveryItemBelowButNotTheFolderItself)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("empty"));
    EXPECT_EQ(ORUtilities::folderSizeForPath(path("empty")), 0);
    EXPECT_EQ(ORUtilities::folderSizeForPath(path("missing")), 0);

    ASSERT_TRUE(QDir(dir.path()).mkpath("tree/sub"));
    writeFile(path("tree/a"), 1000);
    writeFile(path("tree/.hidden"), 10);
    writeFile(path("tree/sub/b"), 234);
    // A link to a big file counts as the link itself, and is not followed.
    writeFile(path("big"), 50000);
    ASSERT_TRUE(QFile::link(path("big"), path("tree/link")));
    ASSERT_TRUE(QFile::link(dir.path(), path("tree/sub/looplink")));

    const qint64 expected = 1000 + 10 + 234 + ORUtilities::fileSizeForPath(path("tree/sub")) +
                            ORUtilities::fileSizeForPath(path("tree/link")) +
                            ORUtilities::fileSizeForPath(path("tree/sub/looplink"));
    EXPECT_GT(ORUtilities::fileSizeForPath(path("tree/sub")), 0) << "directories have a size";
    EXPECT_LT(ORUtilities::fileSizeForPath(path("tree/link")), 1000) << "links are not followed";
    EXPECT_EQ(ORUtilities::folderSizeForPath(path("tree")), expected);
}

TEST_F(Files, FileSizeOfWhatCannotBeExaminedIsZero)
{
    writeFile(path("f"), 77);
    EXPECT_EQ(ORUtilities::fileSizeForPath(path("f")), 77);
    EXPECT_EQ(ORUtilities::fileSizeForPath(path("nothing")), 0);
    EXPECT_EQ(ORUtilities::fileSizeForPath(QString()), 0);
}

TEST_F(Files, ContentsOfFolderListsNamesOrNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("d"));
    writeFile(path("d/visible"), 1);
    writeFile(path("d/.hidden"), 1);
    ASSERT_TRUE(QDir(dir.path()).mkdir("d/inner"));
    const auto names = ORUtilities::contentsOfFolder(path("d"));
    ASSERT_TRUE(names.has_value());
    QStringList sorted = *names;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{".hidden", "inner", "visible"}));

    EXPECT_FALSE(ORUtilities::contentsOfFolder(path("d/visible")).has_value());
    EXPECT_FALSE(ORUtilities::contentsOfFolder(path("none")).has_value());
    ASSERT_TRUE(QDir(dir.path()).mkdir("blank"));
    EXPECT_TRUE(ORUtilities::contentsOfFolder(path("blank")).value().isEmpty());
}

TEST_F(Files, IsFolder)
{
    writeFile(path("f"), 1);
    ASSERT_TRUE(QDir(dir.path()).mkdir("d"));
    EXPECT_TRUE(ORUtilities::isFolder(path("d")));
    EXPECT_FALSE(ORUtilities::isFolder(path("f")));
    EXPECT_FALSE(ORUtilities::isFolder(path("gone")));
}

TEST_F(Files, ImagesAreRecognisedByExtensionOrContents)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("pic.png"), "PNG"));
    ASSERT_TRUE(image.save(path("noextension"), "PNG"));
    ASSERT_TRUE(image.save(path("pic.jpg"), "JPEG"));
    writeFile(path("notes.txt"), 20);
    writeFile(path("plain"), 20);

    EXPECT_TRUE(ORUtilities::isImageForPath(path("pic.png")));
    EXPECT_TRUE(ORUtilities::isImageForPath(path("pic.jpg")));
    EXPECT_TRUE(ORUtilities::isImageForPath(path("noextension")));
    EXPECT_FALSE(ORUtilities::isImageForPath(path("notes.txt")));
    EXPECT_FALSE(ORUtilities::isImageForPath(path("plain")));
    EXPECT_FALSE(ORUtilities::isImageForPath(path("absent.png")));
}

TEST(DateText, UsesTheCalendarYear)
{
    // Days whose week belongs to another year under ISO or US week rules: the year shown
    // is always the calendar year.
    const struct
    {
        QDate date;
        const char *text;
    } cases[] = {
        {QDate(2024, 12, 30), "2024/12/30 14:05"}, // Monday of the first week of 2025
        {QDate(2027, 1, 1), "2027/01/01 14:05"},   // Friday of ISO week 53 of 2026
        {QDate(2021, 1, 3), "2021/01/03 14:05"},   // Sunday of ISO week 53 of 2020
        {QDate(2023, 6, 15), "2023/06/15 14:05"},
    };
    for (const auto &c : cases) {
        const QDateTime local(c.date, QTime(14, 5), Qt::LocalTime);
        EXPECT_EQ(ORUtilities::stringLongFromDate(local).toStdString(), c.text);
        // The local time zone applies to a date given in UTC.
        EXPECT_EQ(ORUtilities::stringLongFromDate(local.toUTC()).toStdString(), c.text);
    }
    EXPECT_TRUE(ORUtilities::stringLongFromDate(QDateTime()).isEmpty());
}

// Answers the appearance question as a given desktop would.
class SchemeDesktop : public ORDesktop
{
public:
    explicit SchemeDesktop(int scheme) : scheme(scheme) {}
    bool moveToTrash(const QString &, const QStringList &) override { return false; }
    void openFolder(const QString &) override {}
    void revealItem(const QString &) override {}
    int colorScheme() override { return scheme; }
    int scheme;
};

TEST(DarkMode, FollowsThePortalThenThePalette)
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QPalette light = saved;
    light.setColor(QPalette::Window, QColor(240, 240, 240));

    const struct
    {
        int scheme;
        bool darkPalette;
        bool expected;
    } cases[] = {
        {1, false, true},                     // the portal says dark
        {2, true, false},                     // the portal says light, whatever the palette
        {0, true, true},                      // no preference: the palette decides
        {0, false, false},  {-1, true, true}, // no portal
        {-1, false, false},
    };
    for (const auto &c : cases) {
        SchemeDesktop desktop(c.scheme);
        ORDesktop::setInstance(&desktop);
        QApplication::setPalette(c.darkPalette ? dark : light);
        EXPECT_EQ(ORUtilities::isDarkMode(), c.expected)
            << "scheme " << c.scheme << " dark palette " << c.darkPalette;
        ORDesktop::setInstance(nullptr);
    }
    QApplication::setPalette(saved);
}

} // namespace
