#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// mdf2iso (Debian mdf2iso): Alcohol 120% MDF images of raw 2352-byte sectors, turned into
// an ISO 9660 image.
namespace ORMdf2isoDecoder {

ORCommandLineDecoder decoder();

} // namespace ORMdf2isoDecoder
