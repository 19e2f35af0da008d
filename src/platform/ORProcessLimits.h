#pragma once

// Limits of the running process.
namespace ORProcessLimits {

// Raises the soft limit on open files to the hard limit. False when the limit could
// not be read or changed; the program goes on either way.
bool raiseOpenFilesLimit();

} // namespace ORProcessLimits
