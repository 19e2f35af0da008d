#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// xdms (Debian xdms): Amiga DMS archives, unpacked to the ADF disk image they hold, which
// the Amiga disk reader (unadf) then reads.
namespace ORXdmsDecoder {

ORCommandLineDecoder decoder();

} // namespace ORXdmsDecoder
