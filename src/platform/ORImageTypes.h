#pragma once

#include <QString>

// Image types that Qt's image readers decode.
namespace ORImageTypes {

// True when the file's type, from its extension (or, without one, from its contents),
// is one of the readable image types or a subtype of one. False for a missing path.
bool isReadableImage(const QString &path);

} // namespace ORImageTypes
