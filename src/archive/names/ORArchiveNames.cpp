/*
 * Turns archive file names into names for what comes out of them, and checks the text of entry
 * names, paths and link targets. The naming functions take the last path part and match its ending
 * against the lower-case tables below, with the format table as a last resort. The path functions
 * work on text alone and never look at the disk. Nothing is kept between calls, so they can be
 * called in any order.
 */
#include "archive/names/ORArchiveNames.h"

#include "archive/core/ORFormatTable.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Entries must be lower case, because hasExtension() lowers the name's extension before comparing;
// "x.Z" matches "z" this way.
const char *const compressionExtensions[] = {"gz",  "gzip", "bz2", "bz",  "xz",  "lzma", "lz", "z",
                                             "zst", "lz4",  "uu",  "lzo", "grz", "lrz",  "f"};

// Short forms of a compressed tar: the single file inside is a .tar.
const char *const compressedTarExtensions[] = {"tgz",   "tbz", "tbz2", "tb2",  "txz", "tlz",
                                               "tlzma", "taz", "tz",   "tzst", "tlz4"};

const char *const archiveExtensions[] = {
    "tar", "zip", "zipx", "rar", "7z", "iso", "xar", "pkg", "mpkg", "cab", "lha", "lzh", "cpio",
    "ar", "a", "deb", "rpm", "warc", "jar", "war", "cbz", "cbr", "cb7", "exe", "sfx",
    // ShrinkIt's names besides .sea, which the format table knows.
    "shk", "sdk", "bxy"};

// On a match, *dot receives the position of the last dot, ready for truncate() or left();
// otherwise it is left untouched.
template <size_t N>
bool hasExtension(const QString &name, const char *const (&list)[N], qsizetype *dot)
{
    const qsizetype d = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts a hidden file's name, not an extension, so ".zip" has none and
    // cutting at *dot never leaves an empty name.
    if (d <= 0)
        return false;
    const QString extension = name.mid(d + 1).toLower();
    for (const char *e : list) {
        if (extension == QLatin1String(e)) {
            *dot = d;
            return true;
        }
    }
    return false;
}

// Any extension of the supported formats (t.zoo, film.swf, text.F, old.ace).
bool hasSupportedExtension(const QString &name, qsizetype *dot)
{
    const qsizetype d = name.lastIndexOf(QLatin1Char('.'));
    if (d <= 0 || !ORFormatTable::formatOf(name.mid(d + 1).toLower()))
        return false;
    *dot = d;
    return true;
}

} // namespace

namespace ORArchiveNames {

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        // char may be signed, in which case bytes from 0x80 up would compare as negative without
        // the cast.
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        uint code;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs extra + 1 bytes; this check keeps the loop below from reading past
        // the end when a name is cut off mid-character.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
            // 0xE9. C0 AF gives 0x2F, below the two-byte minimum of 0x80, and is refused.
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        static const uint minimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

// On false, components holds only the parts before the "..", so callers that need the whole path
// must check the result.
bool cleanComponents(const QString &path, QStringList *components)
{
    components->clear();
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return false;
        components->append(part);
    }
    return true;
}

bool linkStaysInside(const QStringList &components, const QString &target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
        return false;
    qsizetype depth = components.size() - 1; // the folder that holds the link
    for (const QString &part : target.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // Checked at every step, so a target that climbs out and comes back is refused too.
            // For a link at a/b/link the depth starts at 2: "../../x" passes, "../../../a/x" fails
            // at the third "..".
            if (--depth < 0)
                return false;
        } else {
            ++depth;
        }
    }
    return true;
}

bool isResourceFork(const QString &path)
{
    QStringList components;
    // The result is ignored: with a ".." in the path, the parts before it are judged.
    cleanComponents(path, &components);
    if (components.isEmpty())
        return false;
    return components.first() == QLatin1String("__MACOSX") ||
           components.last().startsWith(QLatin1String("._"));
}

QString enclosingName(const QString &archivePath)
{
    const QString fileName = QFileInfo(archivePath).fileName();
    QString name = fileName;

    // Volume suffixes first: x.part01.rar, y.7z.001, a.z01, b.r00.
    static const QRegularExpression partRar(QStringLiteral("^(.+)\\.part\\d+\\.rar$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numbered(QStringLiteral("^(.+)\\.\\d{3}$"));
    // Needs a letter from r to z and exactly two digits.
    static const QRegularExpression oldStyle(QStringLiteral("^(.+)\\.[r-zR-Z]\\d\\d$"));
    if (auto m = partRar.match(name); m.hasMatch())
        name = m.captured(1);
    else if (auto n = numbered.match(name); n.hasMatch())
        name = n.captured(1);
    else if (auto o = oldStyle.match(name); o.hasMatch())
        name = o.captured(1);

    qsizetype dot = -1;
    if (hasExtension(name, compressionExtensions, &dot))
        name.truncate(dot);
    // At most one of these matches, since || stops at the first. With the step above, "x.tar.gz"
    // becomes "x.tar" and then "x", while "x.zip.rar" only becomes "x.zip".
    if (hasExtension(name, compressedTarExtensions, &dot) ||
        hasExtension(name, archiveExtensions, &dot) || hasSupportedExtension(name, &dot))
        name.truncate(dot);
    return name.isEmpty() ? fileName : name;
}

// Unlike enclosingName(), removes just the compression layer: "x.tar.gz" gives "x.tar" and "x.tgz"
// also gives "x.tar". A name with no known ending comes back unchanged.
QString decompressedName(const QString &archivePath)
{
    const QString fileName = QFileInfo(archivePath).fileName();
    qsizetype dot = -1;
    if (hasExtension(fileName, compressionExtensions, &dot) && dot > 0)
        return fileName.left(dot);
    if (hasExtension(fileName, compressedTarExtensions, &dot) && dot > 0)
        return fileName.left(dot) + QStringLiteral(".tar");
    // A gzip-compressed Amiga disk image holds the .adf.
    if (fileName.size() > 4 && fileName.endsWith(QLatin1String(".adz"), Qt::CaseInsensitive))
        return fileName.left(fileName.size() - 4) + QStringLiteral(".adf");
    return fileName;
}

QString safeComponent(const QString &name, const QString &fallback)
{
    QString result = name;
    result.replace(QLatin1Char('/'), QLatin1Char('_'));
    result.remove(QChar(0));
    // Tested after the removal above, because a null character between two dots would otherwise
    // hide a "..". The fallback is returned as given, without these checks.
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        return fallback;
    return result;
}

} // namespace ORArchiveNames
