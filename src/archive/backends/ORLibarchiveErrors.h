#pragma once

#include "archive/core/ORArchiveVolumes.h"

struct archive;

// What libarchive's errors and warnings mean to the program.
namespace ORLibarchiveErrors {

// The ORArchiveError code for the reader's current error; OpenFailed without a reader.
int code(struct archive *archive, const ORArchiveVolumes::Set &volumes);
// True when the reader's current warning tells of damage, not of a detail it passed over.
bool warningMeansDamage(struct archive *archive);

} // namespace ORLibarchiveErrors
