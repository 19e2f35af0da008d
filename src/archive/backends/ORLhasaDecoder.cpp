#include "archive/backends/ORLhasaDecoder.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {

// The method of an LHA header ("-lh5-") at offset 2, or empty.
QByteArray methodOf(const QByteArray &head)
{
    if (head.size() < 7 || head.at(2) != '-' || head.at(6) != '-')
        return QByteArray();
    return head.mid(3, 3);
}

bool recognises(const QByteArray &head, bool libarchiveReads)
{
    const QByteArray method = methodOf(head);
    if (method.size() != 3)
        return false;
    // PMarc, which libarchive does not read.
    if (method == "pm0" || method == "pm1" || method == "pm2")
        return true;
    if (!method.startsWith("lh") && !method.startsWith("lz"))
        return false;
    // libarchive reads -lh0-, -lh5-, -lh6-, -lh7- and folders (-lhd-); the rest goes here.
    static const QList<QByteArray> libarchiveMethods = {"lh0", "lh5", "lh6", "lh7", "lhd"};
    return !libarchiveReads || !libarchiveMethods.contains(method);
}

// Columns of the listing, from the dashed line under its heading.
QList<QPair<qsizetype, qsizetype>> columnsOf(const QByteArray &dashes)
{
    QList<QPair<qsizetype, qsizetype>> columns;
    qsizetype i = 0;
    while (i < dashes.size()) {
        if (dashes.at(i) != '-') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < dashes.size() && dashes.at(i) == '-')
            ++i;
        columns.append({start, i - start});
    }
    return columns;
}

int modeBits(const QByteArray &mode)
{
    if (mode.size() != 10 || !QByteArray("-dl").contains(mode.at(0)))
        return -1;
    int bits = 0;
    const char *letters = "rwxrwxrwx";
    for (int i = 0; i < 9; ++i) {
        const char c = mode.at(1 + i);
        if (c == letters[i] || c == 's' || c == 't')
            bits |= 0400 >> i;
    }
    if (mode.at(3) == 's' || mode.at(3) == 'S')
        bits |= 04000;
    if (mode.at(6) == 's' || mode.at(6) == 'S')
        bits |= 02000;
    return bits;
}

// "Feb 19  2010" or, within the last half year, "Dec 15 13:12" (local time).
void setStamp(ORBackendEntry *entry, const QByteArray &stamp)
{
    const QList<QByteArray> parts = stamp.simplified().split(' ');
    if (parts.size() != 3)
        return;
    const QLocale c = QLocale::c();
    const QDate monthDay = c.toDate(QString::fromLatin1(parts[0] + ' ' + parts[1] + " 2000"),
                                    QStringLiteral("MMM d yyyy"));
    if (!monthDay.isValid())
        return;
    QDateTime date;
    if (parts[2].contains(':')) {
        const QDate today = QDate::currentDate();
        QDate day(today.year(), monthDay.month(), monthDay.day());
        if (day > today.addDays(1))
            day = day.addYears(-1);
        date = QDateTime(day, c.toTime(QString::fromLatin1(parts[2]), QStringLiteral("HH:mm")));
    } else {
        date = QDateTime(QDate(parts[2].toInt(), monthDay.month(), monthDay.day()), QTime(0, 0));
    }
    if (!date.isValid())
        return;
    entry->hasModificationTime = true;
    entry->modificationSeconds = date.toSecsSinceEpoch();
}

} // namespace

namespace ORLhasaDecoder {

bool parseListing(const QByteArray &output, QList<ORBackendEntry> *entries)
{
    entries->clear();
    const QList<QByteArray> lines = output.split('\n');
    QList<QPair<qsizetype, qsizetype>> columns;
    bool inEntries = false;
    bool ended = false;
    for (const QByteArray &line : lines) {
        if (line.startsWith("----------")) {
            if (inEntries) {
                ended = true;
                break;
            }
            columns = columnsOf(line);
            inEntries = columns.size() == 6;
            continue;
        }
        if (!inEntries || line.isEmpty())
            continue;
        const qsizetype nameStart = columns[5].first;
        if (line.size() <= nameStart)
            continue;
        ORBackendEntry entry;
        QByteArray name = line.mid(nameStart);
        const QByteArray mode = line.left(columns[0].second).trimmed();
        const QByteArray size = line.mid(columns[2].first, columns[2].second).trimmed();
        const int bits = modeBits(mode);
        if (bits >= 0)
            entry.permissions = quint32(bits);
        if (mode.startsWith('l')) {
            const qsizetype arrow = name.indexOf(" -> ");
            if (arrow < 0)
                continue;
            entry.type = ORBackendEntry::Symlink;
            entry.linkTarget = name.mid(arrow + 4);
            name.truncate(arrow);
        } else if (name.endsWith('/') || mode.startsWith('d')) {
            entry.type = ORBackendEntry::Directory;
            while (name.endsWith('/'))
                name.chop(1);
        }
        bool ok = false;
        entry.size = size.toLongLong(&ok);
        if (!ok)
            entry.size = -1;
        entry.name = name;
        setStamp(&entry, line.mid(columns[4].first, columns[4].second));
        if (!entry.name.isEmpty())
            entries->append(entry);
    }
    return inEntries && ended;
}

ORCommandLineDecoder decoder()
{
    ORCommandLineDecoder d;
    d.program = QStringLiteral("lha");
    d.package = QStringLiteral("lhasa");
    d.recognises = recognises;
    d.listArguments = {QStringLiteral("l")};
    d.extractArguments = {QStringLiteral("xq")};
    d.parseListing = parseListing;
    d.failureTexts = {"- Failure", "Unknown method", "CRC error"};
    return d;
}

} // namespace ORLhasaDecoder
