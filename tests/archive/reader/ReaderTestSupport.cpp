/*
 * Runs the archive reader and outside tools for the tests and turns what they leave on disk into
 * values that can be compared. extract() drives one reader from opening to unpacking while a
 * RecordingDelegate answers its questions and notes its calls. snapshot() reduces a folder to a
 * map of paths and descriptions, and difference() lists where two such maps disagree. Archives
 * come from writeArchive(), which uses libarchive directly, or from programs started by run().
 * Helpers that use ASSERT leave only themselves on failure, so the calling test carries on unless
 * it checks for that.
 */
#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/OREntryProperties.h"
#include "archive/names/OREncodings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <archive.h>
#include <archive_entry.h>
#include <cstring>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace ReaderTest {

QString fixturesDir()
{
    // The macro has to expand to a string literal, since QStringLiteral builds its string at
    // compile time.
    return QStringLiteral(TARNVALE_FIXTURES_DIR);
}

QString formatSample(const char *name)
{
    return fixturesDir() + QStringLiteral("/formats/") + QString::fromLatin1(name);
}

// Lists one level, hidden items included, in sorted order so that tests can compare it with a
// fixed list. Without QDir::System, fifos, sockets, device files and broken links are not listed,
// unlike in snapshot().
QStringList leftOver(const QString &folder)
{
    QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    return left;
}

// Unpacks a sample with a shell script and the archive with the reader, then expects equal trees.
// The script runs inside the "expected" folder and finds the sample's path in $1.
void expectLikeByHand(const QString &work, const QString &sample, const QString &archive,
                      const QString &script, const QString &someFile)
{
    const QString expected = work + QStringLiteral("/expected");
    QDir().mkpath(expected);
    // The argument after the script becomes $0, so the second "sh" is a filler that lets the
    // sample arrive as $1.
    run(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), sample},
        expected);

    RecordingDelegate delegate;
    const QString out = work + QStringLiteral("/out");
    // No enclosing folder is wanted, so that paths below "out" line up with those below
    // "expected".
    const Extraction result = extract(archive, out, &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    // The delegate hears about failures of single entries, so they are checked apart from the
    // result code.
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
    const QMap<QString, QString> actual = snapshot(out);
    // Two empty trees would be equal, so one known file has to be there.
    EXPECT_TRUE(actual.contains(someFile)) << someFile.toStdString();
    EXPECT_EQ(difference(actual, snapshot(expected)), "");
}

// Lets a test run as root meet the permission checks an ordinary user meets. Linux keeps
// capabilities per thread and the raw system call changes the calling thread alone, so they are
// dropped on a thread that ends here and the caller keeps its own.
void runWithoutFileCapabilities(const std::function<void()> &work)
{
    std::thread thread([&] {
        if (::geteuid() == 0) {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            // Version 3 of the interface passes 64 capability bits as two 32-bit halves, so the
            // kernel reads and writes two elements.
            __user_cap_data_struct data[2] = {};
            ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
            // These capabilities have the numbers 1, 2 and 3, all below 32, so their bits lie in
            // the first half. CAP_FOWNER, for example, clears 1 << 3.
            for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                data[0].effective &= ~(1u << capability);
            // A failed ASSERT returns from the lambda, so work() does not run with the
            // capabilities still in force.
            ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
        }
        work();
    });
    // Waiting here keeps work, which the lambda captures by reference, alive until the thread is
    // done.
    thread.join();
}

// Writes the items in the order given. The format, filter, options and passphrase have to be set
// before the file is opened, and the options come after the format and filter because libarchive
// hands them to the modules already chosen.
void writeArchive(const QString &path, const QList<Item> &items, const WriteOptions &options)
{
    struct archive *a = archive_write_new();
    ASSERT_NE(a, nullptr);
    // Zero means no choice: the default is a tar that gets pax headers just for entries that need
    // them.
    const int format = options.format ? options.format : ARCHIVE_FORMAT_TAR_PAX_RESTRICTED;
    ASSERT_EQ(archive_write_set_format(a, format), ARCHIVE_OK) << archive_error_string(a);
    if (options.filter) {
        ASSERT_EQ(archive_write_add_filter(a, options.filter), ARCHIVE_OK)
            << archive_error_string(a);
    }
    if (!options.options.isEmpty()) {
        ASSERT_EQ(archive_write_set_options(a, options.options.constData()), ARCHIVE_OK)
            << archive_error_string(a);
    }
    if (!options.passphrase.isEmpty()) {
        ASSERT_EQ(archive_write_set_passphrase(a, options.passphrase.constData()), ARCHIVE_OK);
    }
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK)
        << archive_error_string(a);
    for (const Item &item : items) {
        struct archive_entry *e = archive_entry_new();
        archive_entry_copy_pathname(e, item.name.constData());
        archive_entry_set_mtime(e, item.mtime, 0);
        archive_entry_set_perm(e, mode_t(item.mode));
        // The types without contents keep this zero; a file replaces it with the length of its
        // data.
        archive_entry_set_size(e, 0);
        switch (item.type) {
        case Item::File:
            archive_entry_set_filetype(e, AE_IFREG);
            // The header is written before the data, so the size announced here has to match what
            // archive_write_data() gets below.
            archive_entry_set_size(e, item.data.size());
            break;
        case Item::Directory:
            archive_entry_set_filetype(e, AE_IFDIR);
            break;
        case Item::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_copy_symlink(e, item.link.constData());
            break;
        case Item::Hardlink:
            // libarchive knows a hard link by its link name and not by a file type of its own. It
            // carries no data here, the contents being those of the entry it points to.
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_copy_hardlink(e, item.link.constData());
            archive_entry_set_size(e, 0);
            break;
        case Item::Fifo:
            archive_entry_set_filetype(e, AE_IFIFO);
            break;
        case Item::CharDevice:
            archive_entry_set_filetype(e, AE_IFCHR);
            // Only the numbers go into the header; no device is created, so this needs no
            // privileges.
            archive_entry_set_rdev(e, makedev(1, 3));
            break;
        }
        // Warnings are negative but milder than failures, so an entry written with a warning is
        // accepted while ARCHIVE_FAILED and ARCHIVE_FATAL are not.
        ASSERT_GE(archive_write_header(a, e), ARCHIVE_WARN) << archive_error_string(a);
        if (item.type == Item::File && !item.data.isEmpty()) {
            ASSERT_EQ(archive_write_data(a, item.data.constData(), size_t(item.data.size())),
                      item.data.size())
                << archive_error_string(a);
        }
        archive_entry_free(e);
    }
    // Closing writes the end of the archive and can fail, so it is checked on its own before the
    // handle is freed.
    ASSERT_EQ(archive_write_close(a), ARCHIVE_OK) << archive_error_string(a);
    archive_write_free(a);
}

// For programs that may be missing or may fail: returns the exit code, or -1 if the program did
// not start or crashed, and adds no test failure. run() is the strict counterpart.
int tryRun(const QString &program, const QStringList &arguments, const QString &workingDirectory,
           const QByteArray &input)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    if (!input.isEmpty())
        process.write(input);
    // Takes effect once the pending input is written. A program that reads standard input to its
    // end would otherwise wait forever.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Returns standard output and expects exit code 0. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value.
QByteArray run(const QString &program, const QStringList &arguments,
               const QString &workingDirectory)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// A fast 64-bit fingerprint of a file's contents (FNV-1a over 8-byte words), read in
// blocks: some samples hold sparse files of a hundred megabytes.
static quint64 fingerprint(const QString &path)
{
    quint64 hash = 14695981039346656037ull;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // 1 MiB is a multiple of 8, so full blocks split into whole words and single bytes are left
    // for the file's end. A file of 20 bytes is hashed as two words and four bytes.
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n <= 0)
            break;
        qint64 i = 0;
        for (; i + 8 <= n; i += 8) {
            quint64 word;
            // memcpy reads the word without alignment demands. It is in the machine's own byte
            // order, so fingerprints are for comparing on one machine and not for storing.
            std::memcpy(&word, block.constData() + i, 8);
            hash = (hash ^ word) * 1099511628211ull;
        }
        for (; i < n; ++i)
            hash = (hash ^ uchar(block.at(i))) * 1099511628211ull;
    }
    return hash;
}

// Maps each path relative to root to "dir", "special", "link:" with its target, or "file:" with
// size and fingerprint. Times and permissions are left out, so trees that differ just in those are
// equal.
QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> items;
    // QDir::System brings in broken links and special files. Links to folders are listed but not
    // entered, as QDirIterator follows them only on request.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = base.relativeFilePath(path);
        // Has to come first: isDir() and isFile() follow a link and would describe its target.
        if (info.isSymLink()) {
            QByteArray target(4096, '\0');
            // Reads the target as stored, so a relative one stays relative. readlink() adds no
            // terminating zero, so n gives the length; on failure it is -1 and the target is
            // recorded as empty.
            const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target.data(),
                                         size_t(target.size()));
            items.insert(relative,
                         QStringLiteral("link:") + QString::fromUtf8(target.left(n < 0 ? 0 : n)));
        } else if (info.isDir()) {
            items.insert(relative, QStringLiteral("dir"));
        } else if (!info.isFile()) {
            items.insert(relative, QStringLiteral("special"));
        } else {
            // A file of 5 bytes becomes "file:5:" and 16 hexadecimal digits, padded with zeros.
            items.insert(relative, QStringLiteral("file:%1:%2")
                                       .arg(info.size())
                                       .arg(fingerprint(path), 16, 16, QLatin1Char('0')));
        }
    }
    return items;
}

// Returns one line per disagreement and an empty string for equal maps, so comparing it with ""
// makes a failed test print the whole list. If a path is a folder where a link to b was expected,
// its line ends in "dir instead of link:b".
std::string difference(const QMap<QString, QString> &actual, const QMap<QString, QString> &expected)
{
    std::string lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!actual.contains(it.key()))
            lines += "missing: " + it.key().toStdString() + " (" + it.value().toStdString() + ")\n";
        else if (actual.value(it.key()) != it.value())
            lines += "differs: " + it.key().toStdString() + " " +
                     actual.value(it.key()).toStdString() + " instead of " +
                     it.value().toStdString() + "\n";
    }
    // Paths in both maps were compared above, so this pass looks just for those nobody expected.
    for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
        if (!expected.contains(it.key()))
            lines += "extra: " + it.key().toStdString() + " (" + it.value().toStdString() + ")\n";
    }
    return lines;
}

// Creates the parent folders and replaces a file already there. The mode is set by chmod() after
// writing, so the umask does not alter it and a read-only mode does not get in the way of the
// contents.
void makeFile(const QString &path, const QByteArray &contents, int mode)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool RecordingDelegate::extractionShouldStop(ORArchiveExtractor *)
{
    // Set when the passwords run out or enough entries are done; none of the methods here clears
    // it again.
    return m_stop;
}

// Queued answers are used up first, then the standing one repeats: with A and B queued and C
// standing, four questions get A, B, C, C. The answer is kept because didExtractEntry() decodes
// names with it.
QString RecordingDelegate::encodingNameForRawName(ORArchiveExtractor *, const ORRawName &name)
{
    encodingQuestions.append(name);
    if (!encodingAnswers.isEmpty())
        lastEncodingAnswer = encodingAnswers.takeFirst();
    else
        lastEncodingAnswer = encodingAnswer;
    return lastEncodingAnswer;
}

// Hands out one password per request and removes it, so a test that lists a wrong and a right one
// can expect two requests. With none left the extractor gets no password, and
// stopWhenOutOfPasswords decides whether extraction is also told to stop.
void RecordingDelegate::extractionNeedsPassword(ORArchiveExtractor *extractor)
{
    ++passwordRequests;
    if (passwords.isEmpty()) {
        if (stopWhenOutOfPasswords)
            m_stop = true;
        return;
    }
    extractor->setPassword(passwords.takeFirst());
    if (!passwordEncodingName.isEmpty())
        extractor->setPasswordEncodingName(passwordEncodingName);
}

void RecordingDelegate::willExtractEntry(ORArchiveExtractor *, const OREntryProperties &,
                                         const QString &targetPath)
{
    willExtractPaths.append(targetPath);
}

void RecordingDelegate::extractionProgress(ORArchiveExtractor *, const OREntryProperties &,
                                           qint64 entryDone, qint64 entrySize, qint64 totalDone,
                                           qint64 totalSize)
{
    ++byteProgressCalls;
    // The total may stand still but not fall or pass its size: 300 after 400 clears the flag for
    // good. A negative entrySize means that the size is unknown, so the entry is not checked
    // against it.
    if (totalDone < lastTotalDone || totalDone > totalSize ||
        (entrySize >= 0 && entryDone > entrySize))
        totalsMonotonic = false;
    lastTotalDone = totalDone;
    lastTotalSize = totalSize;
}

void RecordingDelegate::extractionEstimatedProgress(ORArchiveExtractor *, const OREntryProperties &,
                                                    double entryFraction, double totalFraction)
{
    ++estimatedProgressCalls;
    if (entryFraction < 0 || entryFraction > 1 || totalFraction < 0 || totalFraction > 1)
        fractionsInRange = false;
    // Shares its flag with the byte progress but compares with its own last value, so a reader may
    // report in both ways.
    if (totalFraction < lastTotalFraction)
        totalsMonotonic = false;
    lastTotalFraction = totalFraction;
}

void RecordingDelegate::didExtractEntry(ORArchiveExtractor *, const OREntryProperties &entry,
                                        const QString &targetPath, int errorCode)
{
    // The name as the reader decodes it: Unicode names as they are, others with the
    // encoding this delegate answers (or the detected one).
    const ORRawName &raw = entry.rawName;
    QString name;
    if (raw.encoding() == OREncodings::UTF8 && raw.confidence() == 1.0f)
        name = QString::fromUtf8(raw.bytes());
    else if (!lastEncodingAnswer.isEmpty())
        name = raw.stringWithEncoding(OREncodings::encodingForName(lastEncodingAnswer));
    else
        name = raw.string();
    // Successes are recorded too, with code 0; errorCodes() filters them out.
    done.append({entry.index, name, targetPath, errorCode, entry.isResourceFork});
    // A negative stopAfterEntries sets no limit. With 2, the second finished entry raises the flag
    // that extractionShouldStop() returns; failed entries count as well.
    if (stopAfterEntries >= 0 && done.size() >= stopAfterEntries)
        m_stop = true;
}

// Keeps the figures of the latest question and gives the answer the test chose beforehand.
bool RecordingDelegate::extractionExceedsExpansionLimit(ORArchiveExtractor *,
                                                        const OREntryProperties &, qint64 written,
                                                        qint64 limit)
{
    ++expansionQuestions;
    expansionWritten = written;
    expansionLimit = limit;
    return expansionAnswer;
}

// The codes stay in the order of the entries, and a code occurs once for each entry that failed
// with it.
QList<int> RecordingDelegate::errorCodes() const
{
    QList<int> codes;
    for (const Done &d : done) {
        if (d.code != 0)
            codes.append(d.code);
    }
    return codes;
}

// Takes one reader through its steps in order: settings, parse(), destination, unarchive(),
// results. configure runs after the usual settings and before parsing, so it can override them.
Extraction extract(const QString &archive, const QString &destination, RecordingDelegate *delegate,
                   bool withoutEnclosing,
                   const std::function<void(ORArchiveExtractor &)> &configure)
{
    Extraction result;
    std::unique_ptr<ORArchiveExtractor> reader = ORArchiveReader::openForExtraction(archive);
    // No reader took the archive: the result goes back with its initial values.
    if (!reader)
        return result;
    reader->setDelegate(delegate);
    reader->setPropagatesRelevantMetadata(true);
    reader->setAlwaysRenamesFiles(true);
    if (configure)
        configure(*reader);
    result.parseCode = reader->parse();
    // The parse error is copied into code, so a caller that checks just code sees it too. Nothing
    // has been unpacked at this point.
    if (result.parseCode != 0) {
        result.code = result.parseCode;
        return result;
    }
    reader->setDestination(destination);
    // An empty name asks for no folder around the items. It is set after parse() and before
    // unarchive(), which does the writing.
    if (withoutEnclosing)
        reader->setEnclosingDirectoryName(QString());
    result.code = reader->unarchive();
    // These are read after unpacking and before the reader is destroyed on return.
    result.createdItem = reader->createdItem();
    result.enclosingName = reader->enclosingDirectoryName();
    result.wasSolo = reader->wasSoloItem();
    return result;
}

} // namespace ReaderTest
