#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// pdfimages -all (Debian poppler-utils): the images of a PDF as files, named and encoded as
// pdfimages writes them ("report-000.png", "report-001.jpg", …). No password is passed:
// pdfimages would take it on its command line.
namespace ORPdfimagesDecoder {

ORCommandLineDecoder decoder();

} // namespace ORPdfimagesDecoder
