// Runs the compression pane's routine for one kind without a window and prints the path
// of every archive written, one per line. Used by bench/compress.sh and by tests.
//
//   compress_job --kind KIND [--level store|fast|normal|best] [--volume-size BYTES]
//                [--exclude NAME]... [--password-stdin] DEST_FOLDER ITEM...
//
// With --password-stdin the password is the first line of standard input.

#include "archive/writers/ORWriterProgress.h"
#include "compression/ORCompressionJob.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption kind(QStringLiteral("kind"), QStringLiteral("The archive kind."),
                                  QStringLiteral("KIND"), QStringLiteral("zip"));
    const QCommandLineOption passwordStdin(
        QStringLiteral("password-stdin"),
        QStringLiteral("Read the password from the first line of standard input."));
    const QCommandLineOption level(QStringLiteral("level"),
                                   QStringLiteral("store, fast, normal or best (default: the "
                                                  "kind's own)."),
                                   QStringLiteral("LEVEL"));
    const QCommandLineOption volumeSize(QStringLiteral("volume-size"),
                                        QStringLiteral("Cut zip and 7z into volumes of BYTES."),
                                        QStringLiteral("BYTES"));
    const QCommandLineOption exclude(QStringLiteral("exclude"),
                                     QStringLiteral("Leave out files and folders named so (* and "
                                                    "? allowed)."),
                                     QStringLiteral("NAME"));
    parser.addOptions({kind, level, volumeSize, exclude, passwordStdin});
    parser.addPositionalArgument(QStringLiteral("dest"), QStringLiteral("Destination folder."));
    parser.addPositionalArgument(QStringLiteral("items"), QStringLiteral("Files and folders."),
                                 QStringLiteral("ITEM..."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() < 2) {
        std::fputs("usage: compress_job --kind KIND [--level LEVEL] [--password-stdin] "
                   "DEST_FOLDER ITEM...\n",
                   stderr);
        return 2;
    }
    QString password;
    if (parser.isSet(passwordStdin)) {
        std::string line;
        std::getline(std::cin, line);
        password = QString::fromStdString(line);
    }
    QStringList items;
    for (const QString &item : args.mid(1))
        items << QDir::current().absoluteFilePath(item);

    ORCompressionJob job(items, parser.value(kind), password,
                         QDir::current().absoluteFilePath(args.constFirst()));
    ORCompressionOptions options;
    if (parser.isSet(level)) {
        const QStringList names = {QStringLiteral("store"), QStringLiteral("fast"),
                                   QStringLiteral("normal"), QStringLiteral("best")};
        const qsizetype index = names.indexOf(parser.value(level));
        if (index < 0) {
            std::fputs("compress_job: --level is store, fast, normal or best\n", stderr);
            return 2;
        }
        options.level = ORCompressionLevel(index);
    }
    options.volumeSize = parser.value(volumeSize).toLongLong();
    options.excluded = parser.values(exclude);
    job.setOptions(options);
    ORWriterProgress progress;
    const ORCompressionResult result = job.run(progress);
    for (const QString &archive : result.archives)
        std::printf("%s\n", qUtf8Printable(archive));
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(result.message.isEmpty() ? QStringLiteral("Cancelled.")
                                                             : result.message));
        return 1;
    }
    return 0;
}
