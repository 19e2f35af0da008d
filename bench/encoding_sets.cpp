// The name sets of bench/encodings.sh: stores each set raw in a zip, the way Windows
// and old zip tools write names (no Unicode flag), and reads the zips back through
// the program's archive reader to see which encoding it detects.
//
//   encoding_sets make OUTDIR SETFILE...   zips, raw name lists, expected names, index.tsv
//   encoding_sets detect ZIP...            per zip: encoding, confidence, decoded names,
//                                          and the names in each encoding offered first

#include "archive/ORArchiveReader.h"
#include "archive/encodings/EncodingTestSupport.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/names/OREncodings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QtEndian>

#include <cstdio>
#include <stdexcept>

namespace {

struct NameSet
{
    QString language; // the set file's base name
    QString label;
    bool heldOut = false;
    QStringList names;
};

struct SetFile
{
    QStringList codePages;
    QList<NameSet> sets;
};

// "# code pages: A B C", then sets that start with "## label" or "## held out: label".
SetFile readSetFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    SetFile out;
    const QString language = QFileInfo(path).completeBaseName();
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("# code pages:"))) {
            out.codePages = line.mid(13).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else if (line.startsWith(QLatin1String("## "))) {
            NameSet set;
            set.language = language;
            set.label = line.mid(3);
            if (set.label.startsWith(QLatin1String("held out:"))) {
                set.heldOut = true;
                set.label = set.label.mid(9).trimmed();
            }
            out.sets.append(set);
        } else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')) && !out.sets.isEmpty()) {
            out.sets.last().names.append(line);
        }
    }
    return out;
}

void put16(QByteArray &out, quint16 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&v), 2);
}
void put32(QByteArray &out, quint32 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&v), 4);
}

// A zip of empty files under the given raw names, general-purpose flags 0 (names
// in the archive's own code page), stored, dated 1 June 2023.
QByteArray zipOfEmptyFiles(const QList<QByteArray> &names)
{
    const quint16 time = 12 << 11, date = (2023 - 1980) << 9 | 6 << 5 | 1;
    QByteArray body, directory;
    for (const QByteArray &name : names) {
        const quint32 offset = quint32(body.size());
        put32(body, 0x04034b50);
        put16(body, 10); // version needed
        put16(body, 0);  // flags: no Unicode name
        put16(body, 0);  // stored
        put16(body, time);
        put16(body, date);
        put32(body, 0); // CRC-32 of nothing
        put32(body, 0);
        put32(body, 0);
        put16(body, quint16(name.size()));
        put16(body, 0);
        body.append(name);

        put32(directory, 0x02014b50);
        put16(directory, 20); // made by: MS-DOS
        put16(directory, 10);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, time);
        put16(directory, date);
        put32(directory, 0);
        put32(directory, 0);
        put32(directory, 0);
        put16(directory, quint16(name.size()));
        put16(directory, 0); // extra
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0x20);
        put32(directory, offset);
        directory.append(name);
    }
    QByteArray zip = body + directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, quint16(names.size()));
    put16(zip, quint16(names.size()));
    put32(zip, quint32(directory.size()));
    put32(zip, quint32(body.size()));
    put16(zip, 0);
    return zip;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

int make(const QString &outDir, const QStringList &setFiles)
{
    QDir().mkpath(outDir);
    QByteArray index = "id\tlanguage\tcode_page\tlabel\theld_out\tnames\n";
    int made = 0;
    for (const QString &path : setFiles) {
        const SetFile file = readSetFile(path);
        for (const QString &codePage : file.codePages) {
            for (qsizetype i = 0; i < file.sets.size(); ++i) {
                const NameSet &set = file.sets[i];
                QList<QByteArray> raw;
                try {
                    for (const QString &name : set.names)
                        raw.append(EncodingTestSupport::icuEncode(name, codePage.toLatin1()));
                } catch (const std::exception &) {
                    continue; // the code page cannot hold this set
                }
                const QString id =
                    QStringLiteral("%1.%2.%3").arg(set.language, codePage).arg(i + 1);
                const QString base = outDir + QLatin1Char('/') + id;
                if (!writeFile(base + QStringLiteral(".zip"), zipOfEmptyFiles(raw)) ||
                    !writeFile(base + QStringLiteral(".names"), raw.join('\n') + '\n') ||
                    !writeFile(base + QStringLiteral(".expected"),
                               set.names.join(QLatin1Char('\n')).toUtf8() + '\n')) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(base));
                    return 1;
                }
                index += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                             .arg(id, set.language, codePage, set.label,
                                  set.heldOut ? QStringLiteral("1") : QStringLiteral("0"))
                             .arg(set.names.size())
                             .toUtf8();
                ++made;
            }
        }
    }
    if (!writeFile(outDir + QStringLiteral("/index.tsv"), index))
        return 1;
    std::fprintf(stderr, "%d sets\n", made);
    return 0;
}

// One JSON object per line: the detected encoding as the reader names it, the
// confidence, and every name as the reader decodes it.
int detect(const QStringList &zips)
{
    for (const QString &zip : zips) {
        QJsonObject result{{QStringLiteral("zip"), zip}};
        const auto handle = ORArchiveReader::openForListing(zip);
        if (!handle) {
            result.insert(QStringLiteral("error"), QStringLiteral("cannot open"));
        } else {
            QJsonArray names;
            float confidence = 1;
            quint32 encoding = OREncodings::None;
            QList<quint32> likely;
            for (int i = 0; i < handle->entryCount(); ++i) {
                const ORRawName raw = handle->entryRawName(i);
                names.append(handle->entryName(i));
                encoding = raw.encoding();
                confidence = raw.confidence();
                likely = raw.likelyEncodings();
            }
            // How the names read in each of the encodings the question offers first.
            QJsonArray offered;
            for (quint32 number : std::as_const(likely)) {
                QJsonArray decoded;
                for (int i = 0; i < handle->entryCount(); ++i)
                    decoded.append(handle->entryRawName(i).stringWithEncoding(number));
                offered.append(
                    QJsonObject{{QStringLiteral("encoding"), OREncodings::nameForEncoding(number)},
                                {QStringLiteral("names"), decoded}});
            }
            result.insert(QStringLiteral("encoding"), OREncodings::nameForEncoding(encoding));
            result.insert(QStringLiteral("confidence"), double(confidence));
            result.insert(QStringLiteral("names"), names);
            result.insert(QStringLiteral("offered"), offered);
        }
        std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args[0] == QLatin1String("make"))
        return make(args[1], args.mid(2));
    if (args.size() >= 2 && args[0] == QLatin1String("detect"))
        return detect(args.mid(1));
    std::fprintf(stderr, "usage: encoding_sets make OUTDIR SETFILE... | detect ZIP...\n");
    return 2;
}
