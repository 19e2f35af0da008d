#include "archive/backends/ORMacunpackDecoder.h"

#include <QRegularExpression>

namespace {

quint32 bigEndian32(const QByteArray &bytes, int offset)
{
    return (quint32(quint8(bytes.at(offset))) << 24) |
           (quint32(quint8(bytes.at(offset + 1))) << 16) |
           (quint32(quint8(bytes.at(offset + 2))) << 8) | quint32(quint8(bytes.at(offset + 3)));
}

// A MacBinary header: zero bytes at 0, 74 and 82, a name of 1 to 63 printable bytes and
// forks of less than 8 MB each (as MacBinary readers check).
bool isMacBinary(const QByteArray &head)
{
    if (head.size() < 128 || head.at(0) != 0 || head.at(74) != 0 || head.at(82) != 0)
        return false;
    const int nameLength = quint8(head.at(1));
    if (nameLength < 1 || nameLength > 63)
        return false;
    for (int i = 0; i < nameLength; ++i) {
        if (quint8(head.at(2 + i)) < 0x20)
            return false;
    }
    return bigEndian32(head, 83) < 0x800000 && bigEndian32(head, 87) < 0x800000;
}

bool recognises(const QByteArray &head, bool libarchiveReads)
{
    if (libarchiveReads)
        return false;
    // StuffIt classic: a signature ("SIT!", "ST46", …) and "rLau" at 10.
    if (head.size() >= 14 && head.mid(10, 4) == "rLau" &&
        (head.startsWith("SIT!") || head.startsWith("ST")))
        return true;
    // PackIt: "PMag" (or "PMa1" to "PMa6") at the start.
    if (head.startsWith("PMa"))
        return true;
    return isMacBinary(head);
}

} // namespace

namespace ORMacunpackDecoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    // name="Test_Text", type=TEXT, author=ttxt, data=11, rsrc=332
    // followed, for a file it cannot unpack, by "\tUnknown compression methods: …".
    static const QRegularExpression info(
        QStringLiteral("^name=\"(.*)\", type=.*, author=.*, data=(\\d+), rsrc=(\\d+)$"));
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("\tUnknown compression") && !entries->isEmpty()) {
            entries->last().headerFailed = true;
            continue;
        }
        const QRegularExpressionMatch match = info.match(QString::fromLatin1(line));
        if (!match.hasMatch())
            continue;
        ORBackendEntry entry;
        entry.name = match.captured(1).toLatin1() + ".data";
        entry.size = match.captured(2).toLongLong();
        entries->append(entry);
    }
    return !entries->isEmpty();
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("macunpack");
    d.package = QStringLiteral("macutils");
    d.recognises = recognises;
    d.extensions = {QStringLiteral("bin"), QStringLiteral("macbin"), QStringLiteral("sit"),
                    QStringLiteral("sea"), QStringLiteral("pit")};
    d.listArguments = {QStringLiteral("-i")};
    d.extractArguments = {QStringLiteral("-d")};
    d.parseListing = parseListing;
    d.failureTexts = {"Can't read", "Not a ", "rror"};
    return d;
}

} // namespace ORMacunpackDecoder
