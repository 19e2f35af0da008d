#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The formats the program accepts, one place for all of them: the supported extensions
// (in their fixed order), the MIME types the desktop entry offers to open, which backend
// reads each format and what it can do with it. The README's coverage table is printed
// from it (tarnvale_format_table).
namespace ORFormatTable {

// Program: read by Tarnvale's own code.
enum class Backend { None, Libarchive, SevenZip, Decoder, Program };

// What the program does with a format's archives. Changes: entries can be added,
// deleted and renamed in the browser (the row's changedAs names the writer).
enum Ability : unsigned { Lists = 1, Extracts = 2, Decrypts = 4, Changes = 8 };

struct Format
{
    const char *name;
    // Space-separated; the rows' extensions in row order make the supported list.
    const char *extensions;
    // The MIME database's type for these extensions (the shared one, or one of
    // tarnvale.xml); empty when it has none.
    const char *mimeType;
    // False for document and program types (PDF, Word, Flash films, ...): the desktop
    // entry does not put the program into every such file's Open With list.
    bool offeredByDesktopEntry;
    Backend backend;
    const char *program; // the outside program that reads it; empty for libarchive
    const char *package; // its Debian package
    unsigned abilities;  // Ability bits; 0 while nothing reads the format
    const char *note;    // other readers and limits, for the README
    // The writer's kind ("zip", "7z", "tar.gz", ...) that the browser changes archives of
    // this format with; empty when they cannot be changed.
    const char *changedAs = "";
};

std::span<const Format> formats();
// Every extension, in the rows' order.
QStringList extensions();
// The row of an extension (compared exactly), or null.
const Format *formatOf(const QString &extension);
// The MIME types of the rows the desktop entry offers, each once, in row order.
QStringList desktopMimeTypes();
// The writer's kind that the browser changes the archive file with: the row of its
// extension, or of a compressed tar's double one ("photos.tar.gz" is changed as a tar.gz);
// empty when its format cannot be changed.
QString changeKind(const QString &fileName);
// Why the archive file cannot be changed, in a sentence naming its format; empty when
// it can.
QString whyUnchangeable(const QString &fileName);
// "libarchive", "7-Zip (`7zz`, package 7zip)", ...
QString backendText(const Format &format);
// The README's coverage table in Markdown, with a line of totals under it.
QString markdownTable();

} // namespace ORFormatTable
