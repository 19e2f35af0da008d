#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/stat.h>

// Running an outside decoder and taking what it wrote: the program runs from an argument
// list (no shell) in its own process group, which is ended as a whole when the user stops.
namespace ORToolProcess {

struct Result
{
    int exitCode = -1; // -1 when it did not end normally
    bool started = false;
    bool stopped = false;   // ended because stopCheck (or the watch) said so
    bool overLimit = false; // ended because it wrote more than the watch allowed
    QByteArray out;
    QByteArray err;
};

// What a program writes into a folder, measured while it runs, so that a decompression
// bomb is stopped before it fills the disk.
struct Watch
{
    QString folder;   // empty: nothing is watched
    qint64 limit = 0; // bytes the folder may hold before allowed is asked
    // Asked with the bytes the folder holds, the program held still meanwhile: true lets it
    // go on without a limit. Unset: the program is ended at the limit.
    std::function<bool(qint64 bytes)> allowed;
};

// Runs program with arguments in workingDirectory (the current one when empty); input,
// when given, is written to its standard input, which is then closed. stopCheck is asked
// while it runs; onOutput, when given, gets its standard output as it comes.
Result run(const QString &program, const QStringList &arguments, const QByteArray &input,
           const QString &workingDirectory, const std::function<bool()> &stopCheck,
           const std::function<void(const QByteArray &)> &onOutput = {}, const Watch &watch = {});

// Calls visit for every item below folder with its name relative to folder ('/'-separated,
// the file system's bytes: names need not be valid UTF-8) and its lstat; a folder comes
// before what it holds. Links are not followed.
void forEachItem(const QString &folder,
                 const std::function<void(const QByteArray &name, const struct stat &st)> &visit);
// The bytes that the files below folder take or claim (the larger of the two for each
// file), links not followed.
qint64 folderBytes(const QString &folder);

// Opens the regular file name (relative, '/'-separated) below root without following any
// link on the way and without leaving root; -1 on failure.
int openInside(const QString &root, const QByteArray &name);

} // namespace ORToolProcess
