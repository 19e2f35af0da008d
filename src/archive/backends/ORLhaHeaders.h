#pragma once

#include <QString>

// A check of LHA headers before libarchive reads them.
namespace ORLhaHeaders {

// True when an LHA header in the file declares an extended header larger than what is left
// of the file. libarchive would ask for a buffer of that size (up to 4 GiB) before it
// finds the file too short; such a file is damaged and is not handed to it.
bool declaresOversizedHeader(const QString &path);

} // namespace ORLhaHeaders
