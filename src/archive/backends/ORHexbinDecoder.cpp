#include "archive/backends/ORHexbinDecoder.h"

#include <QRegularExpression>

namespace {

bool recognises(const QByteArray &head, bool libarchiveReads)
{
    return !libarchiveReads && head.startsWith("(This file must be converted with BinHex");
}

} // namespace

namespace ORHexbinDecoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    // name="sources.dd", type=DDAR, author=DDAP, data=7153, rsrc=0
    static const QRegularExpression info(
        QStringLiteral("name=\"(.*)\", type=.*, author=.*, data=(\\d+), rsrc=(\\d+)"));
    for (const QByteArray &line : output.split('\n')) {
        const QRegularExpressionMatch match = info.match(QString::fromLatin1(line));
        if (!match.hasMatch())
            continue;
        ORBackendEntry entry;
        entry.name = match.captured(1).toLatin1() + ".data";
        entry.size = match.captured(2).toLongLong();
        entries->append(entry);
    }
    return entries->size() == 1;
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("hexbin");
    d.package = QStringLiteral("macutils");
    d.recognises = recognises;
    d.listArguments = {QStringLiteral("-i")};
    d.extractArguments = {QStringLiteral("-d")};
    d.parseListing = parseListing;
    d.failureTexts = {"unexpected EOF", "CRC error", "error"};
    return d;
}

} // namespace ORHexbinDecoder
