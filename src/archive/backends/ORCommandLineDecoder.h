#pragma once

#include "archive/core/ORArchiveBackend.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// An outside decoder described as data: which program reads what content, how it is asked
// to list and to extract, what its output means and which texts say that it failed
// (several of them exit with 0 after failing).
struct ORCommandLineDecoder
{
    // What the decoder's extraction gives.
    enum Output {
        // The archive's entries, named as its listing says.
        Listed,
        // Files whose names the decoder chooses (images of a PDF, one decompressed file):
        // it runs when the archive is opened, and what it wrote is the listing.
        Unpacked,
        // One file that is an archive of another format (a disk image, an ISO): it runs when
        // the archive is opened, and the converted file is read by the other backends.
        Converted,
    };

    QString program; // looked up in PATH
    QString package; // the Debian package that has it
    // True when the first bytes of a file (at least 256 when the file is that long) are
    // content this decoder reads; libarchiveReads tells whether libarchive opened the file.
    std::function<bool(const QByteArray &head, bool libarchiveReads)> recognises;
    // For formats known by their end: true when the last 16 bytes (fewer in a shorter file)
    // are content this decoder reads. Asked when recognises does not answer yes.
    std::function<bool(const QByteArray &tail, bool libarchiveReads)> recognisesTail;
    // An error code for content that is recognised but cannot be read whatever the tool
    // says (a format version it does not know), else NoError.
    std::function<int(const QByteArray &head)> refuses;
    // Lower-case extensions that decide between decoders recognising the same content.
    QStringList extensions;
    Output output = Listed;
    // The decompressed single file of a packed file (Unpacked): one entry named after it.
    bool singleFile = false;
    // Arguments of the listing and of the extraction, which runs in a fresh empty folder and
    // writes into the current folder. "%archive" stands for the archive's absolute path
    // (appended when no argument holds it), "%stem" for its file name without the last
    // extension. A converting decoder writes the file "%stem" + convertedSuffix.
    QStringList listArguments;
    QStringList extractArguments;
    QString convertedSuffix;
    // Converted: mends the converted file in place before it is read; false when it cannot
    // be, and the archive is damaged. Unset: read as the decoder wrote it.
    std::function<bool(const QString &converted)> mendConverted;
    // The ending the decoder insists on in the archive's name (it appends it otherwise): an
    // archive named otherwise is given to it through a link that ends so.
    QString inputSuffix;
    // Parses the listing (standard output, then standard error) into entries; false when
    // it holds none.
    std::function<bool(const QByteArray &output, QList<ORBackendEntry> *entries)> parseListing;
    // Unpacked: the name a file that the decoder wrote takes (its name in its folder given),
    // or empty to keep it; never over a file that exists.
    std::function<QString(const QString &name)> renamed;
    // Texts in its output that mean a failure, whatever its exit status.
    QList<QByteArray> failureTexts;
};
