#pragma once

#include "archive/backends/ORCommandLineDecoder.h"

// iat (Debian iat): CD images of raw sectors (BIN, IMG, CDI, B5I, PDI), turned into an
// ISO 9660 image, whose addresses are moved to its start when it was a later session.
namespace ORIatDecoder {

ORCommandLineDecoder decoder();
// True for data that begins with the sync pattern of a raw CD sector.
bool isRawSector(const QByteArray &head);
} // namespace ORIatDecoder
