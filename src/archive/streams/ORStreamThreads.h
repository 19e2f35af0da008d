#pragma once

// How many threads the stream decoders that decode blocks side by side (xz, bzip2) use:
// the cores this process may run on, at most four.
namespace ORStreamThreads {

int count();

} // namespace ORStreamThreads
