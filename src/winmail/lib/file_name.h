// Names of output files: safe names inside the output directory (no absolute paths, no
// "..", escaped reserved and control characters, cut to what file systems take), the
// first free numbered name, and the folders that messages are written into.
#pragma once

namespace tnef {

// The attachment's name as a relative path below the output directory; null when nothing
// is left of it. Reads decoder_flags (Windows paths, absolute folders, shell escaping).
char *make_safe_name(const char *name);
// name inside directory (directory null or empty: name alone).
char *join_path(const char *directory, const char *name);
// The first "path.N" (N from 1) at which nothing is.
char *next_free_name(const char *path);
// Whether anything is at path; a dangling link is an item too.
bool path_exists(const char *path);
// Asks on standard input whether to write the named file (FLAG_CONFIRM).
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
