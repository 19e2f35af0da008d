#include "app/ORSupportedFormats.h"

#include <QFileInfo>

const QStringList &ORSupportedFormats::fileFormatArray()
{
    // Of the numbered volumes of split archives only z01 and r00 to r08 are listed.
    static const QStringList formats = {
        "z01",  "zip",  "rar",  "r00",    "r01",  "r02",   "r03",  "r04",    "r05", "r06",   "r07",
        "r08",  "7z",   "lha",  "lzh",    "zipx", "hqx",   "bin",  "macbin", "sit", "sitx",  "as",
        "gz",   "gzip", "tgz",  "tar-gz", "bz2",  "bzip2", "bz",   "tbz2",   "tbz", "jar",   "xz",
        "txz",  "tar",  "iso",  "cdi",    "nrg",  "mdf",   "gtar", "z",      "taz", "tar-z", "lzma",
        "xar",  "ace",  "arj",  "pak",    "arc",  "spk",   "zoo",  "lbr",    "lqr", "lzr",   "cab",
        "rpm",  "deb",  "alz",  "dd",     "cpt",  "pit",   "now",  "sea",    "exe", "msi",   "cpio",
        "cpgz", "pax",  "warc", "ha",     "adf",  "adz",   "dms",  "f",      "lzx", "dcs",   "pkd",
        "xms",  "zom",  "pp",   "nsa",    "sar",  "pdf",   "swf",  "docx",   "app", "apk",   "cbz",
        "cbr",  "nds",  "pkg",  "a",      "pma",  "udf",   "tlz"};
    return formats;
}

bool ORSupportedFormats::isSupportedPath(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return fileFormatArray().contains(name.mid(dot + 1), Qt::CaseSensitive);
}

QStringList ORSupportedFormats::filterSupportedPaths(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        if (isSupportedPath(path))
            kept << path;
    }
    return kept;
}
