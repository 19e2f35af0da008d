#include "extraction/ORProgressMeter.h"

#include <cmath>

bool ORProgressMeter::update(qint64 now, qint64 done, qint64 total, double fraction)
{
    current.done = done;
    current.total = total;
    if (fraction < 0 && done >= 0 && total > 0)
        fraction = double(done) / double(total);
    current.fraction = fraction < 0 ? -1 : qBound(0.0, fraction, 1.0);
    measureSpeed(now);
    if (lastReport >= 0 && now - lastReport < Interval)
        return false;
    lastReport = now;
    ++reports;
    return true;
}

void ORProgressMeter::measureSpeed(qint64 now)
{
    current.bytesPerSecond = -1;
    current.secondsLeft = -1;
    if (current.done < 0)
        return;
    samples.append({now, current.done});
    while (samples.size() > 1 && now - samples.first().first > SpeedWindow)
        samples.removeFirst();
    const qint64 span = now - samples.first().first;
    const qint64 gained = current.done - samples.first().second;
    // Half a second of data at least, or the figure jumps about.
    if (span < 500 || gained <= 0)
        return;
    current.bytesPerSecond = double(gained) * 1000.0 / double(span);
    if (current.total > 0) {
        const double left = double(std::max<qint64>(current.total - current.done, 0));
        current.secondsLeft = qint64(std::ceil(left / current.bytesPerSecond));
    }
}

ORExtractionProgress ORProgressMeter::finish(qint64 now)
{
    if (current.total > 0)
        current.done = current.total;
    current.fraction = 1;
    current.secondsLeft = 0;
    current.finished = true;
    lastReport = now;
    ++reports;
    return current;
}
