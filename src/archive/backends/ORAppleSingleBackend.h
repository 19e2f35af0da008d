#pragma once

#include "archive/backends/ORMemberBackend.h"

#include <memory>

// AppleSingle and AppleDouble files (versions 1 and 2), read in the program: the data fork
// becomes a file named by the stored real name (else after the file, without ".as" or
// "._"), the resource fork, when it holds anything, a file of that name with ".rsrc"
// appended. Other entries (Finder and ProDOS information, icons, comments) are not written.
class ORAppleSingleBackend : public ORMemberBackend
{
public:
    // Null when the file is no AppleSingle or AppleDouble file.
    static std::unique_ptr<ORAppleSingleBackend> open(const ORArchiveVolumes::Set &volumes);

private:
    explicit ORAppleSingleBackend(const ORArchiveVolumes::Set &volumes);
    bool readDirectory();
};
