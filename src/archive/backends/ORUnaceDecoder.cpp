#include "archive/backends/ORUnaceDecoder.h"

namespace {

// The main header: "**ACE**" at 7, then the version needed to extract (10 for ACE 1.0, 20
// for ACE 2.0, which the program reads itself).
bool recognises(const QByteArray &head, bool)
{
    return head.size() > 14 && head.mid(7, 7) == "**ACE**" && quint8(head.at(14)) < 20;
}

} // namespace

namespace ORUnaceDecoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    // "04.08.12|12:34|         10|       10| 100%| readme.txt" under the heading
    // "Date    |Time |Packed     |Size     |Ratio|File".
    bool heading = false;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("Date    |Time")) {
            heading = true;
            continue;
        }
        const QList<QByteArray> fields = line.split('|');
        if (!heading || fields.size() < 6 || fields.at(0).trimmed().isEmpty())
            continue;
        ORBackendEntry entry;
        // The name, which may hold '|' itself, after the fifth bar and a space.
        qsizetype bar = -1;
        for (int i = 0; i < 5; ++i)
            bar = line.indexOf('|', bar + 1);
        entry.name = line.mid(bar + 2);
        bool ok = false;
        entry.size = fields.at(3).trimmed().toLongLong(&ok);
        if (!ok || entry.name.isEmpty())
            continue;
        entries->append(entry);
    }
    return !entries->isEmpty();
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("unace");
    d.package = QStringLiteral("unace");
    d.recognises = recognises;
    d.extensions = {QStringLiteral("ace")};
    d.output = ORCommandLineDecoder::Unpacked;
    d.listArguments = {QStringLiteral("l")};
    // -y: never a question on the terminal.
    d.extractArguments = {QStringLiteral("x"), QStringLiteral("-y")};
    d.parseListing = parseListing;
    d.failureTexts = {"CRC-check error", "CRC-errors", "rror"};
    return d;
}

} // namespace ORUnaceDecoder
