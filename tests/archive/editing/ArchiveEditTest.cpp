// Changing real archives written by real tools (zip, bsdtar, 7zz), and reading the result
// back with the same tools: every change of every format, encryption kept, and the old
// archive left byte for byte as it was when a change fails or is cancelled.
#include "archive/ORArchiveReader.h"
#include "archive/core/ORFormatTable.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/writers/ORArchiveEdit.h"
#include "archive/writers/ORArchiveEditor.h"
#include "archive/writers/ORWriterProgress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct Output
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Output run(const QString &program, const QStringList &args, const QString &folder = QString(),
           const QByteArray &input = QByteArray())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString testPassword()
{
    return QStringLiteral("s3cret pass");
}

// How each kind is made by its own tool from the folder src: docs/a.txt, docs/sub/b.txt,
// top.txt, with folder entries.
struct Kind
{
    const char *kind;
    const char *fileName;
    bool password;
};

void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.fileName;
}

class Edit : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        writeFile(dir.filePath("src/docs/a.txt"), "alpha\n");
        writeFile(dir.filePath("src/docs/sub/b.txt"), "beta\n");
        writeFile(dir.filePath("src/top.txt"), "top\n");
        writeFile(dir.filePath("new/note.txt"), "a new note\n");
        writeFile(dir.filePath("new/Photos/one.jpg"), "not really a jpeg");
        writeFile(dir.filePath("new/Photos/trip/two.jpg"), "nor this one");
        QDir().mkpath(dir.filePath("out"));
        archive = dir.filePath(QStringLiteral("out/") + GetParam().fileName);
        makeArchive(GetParam());
    }

    void makeArchive(const Kind &kind)
    {
        const QString src = dir.filePath("src");
        const QString k = kind.kind;
        Output made;
        if (k == "zip" && kind.password)
            made = run(
                "7zz",
                {"a", "-tzip", "-mem=AES256", "-p" + testPassword(), archive, "docs", "top.txt"},
                src);
        else if (k == "zip")
            made = run("zip",
                       {QString(kind.fileName).contains("stored") ? "-qr0" : "-qr", archive, "docs",
                        "top.txt"},
                       src);
        else if (k == "7z")
            made = run(
                "7zz",
                QStringList{"a", "-t7z", archive, "docs", "top.txt"} +
                    (kind.password ? QStringList{"-mhe=on", "-p" + testPassword()} : QStringList{}),
                src);
        else
            made = run("bsdtar", {"-caf", archive, "docs", "top.txt"}, src);
        ASSERT_EQ(made.code, 0) << made.err.toStdString();
    }

    QString password() const { return GetParam().password ? testPassword() : QString(); }

    // The names the reader lists, as the browser hands them over.
    QStringList listedNames()
    {
        std::unique_ptr<ORArchiveHandle> handle = ORArchiveReader::openForListing(archive);
        EXPECT_TRUE(handle);
        if (!handle)
            return {};
        if (handle->namesAreEncrypted() || handle->isEncrypted())
            handle->setPassword(password());
        QStringList names;
        for (int i = 0; i < handle->entryCount(); ++i)
            names << handle->entryName(i);
        return names;
    }

    ORArchiveEditor::Archive target()
    {
        ORArchiveEditor::Archive target;
        target.path = archive;
        target.kind = GetParam().kind;
        target.password = password();
        target.encryptedNames = GetParam().password && target.kind == "7z";
        target.names = listedNames();
        return target;
    }

    ORWriteResult apply(const ORArchiveEdit &edit)
    {
        ORArchiveEditor editor(target());
        ORWriterProgress progress;
        return editor.apply(edit, progress);
    }

    // Per entry, how 7zz sees it stored: method, packed size, CRC and encryption (folders
    // as "folder").
    QMap<QString, QString> storedRecords()
    {
        QMap<QString, QString> records;
        const Output listed =
            run("7zz", {"l", "-slt", "-ba", "-sccUTF-8", "-p" + testPassword(), archive});
        EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
        QString path, fields;
        bool folder = false;
        const auto flush = [&] {
            if (!path.isEmpty())
                records.insert(ORArchiveEdit::cleanName(path), folder ? "folder" : fields);
            path.clear();
            fields.clear();
            folder = false;
        };
        for (const QByteArray &bytes : listed.out.split('\n')) {
            const QString line = QString::fromUtf8(bytes);
            if (line.startsWith("Path = ")) {
                flush();
                path = line.mid(7);
            } else if (line.startsWith("Attributes = ")) {
                folder = line.mid(13).startsWith('D');
            } else if (line.startsWith("Packed Size = ") || line.startsWith("CRC = ") ||
                       line.startsWith("Method = ") || line.startsWith("Encrypted = ")) {
                fields += (fields.isEmpty() ? "" : "; ") + line;
            }
        }
        flush();
        return records;
    }

    // The cleaned names of the files and folders the archive holds, as its own tool lists
    // them, sorted; folders end in "/".
    QStringList toolListing()
    {
        const QString k = GetParam().kind;
        QStringList names;
        if (k == "7z" || (k == "zip" && GetParam().password)) {
            const Output listed =
                run("7zz", {"l", "-slt", "-ba", "-sccUTF-8", "-p" + testPassword(), archive});
            EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
            QString path;
            for (const QByteArray &line : listed.out.split('\n')) {
                if (line.startsWith("Path = "))
                    path = QString::fromUtf8(line.mid(7));
                if (line.startsWith("Attributes = "))
                    names << path + (line.mid(13).startsWith("D") ? "/" : "");
            }
        } else {
            const Output listed = run("bsdtar", {"-tf", archive});
            EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
            for (const QByteArray &line : listed.out.split('\n')) {
                if (!line.isEmpty())
                    names << QString::fromUtf8(line);
            }
        }
        for (QString &name : names) {
            const bool folder = name.endsWith('/');
            name = ORArchiveEdit::cleanName(name) + (folder ? "/" : "");
        }
        names.sort();
        return names;
    }

    // The archive's own tool tests every entry; a zip also with unzip -t where it can. The
    // archive is still of its kind.
    void expectIntact()
    {
        const QString k = GetParam().kind;
        const QByteArray head = readFile(archive).left(512);
        const QMap<QString, QByteArray> magic = {{"zip", "PK\x03\x04"},
                                                 {"7z", "7z\xBC\xAF\x27\x1C"},
                                                 {"tar.gz", "\x1F\x8B"},
                                                 {"tar.bz2", "BZh"},
                                                 {"tar.xz", "\xFD"
                                                            "7zXZ"},
                                                 {"tar.zst", "\x28\xB5\x2F\xFD"}};
        if (k == "tar")
            EXPECT_EQ(head.mid(257, 5), "ustar");
        else
            EXPECT_TRUE(head.startsWith(magic.value(k))) << head.left(8).toHex().toStdString();
        if (k == "7z" || (k == "zip" && GetParam().password)) {
            const Output tested = run("7zz", {"t", "-p" + testPassword(), archive});
            EXPECT_EQ(tested.code, 0) << tested.out.toStdString() << tested.err.toStdString();
        } else if (k == "zip") {
            const Output tested = run("unzip", {"-t", archive});
            EXPECT_EQ(tested.code, 0) << tested.out.toStdString();
            EXPECT_TRUE(tested.out.contains("No errors detected")) << tested.out.toStdString();
        } else {
            const Output tested = run("bsdtar", {"-xOf", archive});
            EXPECT_EQ(tested.code, 0) << tested.err.toStdString();
        }
    }

    QByteArray entryData(const QString &name)
    {
        const QString k = GetParam().kind;
        if (k == "7z" || (k == "zip" && GetParam().password))
            return run("7zz", {"e", "-so", "-p" + testPassword(), archive, name}).out;
        return run("bsdtar", {"-xOf", archive, name}).out;
    }

    // Nothing but the archive is left in its folder.
    void expectNothingElse()
    {
        EXPECT_EQ(QDir(dir.filePath("out"))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{GetParam().fileName});
    }

    QTemporaryDir dir;
    QString archive;
};

// The formats whose stored data is copied as it is (7zz shows it per entry).
class RawCopy : public Edit
{
};
// Archives with a byte changed where the format checks it.
class Damaged : public Edit
{
};

} // namespace

TEST_P(Edit, AddsAFileAtTheRoot)
{
    const ORWriteResult result = apply(ORArchiveEdit::add({dir.filePath("new/note.txt")}, ""));
    ASSERT_TRUE(result.ok()) << result.cause.toStdString();
    expectIntact();
    EXPECT_EQ(toolListing(), (QStringList{"docs/", "docs/a.txt", "docs/sub/", "docs/sub/b.txt",
                                          "note.txt", "top.txt"}));
    EXPECT_EQ(entryData("note.txt"), "a new note\n");
    EXPECT_EQ(entryData("docs/a.txt"), "alpha\n");
    expectNothingElse();
}

TEST_P(Edit, AddsAFolderIntoAFolder)
{
    const ORWriteResult result =
        apply(ORArchiveEdit::add({dir.filePath("new/Photos")}, "docs/sub"));
    ASSERT_TRUE(result.ok()) << result.cause.toStdString();
    expectIntact();
    EXPECT_EQ(toolListing(),
              (QStringList{"docs/", "docs/a.txt", "docs/sub/", "docs/sub/Photos/",
                           "docs/sub/Photos/one.jpg", "docs/sub/Photos/trip/",
                           "docs/sub/Photos/trip/two.jpg", "docs/sub/b.txt", "top.txt"}));
    EXPECT_EQ(entryData("docs/sub/Photos/trip/two.jpg"), "nor this one");
    expectNothingElse();
}

TEST_P(Edit, DeletesAFileAndAFolderWithWhatItHolds)
{
    const ORWriteResult result = apply(ORArchiveEdit::remove({"top.txt", "docs/sub/"}));
    ASSERT_TRUE(result.ok()) << result.cause.toStdString();
    expectIntact();
    EXPECT_EQ(toolListing(), (QStringList{"docs/", "docs/a.txt"}));
    EXPECT_EQ(entryData("docs/a.txt"), "alpha\n");
    expectNothingElse();
}

TEST_P(Edit, RenamesAFolderWithWhatItHolds)
{
    const ORWriteResult result = apply(ORArchiveEdit::rename("docs", "Papers"));
    ASSERT_TRUE(result.ok()) << result.cause.toStdString();
    expectIntact();
    EXPECT_EQ(toolListing(), (QStringList{"Papers/", "Papers/a.txt", "Papers/sub/",
                                          "Papers/sub/b.txt", "top.txt"}));
    EXPECT_EQ(entryData("Papers/sub/b.txt"), "beta\n");
    expectNothingElse();
}

TEST_P(Edit, RenamesAFile)
{
    const ORWriteResult result = apply(ORArchiveEdit::rename("docs/a.txt", "docs/Ähnlich.txt"));
    ASSERT_TRUE(result.ok()) << result.cause.toStdString();
    expectIntact();
    EXPECT_EQ(toolListing(),
              (QStringList{"docs/", "docs/sub/", "docs/sub/b.txt", "docs/Ähnlich.txt", "top.txt"}));
    EXPECT_EQ(entryData("docs/Ähnlich.txt"), "alpha\n");
}

TEST_P(Edit, MakesAnEmptyFolder)
{
    const ORWriteResult result = apply(ORArchiveEdit::makeFolder("docs/New Folder"));
    ASSERT_TRUE(result.ok()) << result.cause.toStdString();
    expectIntact();
    EXPECT_EQ(toolListing(), (QStringList{"docs/", "docs/New Folder/", "docs/a.txt", "docs/sub/",
                                          "docs/sub/b.txt", "top.txt"}));
    expectNothingElse();
}

TEST_P(Edit, ReplacesAnEntryWithAnEditedFile)
{
    writeFile(dir.filePath("edited/b.txt"), "beta, edited\n");
    const ORWriteResult result =
        apply(ORArchiveEdit::replace("docs/sub/b.txt", dir.filePath("edited/b.txt")));
    ASSERT_TRUE(result.ok()) << result.cause.toStdString();
    expectIntact();
    EXPECT_EQ(toolListing(),
              (QStringList{"docs/", "docs/a.txt", "docs/sub/", "docs/sub/b.txt", "top.txt"}));
    EXPECT_EQ(entryData("docs/sub/b.txt"), "beta, edited\n");
}

TEST_P(Edit, ASourceFileThatDisappearsHalfWayLeavesTheArchiveAsItWas)
{
    // The large file first: the second one goes while the first is being written.
    QByteArray noise(8 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    writeFile(dir.filePath("big/a-noise.bin"), noise);
    writeFile(dir.filePath("big/z-late.txt"), "late");
    const QByteArray before = readFile(archive);
    ORArchiveEditor editor(target());
    ORWriterProgress progress;
    std::thread remover([&progress, late = dir.filePath("big/z-late.txt")] {
        while (progress.done() == 0 && progress.total() == 0)
            std::this_thread::yield();
        QFile::remove(late);
    });
    const ORWriteResult result =
        editor.apply(ORArchiveEdit::add({dir.filePath("big")}, "docs"), progress);
    remover.join();
    EXPECT_EQ(result.status, ORWriteResult::Failed);
    EXPECT_FALSE(result.cause.isEmpty());
    EXPECT_EQ(readFile(archive), before);
    expectNothingElse();
}

TEST_P(RawCopy, KeepsTheStoredDataOfWhatIsNotChanged)
{
    const QMap<QString, QString> before = storedRecords();
    ASSERT_TRUE(apply(ORArchiveEdit::makeFolder("empty")).ok());
    const QMap<QString, QString> after = storedRecords();
    for (const QString &name :
         {QString("docs/a.txt"), QString("docs/sub/b.txt"), QString("top.txt")})
        EXPECT_EQ(after.value(name), before.value(name)) << name.toStdString();
    if (GetParam().password) {
        ASSERT_TRUE(apply(ORArchiveEdit::add({dir.filePath("new/note.txt")}, "docs")).ok());
        // What was added is encrypted with the archive's password as well.
        for (const QString &record : storedRecords()) {
            if (!record.startsWith("folder")) {
                EXPECT_TRUE(record.contains("Encrypted = +")) << record.toStdString();
            }
        }
        if (QString(GetParam().kind) == "7z") {
            const Output names = run("7zz", {"l", "-p", archive}, QString(), "\n");
            EXPECT_NE(names.code, 0) << "the names can be read without the password";
        }
    }
}

TEST_P(Damaged, AnEntryFoundDamagedWhenReadBackLeavesTheArchiveAsItWas)
{
    // A byte of stored data changed where the format checks it: a stored zip entry's CRC,
    // the gzip stream's CRC, 7-Zip's packed stream.
    QByteArray bytes = readFile(archive);
    const QString file = GetParam().fileName;
    const qsizetype at = file == "stored.zip"  ? bytes.indexOf("beta")
                         : file == "gz.tar.gz" ? bytes.size() - 12
                                               : 34;
    ASSERT_GT(at, 0);
    bytes[at] = char(bytes[at] ^ 0x20);
    writeFile(archive, bytes);
    const ORWriteResult result = apply(ORArchiveEdit::makeFolder("empty"));
    EXPECT_EQ(result.status, ORWriteResult::Failed);
    EXPECT_FALSE(result.cause.isEmpty());
    EXPECT_EQ(readFile(archive), bytes);
    expectNothingElse();
}

TEST_P(Edit, ACancelHalfWayLeavesTheArchiveAsItWas)
{
    // Enough data that the change is still writing when the cancel comes.
    QByteArray noise(8 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    writeFile(dir.filePath("big/noise.bin"), noise);
    const QByteArray before = readFile(archive);

    ORArchiveEditor editor(target());
    ORWriterProgress progress;
    std::thread watcher([&progress] {
        while (progress.done() == 0)
            std::this_thread::yield();
        progress.cancel();
    });
    const ORWriteResult result =
        editor.apply(ORArchiveEdit::add({dir.filePath("big/noise.bin")}, ""), progress);
    watcher.join();
    EXPECT_EQ(result.status, ORWriteResult::Cancelled);
    EXPECT_EQ(readFile(archive), before);
    expectNothingElse();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Edit,
    ::testing::Values(Kind{"zip", "deflated.zip", false}, Kind{"zip", "stored.zip", false},
                      Kind{"zip", "aes.zip", true}, Kind{"tar", "plain.tar", false},
                      Kind{"tar.gz", "gz.tar.gz", false}, Kind{"tar.bz2", "bz2.tar.bz2", false},
                      Kind{"tar.xz", "xz.tar.xz", false}, Kind{"tar.zst", "zst.tar.zst", false},
                      Kind{"7z", "plain.7z", false}, Kind{"7z", "locked.7z", true}),
    [](const ::testing::TestParamInfo<Kind> &info) {
        return QString(info.param.fileName).replace('.', '_').toStdString();
    });

INSTANTIATE_TEST_SUITE_P(Kinds, RawCopy,
                         ::testing::Values(Kind{"zip", "deflated.zip", false},
                                           Kind{"zip", "stored.zip", false},
                                           Kind{"zip", "aes.zip", true},
                                           Kind{"7z", "plain.7z", false},
                                           Kind{"7z", "locked.7z", true}),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             return QString(info.param.fileName).replace('.', '_').toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(Kinds, Damaged,
                         ::testing::Values(Kind{"zip", "stored.zip", false},
                                           Kind{"tar.gz", "gz.tar.gz", false},
                                           Kind{"7z", "plain.7z", false}),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             return QString(info.param.fileName).replace('.', '_').toStdString();
                         });
