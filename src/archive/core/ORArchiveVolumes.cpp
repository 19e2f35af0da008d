/*
 * Works out from one file name which split-archive naming scheme it follows, lists the folder and
 * orders the siblings that share its base name. find() turns each sibling's name into a reading
 * position, and volumeName() does the reverse to name a volume that is not there, so the two must
 * agree on the numbering. A sorted map from position to path then gives the run of volumes up to
 * the first gap. No archive is opened: the result rests on names alone.
 */
#include "archive/core/ORArchiveVolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <dirent.h>

namespace {

// Names directly inside folder; false when the folder cannot be listed.
bool listFolder(const QString &folder, QStringList *names)
{
    // A null return tells an unreadable folder from an empty one, which scanningFailed depends on.
    // The entries come unsorted and include . and .., which match no scheme in find().
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    while (const dirent *entry = ::readdir(dir))
        names->append(QFile::decodeName(entry->d_name));
    ::closedir(dir);
    return true;
}

enum class Scheme { None, PartRar, OldRar, Numbered, SplitZip };

// The file name of the volume at a reading position (as find() numbers them).
QString volumeName(Scheme scheme, const QString &base, int position, int digits)
{
    switch (scheme) {
    // digits is the width of the number in the given name and acts as a minimum: with 2, position
    // 3 gives part03 and position 100 gives part100.
    case Scheme::PartRar:
        return QStringLiteral("%1.part%2.rar")
            .arg(base)
            .arg(position, digits, 10, QLatin1Char('0'));
    case Scheme::OldRar:
        if (position == 0)
            return base + QStringLiteral(".rar");
        // Positions 1 to 100 are r00 to r99, and 101 is s00. Position 106 gives 105 / 100 = 1, so
        // the letter s, and 105 % 100 = 5, so name.s05.
        return QStringLiteral("%1.%2%3")
            .arg(base)
            .arg(QChar(u'r' + (position - 1) / 100))
            .arg((position - 1) % 100, 2, 10, QLatin1Char('0'));
    case Scheme::Numbered:
        return QStringLiteral("%1.%2").arg(base).arg(position, 3, 10, QLatin1Char('0'));
    case Scheme::SplitZip:
        return QStringLiteral("%1.z%2").arg(base).arg(position, 2, 10, QLatin1Char('0'));
    case Scheme::None:
        break;
    }
    return QString();
}

} // namespace

namespace ORArchiveVolumes {

Set find(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();

    static const QRegularExpression partRar(QStringLiteral("^(.+)\\.part(\\d+)\\.rar$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression oldRar(QStringLiteral("^(.+)\\.(rar|[r-y]\\d\\d)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numbered(QStringLiteral("^(.+)\\.(\\d{3})$"));
    static const QRegularExpression splitZip(QStringLiteral("^(.+)\\.(zip|z\\d\\d)$"),
                                             QRegularExpression::CaseInsensitiveOption);

    Scheme scheme = Scheme::None;
    QString base;
    QRegularExpressionMatch m;
    // partRar is tried before oldRar because name.part2.rar fits both; oldRar would take
    // name.part2 as the base and miss the other parts.
    if ((m = partRar.match(name)).hasMatch())
        scheme = Scheme::PartRar;
    else if ((m = numbered.match(name)).hasMatch())
        scheme = Scheme::Numbered;
    else if ((m = splitZip.match(name)).hasMatch())
        scheme = Scheme::SplitZip;
    else if ((m = oldRar.match(name)).hasMatch())
        scheme = Scheme::OldRar;

    Set set;
    // Start from the answer for a plain archive, the given path alone with isVolumeSet false; the
    // early returns below build on it.
    set.first = info.absoluteFilePath();
    set.volumes = QStringList{set.first};
    if (scheme == Scheme::None)
        return set;
    base = m.captured(1);
    const int digits = scheme == Scheme::PartRar ? int(m.captured(2).size()) : 0;
    const auto pathOf = [&](int position) {
        return QDir::cleanPath(folder + QLatin1Char('/') +
                               volumeName(scheme, base, position, digits));
    };

    // A plain name.rar or name.zip is the common case: look for its second volume by name
    // first, so that a folder that cannot be listed does not matter for it.
    const QString extension = name.mid(base.size() + 1).toLower();
    if ((scheme == Scheme::OldRar && extension == QLatin1String("rar")) ||
        (scheme == Scheme::SplitZip && extension == QLatin1String("zip"))) {
        const QString second =
            scheme == Scheme::OldRar ? QStringLiteral("r00") : QStringLiteral("z01");
        const QString stem = folder + QLatin1Char('/') + base + QLatin1Char('.');
        if (!QFileInfo::exists(stem + second) && !QFileInfo::exists(stem + second.toUpper()))
            return set;
    }

    QStringList names;
    if (!listFolder(folder, &names)) {
        // The siblings are unknown here, so the given path stays the only volume, though marked as
        // one of a set.
        set.scanningFailed = true;
        set.isVolumeSet = true;
        return set;
    }

    // Reading position of each sibling that belongs to the set.
    QMap<int, QString> byPosition;
    int firstPosition = 0;
    const QString prefix = base + QLatin1Char('.');
    for (const QString &candidate : names) {
        if (!candidate.startsWith(prefix))
            continue;
        const QString rest = candidate.mid(prefix.size());
        bool ok = false;
        int position = -1;
        switch (scheme) {
        case Scheme::PartRar:
            if (rest.startsWith(QLatin1String("part"), Qt::CaseInsensitive) &&
                rest.endsWith(QLatin1String(".rar"), Qt::CaseInsensitive)) {
                // For part03.rar, 10 characters long, mid(4, 2) cuts out 03, hence position 3.
                // toInt() alone would also accept a sign, as in part+3.rar, so the first character
                // must be a digit.
                position = rest.mid(4, rest.size() - 8).toInt(&ok);
                ok = ok && rest.size() > 8 && rest.at(4).isDigit();
            }
            firstPosition = 1;
            break;
        case Scheme::OldRar:
            // name.rar comes first, then .r00 … .r99, .s00 … (.z01 belongs to zip)
            if (rest.compare(QLatin1String("rar"), Qt::CaseInsensitive) == 0) {
                position = 0;
                ok = true;
            } else if (rest.size() == 3 && rest.at(1).isDigit() && rest.at(2).isDigit()) {
                const QChar letter = rest.at(0).toLower();
                if (letter >= QLatin1Char('r') && letter <= QLatin1Char('y')) {
                    // s05 gives 1 + 1 * 100 + 5 = 106, the inverse of volumeName().
                    position = 1 + (letter.unicode() - 'r') * 100 + rest.mid(1).toInt();
                    ok = true;
                }
            }
            firstPosition = 0;
            break;
        case Scheme::Numbered:
            if (rest.size() == 3 && rest.at(0).isDigit() && rest.at(1).isDigit() &&
                rest.at(2).isDigit())
                position = rest.toInt(&ok);
            firstPosition = 1;
            break;
        case Scheme::SplitZip:
            // name.z01 … come first; name.zip holds the end of the archive.
            if (rest.compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0) {
                // A provisional key above the highest part, z99 at 99; it is replaced after the
                // scan, when the last part is known.
                position = 1000;
                ok = true;
            } else if (rest.size() == 3 && rest.at(0).toLower() == QLatin1Char('z') &&
                       rest.at(1).isDigit() && rest.at(2).isDigit()) {
                position = rest.mid(1).toInt(&ok);
            }
            firstPosition = 1;
            break;
        case Scheme::None:
            break;
        }
        // Names that differ only in zero padding, such as part1.rar and part01.rar, share a
        // position; the one the folder lists first is kept.
        if (ok && position >= 0 && !byPosition.contains(position))
            byPosition.insert(position, QDir::cleanPath(folder + QLatin1Char('/') + candidate));
    }

    if (scheme == Scheme::OldRar && byPosition.size() == 1 && byPosition.contains(0)) {
        // name.rar alone is a plain archive.
        return set;
    }
    if (scheme == Scheme::SplitZip) {
        if (byPosition.size() == 1 && byPosition.contains(1000))
            return set; // name.zip alone
        // The .zip closes the set: it follows the last numbered part.
        if (byPosition.contains(1000)) {
            // Taking the entry out first lets lastKey() see just the numbered parts, and the
            // return above ensures that there is one. With z01, z02 and zip the keys become 1, 2
            // and 3, so no false gap shows before the zip.
            const QString last = byPosition.take(1000);
            byPosition.insert(byPosition.lastKey() + 1, last);
        } else {
            // A gap found further down replaces this name: with only z01 and z03 present,
            // missingName ends as name.z02.
            set.missingVolume = true;
            set.missingName =
                QDir::cleanPath(folder + QLatin1Char('/') + base + QStringLiteral(".zip"));
        }
    }

    set.isVolumeSet = true;
    // Nothing matched, for instance because the given file does not exist: first and volumes keep
    // the given path.
    if (byPosition.isEmpty())
        return set;
    QStringList volumes;
    int expected = firstPosition;
    for (auto it = byPosition.cbegin(); it != byPosition.cend(); ++it) {
        // Numbers below the start of the scheme, such as part0.rar or name.000, do not count as
        // volumes.
        if (it.key() < firstPosition)
            continue;
        // Parts 1, 2 and 4 stop here at 4 with expected at 3: volumes keeps two paths and
        // missingName is part 3. Volumes absent after the last one present leave no gap, so
        // missingVolume stays false for them.
        if (it.key() != expected) {
            set.missingVolume = true;
            set.missingName = pathOf(expected);
            break;
        }
        volumes.append(it.value());
        ++expected;
    }
    if (volumes.isEmpty()) {
        // The first volume is absent: read from the lowest one there is, which will fail
        // with a missing-volume error rather than look like a damaged archive.
        set.missingVolume = true;
        set.missingName = pathOf(firstPosition);
        volumes.append(byPosition.first());
    } else if (scheme != Scheme::SplitZip) {
        // After a gap this equals missingName. A split zip gets no next name, since its zip file
        // ends the set.
        set.nextName = pathOf(expected);
    }
    set.volumes = volumes;
    set.first = volumes.first();
    return set;
}

} // namespace ORArchiveVolumes
