// The lister's items and clean-up, and the tree built from them, on real archives.
#include "../BrowserFixtures.h"
#include "archive/names/OREncodings.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORUnarchiveWrapper.h"
#include "shared/ORPrefsDefault.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace browsertest;

namespace {

class Lister : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        temp = dir.filePath("program");
        QDir().mkpath(temp);
    }

    std::unique_ptr<ORUnarchiveWrapper> list(const QString &archive)
    {
        auto wrapper = std::make_unique<ORUnarchiveWrapper>(archive);
        ORRawName sample;
        EXPECT_TRUE(wrapper->chooseNameEncoding(&sample));
        EXPECT_TRUE(wrapper->obtainArchiveContents({}, temp));
        return wrapper;
    }

    // The names under folder, relative, sorted, folders with a trailing "/".
    QStringList onDisk(const QString &folder)
    {
        QStringList found;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found << QDir(folder).relativeFilePath(path) + (QFileInfo(path).isDir() ? "/" : "");
        }
        found.sort();
        return found;
    }

    // Children's names of a node in the view's order (through the sorting proxy).
    static QStringList shown(const QAbstractItemModel &view, const QModelIndex &parent)
    {
        QStringList names;
        for (int row = 0; row < view.rowCount(parent); ++row)
            names << view.index(row, 0, parent).data().toString();
        return names;
    }

    QTemporaryDir config;
    QTemporaryDir dir;
    QString temp;
};

} // namespace

TEST_F(Lister, ListsEveryEntryWithoutWritingAnythingAndCleansUpEarlierListings)
{
    writeFile(dir.filePath("src/docs/a.txt"), "alpha");
    writeFile(dir.filePath("src/docs/sub/b.txt"), "beta");
    const QString archive = zipOf(dir.path(), "report.zip", {"docs"});
    // Left by earlier listings and by the winmail pane.
    QDir().mkpath(temp + "/old/inner");
    QDir().mkpath(temp + "/winmail-out");
    writeFile(temp + "/note.log", "kept");

    auto wrapper = list(archive);
    EXPECT_FALSE(QFileInfo::exists(temp + "/old"));
    EXPECT_TRUE(QFileInfo(temp + "/winmail-out").isDir());
    EXPECT_TRUE(QFileInfo(temp + "/note.log").isFile());

    EXPECT_EQ(wrapper->listingFolder(), temp + "/report");
    EXPECT_EQ(wrapper->tmpArchivePath(), temp + "/report/docs");
    // The listing folder is made, and stays empty: nothing is written for listing.
    EXPECT_TRUE(QFileInfo(temp + "/report").isDir());
    EXPECT_EQ(onDisk(temp + "/report"), QStringList());
    ASSERT_EQ(wrapper->archiveIndexContents().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const ORArchiveItem *item = wrapper->item(i);
        EXPECT_EQ(item->itemName(), wrapper->archiveIndexContents().at(i));
        EXPECT_EQ(item->itemPath(),
                  temp + "/report/" + QString(item->itemName()).remove(QRegularExpression("/$")));
        EXPECT_EQ(wrapper->indexOfName(item->itemName()), i);
    }
    QStringList names = wrapper->archiveIndexContents();
    names.sort();
    EXPECT_EQ(names, (QStringList{"docs/", "docs/a.txt", "docs/sub/", "docs/sub/b.txt"}));
    EXPECT_EQ(wrapper->itemDataForName("docs/sub/b.txt"), QByteArray("beta"));
    EXPECT_TRUE(wrapper->itemDataForName("docs/missing.txt").isEmpty());
    EXPECT_EQ(wrapper->indexOfName("DOCS/A.TXT"), -1);
}

TEST_F(Lister, NamesThatLeadOutsideGetNoPathAndDuplicatesShareOne)
{
    const QString archive = pythonArchive(dir.path(), "tricky.tar", R"(
import tarfile, io
with tarfile.open('{out}', 'w') as t:
    for name, data in [('../../outside.txt', b'x'), ('/etc/abs.txt', b'y'),
                       ('same.txt', b'first'), ('same.txt', b'second'), ('x/y/z.txt', b'z')]:
        info = tarfile.TarInfo(name); info.size = len(data)
        t.addfile(info, io.BytesIO(data))
)");
    auto wrapper = list(archive);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("outside.txt")));
    EXPECT_FALSE(QFileInfo::exists(temp + "/outside.txt"));
    // Every entry keeps its index, the escaping one included.
    ASSERT_EQ(wrapper->archiveContents().size(), 5u);
    EXPECT_TRUE(wrapper->item(0)->itemPath().isEmpty());
    EXPECT_EQ(wrapper->item(1)->itemPath(), temp + "/tricky/etc/abs.txt");
    EXPECT_EQ(wrapper->item(4)->itemPath(), temp + "/tricky/x/y/z.txt");
    // The first of two equal names is the one found by name, and its data is read.
    EXPECT_EQ(wrapper->indexOfName("same.txt"), 2);
    EXPECT_EQ(wrapper->itemDataForName("same.txt"), QByteArray("first"));
    EXPECT_EQ(onDisk(temp + "/tricky"), QStringList());

    // The tree shows the shared path once, with the first entry; made-up folders lead
    // to z.txt; the escaping name has no row.
    auto tree = ORArchiveTree::generateTree(*wrapper);
    QStringList top;
    for (const auto &child : tree->children)
        top << child->item->displayName();
    top.sort();
    EXPECT_EQ(top, (QStringList{"etc", "same.txt", "x"}));
    for (const auto &child : tree->children) {
        if (child->item->displayName() == "same.txt") {
            EXPECT_EQ(child->item->index, 2);
        }
        if (child->item->displayName() == "x") {
            EXPECT_TRUE(child->item->isMadeUp());
            EXPECT_TRUE(child->item->isFolder);
            EXPECT_EQ(child->item->itemPath(), temp + "/tricky/x");
            ASSERT_EQ(child->children.size(), 1u);
            EXPECT_TRUE(child->children[0]->item->isMadeUp());
            EXPECT_EQ(child->children[0]->item->itemName(), "y");
            ASSERT_EQ(child->children[0]->children.size(), 1u);
            EXPECT_EQ(child->children[0]->children[0]->item->itemName(), "x/y/z.txt");
            EXPECT_EQ(child->children[0]->children[0]->parent, child->children[0]);
        }
    }
}

TEST_F(Lister, TreeShowsFoldersFirstInNaturalOrderAndHidesDsStore)
{
    for (const char *name : {"file10.txt", "File2.txt", "file1.txt", "b/inner.txt", "A/inner.txt",
                             ".DS_Store", "b/.DS_Store"})
        writeFile(dir.filePath(QString("src/") + name), "data");
    const QString archive = zipOf(dir.path(), "mixed.zip", {"."});
    auto wrapper = list(archive);
    ORArchiveTreeModel model;
    model.setTree(ORArchiveTree::generateTree(*wrapper), "mixed.zip");
    ORArchiveSortProxy view;
    view.setSourceModel(&model);
    view.sort(ORArchiveTreeModel::NameColumn, Qt::AscendingOrder);

    ASSERT_EQ(view.rowCount(), 1);
    const QModelIndex root = view.index(0, 0);
    EXPECT_EQ(root.data().toString(), "mixed.zip");
    EXPECT_EQ(shown(view, root), (QStringList{"A", "b", "file1.txt", "File2.txt", "file10.txt"}));
    EXPECT_EQ(shown(view, view.index(1, 0, root)), QStringList{"inner.txt"});

    // Descending by name keeps the folders first.
    view.sort(ORArchiveTreeModel::NameColumn, Qt::DescendingOrder);
    EXPECT_EQ(shown(view, view.index(0, 0)),
              (QStringList{"b", "A", "file10.txt", "File2.txt", "file1.txt"}));

    // The search keeps matching names and the folders that lead to them.
    view.sort(ORArchiveTreeModel::NameColumn, Qt::AscendingOrder);
    view.setSearchText("INNER");
    EXPECT_EQ(shown(view, view.index(0, 0)), (QStringList{"A", "b"}));
    view.setSearchText("10");
    EXPECT_EQ(shown(view, view.index(0, 0)), QStringList{"file10.txt"});

    // Sizes are the entries' own; folders show none.
    view.setSearchText(QString());
    const QModelIndex firstFile = view.index(2, ORArchiveTreeModel::SizeColumn, view.index(0, 0));
    EXPECT_EQ(firstFile.data().toString(), "4 B");
    EXPECT_EQ(view.index(0, ORArchiveTreeModel::SizeColumn, view.index(0, 0)).data().toString(),
              QString());
}

TEST_F(Lister, ShiftJisNamesAreDecodedByTheSettingOrAskedFor)
{
    const QString japanese = QStringLiteral("日本語の資料.txt");
    const QByteArray raw = OREncodings::encode(japanese, OREncodings::ShiftJIS);
    // As old Japanese zip programs write it: the bytes as they are, not flagged as UTF-8.
    const QString archive = rawNameZip(dir.path(), "sjis.zip", raw);

    // The filename-encoding setting decides.
    ORPrefsDefault::setFileEncode(OREncodings::ShiftJIS);
    {
        auto wrapper = list(archive);
        ASSERT_EQ(wrapper->archiveIndexContents().size(), 1);
        EXPECT_EQ(wrapper->archiveIndexContents().first(), japanese);
        EXPECT_EQ(wrapper->item(0)->itemPath(), temp + "/sjis/" + japanese);
    }
    // Without the setting, a single short name is not detected surely enough: the user
    // is asked, with the name as it reads in each encoding.
    ORPrefsDefault::setFileEncode(0);
    ORPrefsDefault::setAutoThreshold(101);
    ORUnarchiveWrapper wrapper(archive);
    ORRawName sample;
    EXPECT_FALSE(wrapper.chooseNameEncoding(&sample));
    EXPECT_EQ(sample.bytes(), raw);
    EXPECT_EQ(wrapper.sampleNames(OREncodings::ShiftJIS, 3), QStringList{japanese});
    wrapper.setNameEncoding(OREncodings::ShiftJIS);
    ASSERT_TRUE(wrapper.obtainArchiveContents({}, temp));
    EXPECT_EQ(wrapper.archiveIndexContents().first(), japanese);
}

TEST_F(Lister, AnArchiveThatCannotBeOpenedListsNothing)
{
    writeFile(dir.filePath("broken.zip"), "this is no zip");
    ORUnarchiveWrapper wrapper(dir.filePath("broken.zip"));
    EXPECT_TRUE(wrapper.obtainArchiveContents({}, temp));
    EXPECT_TRUE(wrapper.archiveContents().empty());
    EXPECT_TRUE(QFileInfo(temp + "/broken").isDir());
    EXPECT_TRUE(QDir(temp + "/broken").isEmpty());
    EXPECT_FALSE(wrapper.crypted());
    EXPECT_FALSE(wrapper.checkPassword(nullptr));
}

TEST_F(Lister, ThePasswordIsTestedOnTheSmallestEncryptedFile)
{
    writeFile(dir.filePath("src/big.bin"), QByteArray(300000, 'b'));
    writeFile(dir.filePath("src/small.txt"), "tiny");
    writeFile(dir.filePath("src/empty.txt"), "");
    const QString archive =
        zipOf(dir.path(), "locked.zip", {"big.bin", "small.txt", "empty.txt"}, "secret");
    auto wrapper = list(archive);
    EXPECT_TRUE(wrapper->crypted());
    const ORArchiveItem *test = wrapper->passwordTestItem();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->itemName(), "small.txt");
    wrapper->setPassword("secret");
    EXPECT_TRUE(wrapper->checkPassword(test));
    EXPECT_EQ(wrapper->password(), "secret");
    wrapper->setPassword(QString());
    EXPECT_TRUE(wrapper->password().isNull());
}

TEST_F(Lister, ProgressCountsEntriesAndCanStopTheListing)
{
    QStringList names;
    for (int i = 0; i < 1000; ++i) {
        writeFile(dir.filePath(QString("src/f%1.txt").arg(i)), "x");
        names << QString("f%1.txt").arg(i);
    }
    const QString archive = zipOf(dir.path(), "many.zip", names);
    ORUnarchiveWrapper wrapper(archive);
    int last = 0;
    EXPECT_TRUE(wrapper.obtainArchiveContents(
        [&](int done) {
            EXPECT_GT(done, last);
            last = done;
            return true;
        },
        temp));
    EXPECT_EQ(last, 1000);
    ORUnarchiveWrapper stopped(archive);
    EXPECT_FALSE(stopped.obtainArchiveContents([](int done) { return done < 300; }, temp));
}
