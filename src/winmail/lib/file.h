// Output files: the record of an attachment or body form, its writing below the output
// directory and the listing line (safe names in file_name.h, the bytes on disk in
// file_disk.cpp).
#pragma once

#include "winmail/lib/date.h"
#include "winmail/lib/file_name.h"

#include <cstdint>

namespace tnef {

struct TnefAttribute;

struct OutputFile
{
    char *name; // as the stream gives it
    char *path; // safe relative path, made by the first file_write
    uint64_t len;
    unsigned char *data;
    // Large data is in this file instead (see attr_read); writing moves the file to its
    // name, and file_free deletes a spool file that was not written.
    char *spool_path;
    TnefDate date; // zero until a modification date arrives
    char *mime_type;
    char *content_id;
    // The name is 8-bit text in the message's code page (a title attribute or
    // an 8-bit long file name), converted to UTF-8 when the file is written.
    bool name_8bit;
    uint32_t attach_method; // PR_ATTACH_METHOD, 0 when the stream gives none
    // Made from an attribute whose checksum failed: file_write names it in the
    // decode's report.
    bool damaged;
};

// Used whenever no name or path can be made.
extern const char *const DEFAULT_FILE_NAME;

// Takes what the attachment needs from one attachment-level attribute. The data
// of an attAttachData attribute moves into the file (the attribute keeps its
// length but no longer owns the bytes), so large attachments are not copied.
void file_add_attr(OutputFile *file, TnefAttribute *attr);

// Writes (or lists, or refuses) the file below `directory`, which may be null
// or empty for the current directory. The file gets its modification date
// from the stream when it has one.
void file_write(OutputFile *file, const char *directory);

// Releases every owned field and zeroes the record for reuse.
void file_free(OutputFile *file);

} // namespace tnef
