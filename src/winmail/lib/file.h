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

char *make_safe_name(const char *name);
char *join_path(const char *directory, const char *name);
char *next_free_name(const char *path);
bool path_exists(const char *path);
bool ask_to_extract(const char *name);

// A folder name made from a title (UTF-8, may be null): slashes and backslashes
// become "-" and control characters spaces (with FLAG_ESCAPE_SHELL escaped like a
// file name instead), never "." or "..", cut to at most 200 bytes between
// letters; the default name when nothing is left. Reads decoder_flags.
char *make_folder_name(const char *title);
// Creates the folder at *path, or at the first free numbered name ("%s.%d"),
// which replaces *path: a folder is never merged into an existing one. A
// failure other than a taken name stops the decoding.
void make_free_folder(char **path);

} // namespace tnef
