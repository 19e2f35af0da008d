#pragma once

#include <QString>

namespace ORErrorText {

// The reader's error code as the user reads it, in the program's language.
QString localizedDescriptionOfError(int code);

} // namespace ORErrorText
