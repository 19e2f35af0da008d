#pragma once

#include "archive/writers/ORWriteResult.h"

#include <QStringList>

// Cuts a finished zip archive into a split set: stem.z01, stem.z02, … and stem.zip, which
// holds the end of the archive. The first part begins with the split marker; no local
// header and no record of the central directory is cut between two parts (file data may
// be), and every record says on which part its item starts. An archive that fits into one
// part is left as it is.
namespace ORZipVolumes {

// The most parts a set may have: stem.z01 … stem.z98 and stem.zip (readers take two
// digits after the z).
constexpr int MostParts = 99;

// Writes the parts of zip as stem.z01 … stem.zip (stem: a path without extension, where
// zip is not) and lists them in order in parts; on failure, the parts written so far are
// deleted. zip itself stays. An archive that fits into one part gives parts = {zip}.
ORWriteResult split(const QString &zip, qint64 partSize, const QString &stem, QStringList *parts);

} // namespace ORZipVolumes
