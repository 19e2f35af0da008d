#pragma once

#include <QString>

// An ISO 9660 image cut from a later session of a disc (a track of a DiscJuggler, BIN or
// IMG image) still gives its sectors' addresses on the whole disc. These functions find
// where the track started, from the root directory, whose "." entry names its own address,
// and move every address of the file system (the volume descriptors' root directories and
// path tables, each directory record) back by that much, so that a reader of plain ISO
// images finds them in the file.
namespace ORIsoSession {

// Mends the image at path in place; true when it needed nothing (its root directory lies
// inside it) or was mended, false when its file system cannot be followed (then nothing of
// it was changed).
bool moveToStart(const QString &path);

} // namespace ORIsoSession
