#include "archive/backends/ORUnadfDecoder.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

bool recognises(const QByteArray &head, bool libarchiveReads)
{
    // An AmigaDOS boot block: "DOS" and the file-system flags 0 to 7.
    return !libarchiveReads && head.size() >= 4 && head.startsWith("DOS") &&
           quint8(head.at(3)) <= 7;
}

} // namespace

namespace ORUnadfDecoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    // " 309090  1990/09/26  13:10:20  arexx.dox" for a file; a folder has no size and its
    // name ends with '/'. Names below a folder carry its path.
    static const QRegularExpression line(QStringLiteral(
        "^ *(\\d+)? +(\\d{4})/(\\d\\d)/(\\d\\d) +(\\d\\d?):(\\d\\d):(\\d\\d)  (.+)$"));
    bool device = false;
    for (const QByteArray &bytes : output.split('\n')) {
        if (bytes.startsWith("Device :"))
            device = true;
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(bytes));
        if (!match.hasMatch())
            continue;
        ORBackendEntry entry;
        // The name as the bytes it was printed with.
        entry.name = bytes.right(match.capturedLength(8));
        if (match.capturedLength(1) == 0 || entry.name.endsWith('/')) {
            entry.type = ORBackendEntry::Directory;
            entry.size = 0;
            while (entry.name.endsWith('/'))
                entry.name.chop(1);
        } else {
            entry.size = match.captured(1).toLongLong();
        }
        const QDateTime date(
            QDate(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt()),
            QTime(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt()));
        if (date.isValid()) {
            entry.hasModificationTime = true;
            entry.modificationSeconds = date.toSecsSinceEpoch();
        }
        if (!entry.name.isEmpty())
            entries->append(entry);
    }
    return device && !entries->isEmpty();
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("unadf");
    d.package = QStringLiteral("unadf");
    d.recognises = recognises;
    d.listArguments = {QStringLiteral("-lr")};
    // Without -l, -r extracts the whole tree into the current folder.
    d.extractArguments = {QStringLiteral("-r")};
    d.parseListing = parseListing;
    d.failureTexts = {"Error <", "Can't mount"};
    return d;
}

} // namespace ORUnadfDecoder
