#include "archive/backends/ORNomarchDecoder.h"

#include <QDateTime>

namespace {

bool recognises(const QByteArray &head, bool libarchiveReads)
{
    // A header begins with 0x1A and a method of 1 to 11 (0x81 to 0x8B in Spark); the
    // name that follows is printable.
    if (libarchiveReads || head.size() < 4 || head.at(0) != '\x1a')
        return false;
    const int method = quint8(head.at(1)) & 0x7f;
    return method >= 1 && method <= 11 && quint8(head.at(2)) >= 0x20;
}

} // namespace

namespace ORNomarchDecoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    for (const QByteArray &line : output.split('\n')) {
        // "NAME.EXT    \t        2   2013-02-22 14:48"
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        const QList<QByteArray> fields = line.mid(tab + 1).simplified().split(' ');
        if (fields.size() != 3)
            continue;
        ORBackendEntry entry;
        entry.name = line.left(tab).trimmed();
        bool ok = false;
        entry.size = fields[0].toLongLong(&ok);
        if (!ok || entry.name.isEmpty())
            continue;
        const QDateTime date = QDateTime::fromString(
            QString::fromLatin1(fields[1] + ' ' + fields[2]), QStringLiteral("yyyy-MM-dd HH:mm"));
        if (date.isValid()) {
            entry.hasModificationTime = true;
            entry.modificationSeconds = date.toSecsSinceEpoch();
        }
        entries->append(entry);
    }
    return !entries->isEmpty();
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("nomarch");
    d.package = QStringLiteral("nomarch");
    d.recognises = recognises;
    d.listArguments = {QStringLiteral("-l")};
    d.extractArguments = {};
    d.parseListing = parseListing;
    d.failureTexts = {"\terror", "nomarch:", "bad CRC", "unsupported", "test failed"};
    return d;
}

} // namespace ORNomarchDecoder
