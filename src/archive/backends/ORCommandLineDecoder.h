#pragma once

#include "archive/ORArchiveBackend.h"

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
    QString program; // looked up in PATH
    QString package; // the Debian package that has it
    // True when the first bytes of a file (at least 64 when the file is that long) are
    // content this decoder reads; libarchiveReads tells whether libarchive opened the file.
    std::function<bool(const QByteArray &head, bool libarchiveReads)> recognises;
    // Arguments before the archive's path; extraction runs in a fresh empty folder and
    // writes into the current folder.
    QStringList listArguments;
    QStringList extractArguments;
    // Parses the listing (standard output, then standard error) into entries; false when
    // it holds none.
    std::function<bool(const QByteArray &output, QList<ORBackendEntry> *entries)> parseListing;
    // Texts in its output that mean a failure, whatever its exit status.
    QList<QByteArray> failureTexts;
};
