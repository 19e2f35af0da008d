#pragma once

#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/extraction/ORArchiveExtractorDelegate.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace ReaderTest {

// One item of an archive written with libarchive's writer.
struct Item
{
    enum Type { File, Directory, Symlink, Hardlink, Fifo, CharDevice };
    QByteArray name;
    Type type = File;
    QByteArray data;
    QByteArray link; // symlink or hard link target
    int mode = 0644;
    qint64 mtime = 1500000000;

    static Item file(const QByteArray &name, const QByteArray &data, int mode = 0644)
    {
        Item item;
        item.name = name;
        item.data = data;
        item.mode = mode;
        return item;
    }
    static Item directory(const QByteArray &name, int mode = 0755)
    {
        Item item;
        item.name = name;
        item.type = Directory;
        item.mode = mode;
        return item;
    }
    static Item linkItem(Type type, const QByteArray &name, const QByteArray &target)
    {
        Item item;
        item.name = name;
        item.type = type;
        item.link = target;
        return item;
    }
};

struct WriteOptions
{
    int format = 0;        // ARCHIVE_FORMAT_*; 0 = pax restricted
    int filter = 0;        // ARCHIVE_FILTER_*; 0 = none
    QByteArray options;    // archive_write_set_options string
    QByteArray passphrase; // for encrypting zip writers
};

// Writes items into an archive at path with libarchive. Fails the test on error.
void writeArchive(const QString &path, const QList<Item> &items, const WriteOptions &options = {});

// Runs a program and fails the test unless it exits with 0. Returns its standard output.
QByteArray run(const QString &program, const QStringList &arguments,
               const QString &workingDirectory = QString());
// Same, without failing: the exit code (-1 when it did not run).
int tryRun(const QString &program, const QStringList &arguments,
           const QString &workingDirectory = QString(), const QByteArray &input = QByteArray());

// Every item under root, by relative path: "dir", "file:<size>:<sha256 prefix>",
// "link:<target>", "special" (device, fifo, socket). Links are not followed.
QMap<QString, QString> snapshot(const QString &root);
// Lines naming what differs between two snapshots; empty when they are equal.
std::string difference(const QMap<QString, QString> &actual,
                       const QMap<QString, QString> &expected);
// Creates a file (and its folders) with contents.
void makeFile(const QString &path, const QByteArray &contents, int mode = 0644);
QByteArray readFile(const QString &path);

// A delegate that answers from a script and records every callback.
class RecordingDelegate : public ORArchiveExtractorDelegate
{
public:
    struct Done
    {
        int index;
        QString name; // decoded as the reader decodes it
        QString path;
        int code;
        bool resourceFork;
    };

    // Passwords handed out in turn at each needs-password callback; when they run out,
    // nothing is set (and, with stopWhenOutOfPasswords, the work is stopped).
    QStringList passwords;
    bool stopWhenOutOfPasswords = false;
    QString passwordEncodingName;
    // Answer to the name-encoding question; empty = none.
    QString encodingAnswer;
    // Answers given first, in turn, before encodingAnswer.
    QStringList encodingAnswers;
    // Stop once this many entries were reported done (-1: never).
    int stopAfterEntries = -1;

    // Answer to the expansion-limit question.
    bool expansionAnswer = false;

    int passwordRequests = 0;
    int expansionQuestions = 0;
    qint64 expansionWritten = -1; // as last asked
    qint64 expansionLimit = -1;
    QList<ORRawName> encodingQuestions;
    QList<Done> done;
    QStringList willExtractPaths;
    int byteProgressCalls = 0;
    int estimatedProgressCalls = 0;
    qint64 lastTotalDone = -1;
    qint64 lastTotalSize = -1;
    double lastTotalFraction = -1;
    bool fractionsInRange = true;
    bool totalsMonotonic = true;

    bool extractionShouldStop(ORArchiveExtractor *extractor) override;
    QString encodingNameForRawName(ORArchiveExtractor *extractor, const ORRawName &name) override;
    void extractionNeedsPassword(ORArchiveExtractor *extractor) override;
    void willExtractEntry(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                          const QString &targetPath) override;
    void extractionProgress(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                            qint64 entryDone, qint64 entrySize, qint64 totalDone,
                            qint64 totalSize) override;
    void extractionEstimatedProgress(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                                     double entryFraction, double totalFraction) override;
    void didExtractEntry(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                         const QString &targetPath, int errorCode) override;
    bool extractionExceedsExpansionLimit(ORArchiveExtractor *extractor,
                                         const OREntryProperties &entry, qint64 written,
                                         qint64 limit) override;

    QList<int> errorCodes() const;

private:
    bool m_stop = false;
    QString lastEncodingAnswer;
};

// Extracts archive into destination with the controller's usual options; enclosing
// folder: the default name (or none when withoutEnclosing). Returns unarchive()'s code,
// or parse()'s when that failed; -1 when the archive did not open.
struct Extraction
{
    int parseCode = -1;
    int code = -1;
    QString createdItem;
    QString enclosingName;
    bool wasSolo = false;
};
Extraction extract(const QString &archive, const QString &destination,
                   RecordingDelegate *delegate = nullptr, bool withoutEnclosing = false,
                   const std::function<void(ORArchiveExtractor &)> &configure = {});

QString fixturesDir();
// A sample under the fixtures' formats folder, by its path there.
QString formatSample(const char *name);
// The entries' left-over private folders: none once the reader is gone.
QStringList leftOver(const QString &folder);
// Extracts archive into work/out and compares it with what script wrote into work/expected
// when run by hand ("sh -c script sh SAMPLE", in that folder).
void expectLikeByHand(const QString &work, const QString &sample, const QString &archive,
                      const QString &script, const QString &someFile);

// Runs work on a thread that has no file access capabilities, so that permissions apply
// even when the tests run as root. (Capabilities belong to each thread on Linux.)
void runWithoutFileCapabilities(const std::function<void()> &work);

} // namespace ReaderTest
