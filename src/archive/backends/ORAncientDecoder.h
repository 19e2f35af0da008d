#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// ancient (Debian ancient): files packed by PowerPacker, Imploder, CrunchMania, RNC and
// the other single-file packers of the Amiga and Atari; one decompressed file, named after
// the packed one without its extension.
namespace ORAncientDecoder {

ORCommandLineDecoder decoder();

} // namespace ORAncientDecoder
