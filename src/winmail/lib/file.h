// Output files: the record of an attachment or body form, safe names inside the
// output directory, existing-file handling, writing and the listing line.
#pragma once

#include "winmail/lib/date.h"

#include <cstdint>

namespace tnef {

struct TnefAttribute;

struct OutputFile
{
    char *name; // as the stream gives it
    char *path; // safe relative path, made by the first file_write
    uint64_t len;
    unsigned char *data;
    TnefDate date; // zero until a modification date arrives
    char *mime_type;
    char *content_id;
};

// Used whenever no name or path can be made.
extern const char *const DEFAULT_FILE_NAME;

// Takes what the attachment needs from one attachment-level attribute. The data
// of an attAttachData attribute moves into the file (the attribute keeps its
// length but no longer owns the bytes), so large attachments are not copied.
void file_add_attr(OutputFile *file, TnefAttribute *attr);

// Writes (or lists, or refuses) the file below `directory`, which may be null
// or empty for the current directory.
void file_write(OutputFile *file, const char *directory);

// Releases every owned field and zeroes the record for reuse.
void file_free(OutputFile *file);

char *make_safe_name(const char *name);
char *join_path(const char *directory, const char *name);
char *next_free_name(const char *path);
bool path_exists(const char *path);
bool ask_to_extract(const char *name);

} // namespace tnef
