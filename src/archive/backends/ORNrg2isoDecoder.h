#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// nrg2iso (Debian nrg2iso): Nero CD images (known by their last bytes), turned into the
// ISO 9660 image they hold.
namespace ORNrg2isoDecoder {

ORCommandLineDecoder decoder();

} // namespace ORNrg2isoDecoder
