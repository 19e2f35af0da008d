#pragma once

#include <QString>

class QFontMetrics;

// Shortening of long file names for the rows: the middle goes, replaced by "…", so that
// both the beginning and the extension stay readable. Cuts fall only between
// user-perceived characters (grapheme clusters), never inside a letter with its marks,
// a surrogate pair or an emoji sequence.
namespace ORNameElision {

// At most maxCharacters user-perceived characters (the "…" counts as one).
QString elideMiddle(const QString &name, int maxCharacters = 48);
// As wide as width at most in the font of metrics.
QString elideToWidth(const QString &name, const QFontMetrics &metrics, int width);
// format with its %1 replaced by name, the name elided so that the whole line fits
// width; when even an empty name does not fit, the line itself is elided.
QString fitLine(const QString &format, const QString &name, const QFontMetrics &metrics, int width);

} // namespace ORNameElision
