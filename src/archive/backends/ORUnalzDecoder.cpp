#include "archive/backends/ORUnalzDecoder.h"

#include <QDateTime>

namespace {

bool recognises(const QByteArray &head, bool)
{
    return head.startsWith(QByteArray("ALZ\x01", 4));
}

} // namespace

namespace ORUnalzDecoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    // "A___            2            4 12/14/12 22:22:48  t/t.txt" between two dashed lines.
    int dashedLines = 0;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("---- ")) {
            ++dashedLines;
            continue;
        }
        if (dashedLines != 1 || line.size() < 4)
            continue;
        const QByteArray attributes = line.left(4);
        QByteArray rest = line.mid(4);
        QList<QByteArray> fields;
        // Size, packed size, date and time, then the name as it is (it may hold spaces).
        for (int i = 0; i < 4; ++i) {
            rest = rest.trimmed();
            const qsizetype space = rest.indexOf(' ');
            if (space < 0)
                break;
            fields.append(rest.left(space));
            rest = rest.mid(space);
        }
        if (fields.size() != 4 || rest.size() < 3)
            continue;
        ORBackendEntry entry;
        entry.name = rest.mid(2);
        bool ok = false;
        entry.size = fields[0].toLongLong(&ok);
        if (!ok || entry.name.isEmpty())
            continue;
        if (attributes.contains('D') || entry.name.endsWith('/')) {
            entry.type = ORBackendEntry::Directory;
            while (entry.name.endsWith('/'))
                entry.name.chop(1);
        }
        QDateTime date = QDateTime::fromString(QString::fromLatin1(fields[2] + ' ' + fields[3]),
                                               QStringLiteral("MM/dd/yy HH:mm:ss"));
        if (date.isValid()) {
            // Two-digit years: 80 to 99 are the 1900s.
            if (date.date().year() < 1980)
                date = date.addYears(100);
            entry.hasModificationTime = true;
            entry.modificationSeconds = date.toSecsSinceEpoch();
        }
        entries->append(entry);
    }
    return dashedLines >= 2 && !entries->isEmpty();
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("unalz");
    d.package = QStringLiteral("unalz");
    d.recognises = recognises;
    d.listArguments = {QStringLiteral("-l")};
    d.extractArguments = {};
    d.parseListing = parseListing;
    d.failureTexts = {"corrupted",  " failed",  "open error", "general error",
                      "read error", "error at", "assword"};
    return d;
}

} // namespace ORUnalzDecoder
