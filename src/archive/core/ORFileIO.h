#pragma once

#include <QtGlobal>

// Whole reads and writes on a file descriptor, retried after interruptions. Each returns
// false with errno set; readAt sets it to 0 when the file ends before the bytes asked for.
namespace ORFileIO {

bool writeAll(int fd, const char *data, qint64 length);
bool readAt(int fd, char *buffer, qint64 length, qint64 offset);

} // namespace ORFileIO
