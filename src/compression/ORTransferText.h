#pragma once

#include <QString>

// The line under a compression's progress bar: bytes done of the total, the speed and the
// time left ("12.00 MB of 300.00 MB · 4.00 MB/s · About 1 minute left"). Speed and time
// left appear once a second has passed and some bytes are done.
namespace ORTransferText {

QString describe(qint64 done, qint64 total, qint64 elapsedMilliseconds);
// "About 5 seconds left", "About 2 minutes left", "About 3 hours left".
QString timeLeft(qint64 seconds);

} // namespace ORTransferText
