#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Running an outside decoder and taking what it wrote: the program runs from an argument
// list (no shell) in its own process group, which is ended as a whole when the user stops.
namespace ORToolProcess {

struct Result
{
    int exitCode = -1; // -1 when it did not end normally
    bool started = false;
    bool stopped = false; // ended because stopCheck said so
    QByteArray out;
    QByteArray err;
};

// Runs program with arguments in workingDirectory (the current one when empty); input,
// when given, is written to its standard input, which is then closed. stopCheck is asked
// while it runs; onOutput, when given, gets its standard output as it comes.
Result run(const QString &program, const QStringList &arguments, const QByteArray &input,
           const QString &workingDirectory, const std::function<bool()> &stopCheck,
           const std::function<void(const QByteArray &)> &onOutput = {});

// Opens the regular file name (relative, '/'-separated) below root without following any
// link on the way and without leaving root; -1 on failure.
int openInside(const QString &root, const QByteArray &name);

} // namespace ORToolProcess
