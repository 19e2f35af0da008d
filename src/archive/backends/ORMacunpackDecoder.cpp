#include "archive/backends/ORMacunpackDecoder.h"

#include "archive/backends/ORMacBinaryBackend.h"

#include <QRegularExpression>

#include <limits>

namespace {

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
    // A MacBinary file of such an archive, whose entries it gives; the program reads the
    // forks of other MacBinary files itself.
    return ORMacBinaryBackend::isHeader(head, std::numeric_limits<qint64>::max()) &&
           ORMacBinaryBackend::holdsClassicArchive(head);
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
