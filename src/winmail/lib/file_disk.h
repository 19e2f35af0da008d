// The bytes of an output file on disk: a new file (never replacing one unless overwriting
// was asked) with the stream's modification date and the permissions of the umask.
#pragma once

namespace tnef {

struct OutputFile;

// Writes the file's data (or, from a descriptor, source's) to a new file at full_path.
void write_data(const char *full_path, const OutputFile *file, int source = -1);
// Gives the spool file its name: a rename that never replaces (unless overwriting was
// asked), as write_data's O_EXCL would refuse; across file systems, a copy.
void place_spool(const char *full_path, OutputFile *file);

} // namespace tnef
