/*
 * Keeps one constant table of archive formats and answers questions about extensions, abilities,
 * MIME types and backends from it. A lookup takes the last extension of a file name to formatOf(),
 * which returns the row; changeKind() and whyUnchangeable() then read the row's abilities and
 * texts. Tars named with two extensions are matched by suffix before that, because their last
 * extension alone leads to another row or to none. The desktop type list and the Markdown table
 * are generated from the same rows, so an edited row reaches them too. Nothing here changes at run
 * time.
 */
#include "archive/core/ORFormatTable.h"

#include <QCoreApplication>
#include <QSet>
#include <array>

namespace {

using ORFormatTable::Backend;
using ORFormatTable::Format;

// A row with no ability bits is known by its extension but neither listed nor extracted; such rows
// also have the backend nobody.
constexpr unsigned none = 0;
// Listing and extracting go together in the table: a row has both bits or neither.
constexpr unsigned reads = ORFormatTable::Lists | ORFormatTable::Extracts;
// Contains reads, so a row that gives decrypts need not add it.
constexpr unsigned decrypts = reads | ORFormatTable::Decrypts;
// Holds its own bit alone, so rows join it to reads or decrypts. Each row that has it also fills
// in changedAs, because changeKind() returns that text and an empty one means that the archive
// cannot be changed.
constexpr unsigned changes = ORFormatTable::Changes;

// Rows on this backend leave program and package empty, as backendText() prints neither for it.
constexpr Backend libarchive = Backend::Libarchive;
// Rows for sevenZip and decoder need both a program and a package, since backendText() puts the
// two into its text.
constexpr Backend sevenZip = Backend::SevenZip;
constexpr Backend decoder = Backend::Decoder;
constexpr Backend nobody = Backend::None;
// For these rows backendText() prints a fixed name and leaves the program field aside.
constexpr Backend itself = Backend::Program;

// The order of the extensions is the supported list's and must not change: the drop
// targets, the command line and the open panel depend on it.
// clang-format off
constexpr std::array table = {
    // name, extensions, MIME type, offered, backend, program, package, abilities, note,
    // changed as
    Format{"ZIP split set", "z01", "application/x-zip-split", true, sevenZip, "7zz", "7zip", decrypts, "opened from any of its parts"},
    Format{"ZIP", "zip", "application/zip", true, libarchive, "", "", decrypts | changes, "", "zip"},
    Format{"RAR", "rar", "application/vnd.rar", true, libarchive, "", "", reads, "RAR 2.9 to 5; RAR 1.5 and 2.0 not read; encrypted RAR not decrypted"},
    Format{"RAR volume (old naming)", "r00 r01 r02 r03 r04 r05 r06 r07 r08", "application/x-rar-volume", true, libarchive, "", "", reads, "the set opens from any of its volumes"},
    Format{"7-Zip", "7z", "application/x-7z-compressed", true, libarchive, "", "", decrypts | changes, "7-Zip (`7zz`) for encrypted archives, also with encrypted names", "7z"},
    Format{"LHA", "lha lzh", "application/x-lha", true, libarchive, "", "", reads, "`lhasa` (lhasa) for the methods libarchive lacks (lh1, lh4, lz5, ...)"},
    Format{"ZIP (extended methods)", "zipx", "application/zip", true, libarchive, "", "", decrypts, "bzip2, LZMA and xz methods"},
    Format{"BinHex 4.0", "hqx", "application/mac-binhex40", true, itself, "tarnvale", "", reads, "the data fork under the stored name, the resource fork as NAME.rsrc; CRCs checked"},
    Format{"MacBinary", "bin", "", false, itself, "tarnvale", "", reads, "the data fork under the stored name, the resource fork as NAME.rsrc; StuffIt and PackIt inside through `macunpack` (macutils); raw CD images (.bin) through `iat` (iat)"},
    Format{"MacBinary", "macbin", "application/x-macbinary", true, itself, "tarnvale", "", reads, "the data fork under the stored name, the resource fork as NAME.rsrc; StuffIt and PackIt inside through `macunpack` (macutils)"},
    Format{"StuffIt", "sit", "application/x-stuffit", true, decoder, "macunpack", "macutils", reads, "the data forks; the methods of StuffIt before 4.5 (method 13 and StuffIt 5 not read: no public description)"},
    Format{"StuffIt X", "sitx", "application/x-stuffitx", true, nobody, "", "", none, "recognised, not read: the format is not publicly documented, and the job says so"},
    Format{"AppleSingle", "as", "application/x-applix-spreadsheet", false, itself, "tarnvale", "", reads, "the data fork, and the resource fork as NAME.rsrc; AppleDouble too"},
    Format{"gzip", "gz gzip", "application/gzip", true, libarchive, "", "", reads, "one decompressed file"},
    Format{"tar + gzip", "tgz tar-gz", "application/x-compressed-tar", true, libarchive, "", "", reads | changes, "", "tar.gz"},
    Format{"bzip2", "bz2 bzip2 bz", "application/x-bzip", true, libarchive, "", "", reads, "one decompressed file"},
    Format{"tar + bzip2", "tbz2 tbz", "application/x-bzip-compressed-tar", true, libarchive, "", "", reads | changes, "", "tar.bz2"},
    Format{"Java archive", "jar", "application/x-java-archive", true, libarchive, "", "", reads, ""},
    Format{"xz", "xz", "application/x-xz", true, libarchive, "", "", reads, "one decompressed file"},
    Format{"tar + xz", "txz", "application/x-xz-compressed-tar", true, libarchive, "", "", reads | changes, "", "tar.xz"},
    Format{"tar", "tar", "application/x-tar", true, libarchive, "", "", reads | changes, "", "tar"},
    Format{"ISO 9660 image", "iso", "application/x-cd-image", true, libarchive, "", "", reads, ""},
    Format{"DiscJuggler image", "cdi", "application/x-discjuggler-cd-image", true, decoder, "iat", "iat", reads, "the ISO 9660 image inside, also one of a later session (as on Dreamcast discs)"},
    Format{"Nero image", "nrg", "application/x-nrg", true, decoder, "nrg2iso", "nrg2iso", reads, "the ISO 9660 image inside"},
    Format{"Alcohol 120% image", "mdf", "application/x-mdf", true, decoder, "mdf2iso", "mdf2iso", reads, "the ISO 9660 image inside"},
    Format{"GNU tar", "gtar", "application/x-tar", true, libarchive, "", "", reads | changes, "", "tar"},
    Format{"Unix compress", "z", "application/x-compress", true, libarchive, "", "", reads, "one decompressed file; the old pack format (.z) in the program"},
    Format{"tar + compress", "taz tar-z", "application/x-tarz", true, libarchive, "", "", reads, ""},
    Format{"LZMA", "lzma", "application/x-lzma", true, libarchive, "", "", reads, "one decompressed file"},
    Format{"XAR", "xar", "application/x-xar", true, libarchive, "", "", reads, ""},
    Format{"ACE", "ace", "application/x-ace", true, decoder, "unace", "unace", reads, "ACE 1.x; ACE 2.0 in the program: folders and stored files, also across volumes (.c00, …), CRCs checked; its LZ77 and blocked compression not read"},
    Format{"ARJ", "arj", "application/x-arj", true, sevenZip, "7zz", "7zip", reads, ""},
    Format{"PAK", "pak", "application/x-pak", true, itself, "tarnvale", "", reads, "stored, packed, squeezed, crunched and squashed members, CRC checked; crushed and distilled ones not read"},
    Format{"ARC", "arc", "application/x-arc", true, decoder, "nomarch", "nomarch", reads, ""},
    Format{"Spark", "spk", "application/x-spark", true, itself, "tarnvale", "", reads, "with its folders; stored, packed, squeezed, crunched, squashed and compressed members, CRC checked"},
    Format{"Zoo", "zoo", "application/x-zoo", true, itself, "tarnvale", "", reads, "stored, LZW and LZH members, with long names and folders; CRC checked"},
    Format{"CP/M library (LBR)", "lbr", "application/x-lbr", true, itself, "tarnvale", "", reads, "squeezed and crunched members decoded under their original names, the others as stored; CRC checked"},
    Format{"CP/M squeezed file", "lqr", "application/x-squeeze", true, itself, "tarnvale", "", reads, "any .?Q? file, under its original name; checksum checked"},
    Format{"CP/M crunched file", "lzr", "application/x-crunch", true, itself, "tarnvale", "", reads, "any .?Z? file of Crunch 2.x up to the size that fills its code table (some ten kilobytes); Crunch 1.x and larger files not read"},
    Format{"Microsoft Cabinet", "cab", "application/vnd.ms-cab-compressed", true, libarchive, "", "", reads, ""},
    Format{"RPM package", "rpm", "application/x-rpm", true, libarchive, "", "", reads, ""},
    Format{"Debian package", "deb", "application/vnd.debian.binary-package", true, libarchive, "", "", reads, ""},
    Format{"ALZip", "alz", "application/x-alz", true, decoder, "unalz", "unalz", reads, ""},
    Format{"DiskDoubler", "dd", "application/x-diskdoubler", true, nobody, "", "", none, "no decoder: its archive formats have no public description"},
    Format{"Compact Pro", "cpt", "application/mac-compactpro", true, nobody, "", "", none, "no decoder: no public description of the format"},
    Format{"PackIt", "pit", "application/x-packit", true, decoder, "macunpack", "macutils", reads, "the data forks"},
    Format{"Now Compress", "now", "application/x-now-compress", true, nobody, "", "", none, "no decoder"},
    Format{"Self-extracting Macintosh archive", "sea", "application/x-sea", true, decoder, "macunpack", "macutils", reads, "StuffIt data forks, as `.sit`; one in BinHex or MacBinary gives its forks; ShrinkIt (NuFX, also .shk, .sdk, .bxy) through `nulib2` (nulib2)"},
    Format{"Self-extracting archive", "exe", "application/x-ms-dos-executable", true, libarchive, "", "", reads, "ZIP, RAR and 7z inside; 7-Zip (`7zz`) for other installers"},
    Format{"Windows Installer", "msi", "application/x-msi", true, sevenZip, "7zz", "7zip", reads, ""},
    Format{"cpio", "cpio", "application/x-cpio", true, libarchive, "", "", reads, ""},
    Format{"cpio + gzip", "cpgz", "application/x-cpio-compressed", true, libarchive, "", "", reads, ""},
    Format{"pax", "pax", "application/x-tar", true, libarchive, "", "", reads, ""},
    Format{"WARC", "warc", "application/warc", true, libarchive, "", "", reads, ""},
    Format{"HA", "ha", "application/x-ha", true, nobody, "", "", none, "no decoder"},
    Format{"Amiga disk image", "adf", "application/x-amiga-disk-format", true, decoder, "unadf", "unadf", reads, ""},
    Format{"Amiga disk image + gzip", "adz", "application/x-amiga-disk-format", true, libarchive, "", "", reads, "the disk image"},
    Format{"Amiga DMS", "dms", "application/x-dms", true, decoder, "xdms", "xdms", reads, "through its disk image, which `unadf` reads"},
    Format{"freeze", "f", "text/x-fortran", false, itself, "tarnvale", "", reads, "one decompressed file; Freeze 1 and 2"},
    Format{"Amiga LZX", "lzx", "application/x-lzx", true, nobody, "", "", none, "no decoder: no public description of the archive or its compression"},
    Format{"Amiga DCS", "dcs", "application/x-dcs", true, nobody, "", "", none, ""},
    Format{"Amiga PKD", "pkd", "application/x-pkd", true, nobody, "", "", none, ""},
    Format{"Amiga XMS", "xms", "application/x-xms", true, nobody, "", "", none, ""},
    Format{"Amiga Zoom", "zom", "application/x-zoom", true, nobody, "", "", none, ""},
    Format{"PowerPacker", "pp", "application/x-powerpacker", true, decoder, "ancient", "ancient", reads, "one decompressed file; also Imploder, CrunchMania, RNC, XPK"},
    Format{"NSA", "nsa", "application/x-nsa", true, itself, "tarnvale", "", reads, "NScripter archives: stored, LZSS and bzip2 members (its SPB images not read)"},
    Format{"SAR", "sar", "application/x-sar", true, itself, "tarnvale", "", reads, "NScripter archives"},
    Format{"PDF", "pdf", "application/pdf", false, decoder, "pdfimages", "poppler-utils", reads, "the images, as `pdfimages -all` writes them"},
    Format{"Flash film", "swf", "application/vnd.adobe.flash.movie", false, itself, "tarnvale", "", reads, "its images and sounds, named after their character ids: JPEG as .jpg (shared tables joined), lossless and alpha images as .png, MP3 as .mp3, uncompressed sound as .wav; other sound codecs not read"},
    Format{"Word document", "docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", false, libarchive, "", "", reads, "the ZIP inside"},
    Format{"Application bundle", "app", "", false, nobody, "", "", none, "no decoder"},
    Format{"Android package", "apk", "application/vnd.android.package-archive", true, libarchive, "", "", reads, ""},
    Format{"Comic book (ZIP)", "cbz", "application/vnd.comicbook+zip", true, libarchive, "", "", reads, ""},
    Format{"Comic book (RAR)", "cbr", "application/vnd.comicbook-rar", true, libarchive, "", "", reads, ""},
    Format{"Nintendo DS image", "nds", "application/x-nintendo-ds-rom", false, itself, "tarnvale", "", reads, "the files of its NitroFS file system, in their folders"},
    Format{"Flat installer package", "pkg", "application/x-xar", true, libarchive, "", "", reads, ""},
    Format{"ar archive", "a", "application/x-archive", true, libarchive, "", "", reads, ""},
    Format{"PMarc", "pma", "application/x-pma", true, decoder, "lhasa", "lhasa", reads, ""},
    Format{"UDF image", "udf", "application/x-udf-image", true, libarchive, "", "", reads, "7-Zip (`7zz`) for UDF without ISO 9660"},
    Format{"tar + lzip", "tlz", "application/x-lzma-compressed-tar", true, libarchive, "", "", reads, ""},
};
// clang-format on

// Compressed tars named with two extensions ("photos.tar.gz"), which the rows' single
// last extension cannot tell from a compressed single file; and zstd's short form.
struct CompressedTarName
{
    // Compared with the lower-cased file name, so it must be lower case too, with its leading dot.
    const char *suffix;
    // Spelled like changedAs in the table: .tar.gz here and tgz there both lead to tar.gz. For
    // zstd this list is the only source, as no row has a zst extension.
    const char *kind;
};
// No suffix here is the ending of another, so at most one fits a name and their order does not
// matter.
constexpr std::array compressedTarNames = {
    CompressedTarName{".tar.gz", "tar.gz"}, CompressedTarName{".tar.bz2", "tar.bz2"},
    CompressedTarName{".tar.xz", "tar.xz"}, CompressedTarName{".tar.zst", "tar.zst"},
    CompressedTarName{".tzst", "tar.zst"},
};

// Callers pass an ability mask result, which converts to true for any nonzero value.
QString yesOrDash(bool yes)
{
    return yes ? QStringLiteral("yes") : QStringLiteral("—");
}

} // namespace

// The span points into the constant table, which lives as long as the program, so it and pointers
// to its rows stay valid.
std::span<const Format> ORFormatTable::formats()
{
    return table;
}

// Flattens the rows in table order, so 7z is followed by lha and lzh from the next row. split()
// keeps empty parts: the extensions of a row must be parted by exactly one space, or an empty
// extension gets into the list.
QStringList ORFormatTable::extensions()
{
    QStringList all;
    for (const Format &format : table)
        all << QString::fromLatin1(format.extensions).split(QLatin1Char(' '));
    return all;
}

// Returns the first row whose list holds the extension as a whole word, so gz does not find the
// tgz row. The comparison is case-sensitive: pass the extension in lower case and without its dot,
// as changeKind() and whyUnchangeable() do. Null when no row has it.
const Format *ORFormatTable::formatOf(const QString &extension)
{
    // The reference matters: the address returned is that of the row in the table, while the
    // address of a copy would dangle after the call.
    for (const Format &format : table) {
        if (QString::fromLatin1(format.extensions)
                .split(QLatin1Char(' '))
                .contains(extension, Qt::CaseSensitive))
            return &format;
    }
    return nullptr;
}

// Gives the kind under which an archive of this name can be changed, such as zip or tar.gz, or an
// empty string when it cannot be. The answer comes from the name alone; the file is not looked at.
QString ORFormatTable::changeKind(const QString &fileName)
{
    const QString lower = fileName.toLower();
    // This has to come before the table lookup: photos.tar.gz would otherwise be taken for gz, a
    // row without Changes, and be refused. The length test wants something in front of the suffix;
    // a file named just .tar.gz goes on to the gz row and yields an empty string.
    for (const CompressedTarName &name : compressedTarNames) {
        if (lower.endsWith(QLatin1String(name.suffix)) &&
            lower.size() > qsizetype(qstrlen(name.suffix)))
            return QString::fromLatin1(name.kind);
    }
    // A dot at index 0 starts a hidden name, not an extension, so .zip finds no row; nor does a
    // name without a dot, where the index is -1. For backup.tgz the index is 6, and the tgz row
    // gives tar.gz.
    const qsizetype dot = lower.lastIndexOf(QLatin1Char('.'));
    const Format *format = dot > 0 ? formatOf(lower.mid(dot + 1)) : nullptr;
    // An unknown extension and a row without Changes, such as rar, end the same way;
    // whyUnchangeable() looks the row up again to tell them apart.
    if (!format || !(format->abilities & Changes))
        return {};
    return QString::fromLatin1(format->changedAs);
}

// Empty exactly when changeKind() gives a kind, so an empty result means that the archive can be
// changed. Otherwise it is a sentence for the user, translated where a translation is loaded.
QString ORFormatTable::whyUnchangeable(const QString &fileName)
{
    if (!changeKind(fileName).isEmpty())
        return {};
    // The same dot rule as in changeKind(), so both functions arrive at the same row.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const Format *format = dot > 0 ? formatOf(fileName.mid(dot + 1).toLower()) : nullptr;
    // No row, as for notes.txt, means no format name to put into the sentence, so a general one is
    // used.
    if (!format)
        return QCoreApplication::translate("ORFormatTable",
                                           "Tarnvale cannot change archives of this kind.");
    // Translations must keep the %1, since arg() puts the row's name there: disc.iso gives ISO
    // 9660 image. The kinds listed in the sentence are fixed text and have to be kept in step with
    // the rows that have Changes and with compressedTarNames.
    return QCoreApplication::translate("ORFormatTable",
                                       "Tarnvale reads %1 archives but cannot change them: only "
                                       "zip, 7z and tar archives (also compressed with gzip, "
                                       "bzip2, xz or zstd) can be changed.")
        .arg(QString::fromUtf8(format->name));
}

QStringList ORFormatTable::desktopMimeTypes()
{
    QStringList types;
    for (const Format &format : table) {
        const QString type = QString::fromLatin1(format.mimeType);
        // Rows can share a type: tar, gtar and pax all have application/x-tar, which is added for
        // tar and skipped for the other two. A row may also have no type, as bin does, and the
        // test keeps an empty entry out of the list.
        if (format.offeredByDesktopEntry && !type.isEmpty() && !types.contains(type))
            types << type;
    }
    return types;
}

// Fills the backend column of markdownTable(), which is why program names stand in Markdown code
// quotes.
QString ORFormatTable::backendText(const Format &format)
{
    // With no default branch, compilers that warn about unhandled enumerators can point here when
    // a Backend value is added; until it has a case, it would show as the dash.
    switch (format.backend) {
    case Backend::Libarchive:
        return QStringLiteral("libarchive");
    case Backend::SevenZip:
        return QStringLiteral("7-Zip (`%1`, package %2)")
            .arg(QLatin1String(format.program), QLatin1String(format.package));
    case Backend::Decoder:
        return QStringLiteral("`%1` (package %2)")
            .arg(QLatin1String(format.program), QLatin1String(format.package));
    case Backend::Program:
        return QStringLiteral("Tarnvale");
    // Leaves the switch for the dash below, the same mark that yesOrDash() uses for a missing
    // ability.
    case Backend::None:
        break;
    }
    return QStringLiteral("—");
}

QString ORFormatTable::markdownTable()
{
    // The heading, the rule line under it and the row pattern in the loop must all have the same
    // eight columns; adding one means changing all three.
    QString text = QStringLiteral("| Format | Extensions | Backend | List | Extract | Encrypted | "
                                  "Change | Notes |\n|---|---|---|---|---|---|---|---|\n");
    // Counts extensions, not rows: the row of r00 to r08 adds nine. The closing line sets it
    // against all extensions, including those of rows that cannot be extracted.
    int read = 0;
    for (const Format &format : table) {
        // This list hides the function of the same name inside the loop; after the loop,
        // extensions() is the function again.
        QStringList extensions = QString::fromLatin1(format.extensions).split(QLatin1Char(' '));
        if (format.abilities & Extracts)
            read += int(extensions.size());
        // The dots go into this local copy only; the table keeps bare extensions, which formatOf()
        // compares.
        for (QString &extension : extensions)
            extension = QLatin1Char('.') + extension;
        // One arg() call fills in all eight values and does not search the inserted text for
        // markers, so a percent sign in a name or note stays as it is. Notes are decoded as UTF-8
        // because they may go beyond ASCII, like the ellipsis in the one for ace. A vertical bar
        // in a name or note would open another cell.
        text +=
            QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |\n")
                .arg(QLatin1String(format.name), extensions.join(QLatin1Char(' ')),
                     backendText(format), yesOrDash(format.abilities & Lists),
                     yesOrDash(format.abilities & Extracts), yesOrDash(format.abilities & Decrypts),
                     yesOrDash(format.abilities & Changes), QString::fromUtf8(format.note));
    }
    text += QStringLiteral("\n%1 of the %2 extensions open.\n").arg(read).arg(extensions().size());
    return text;
}
