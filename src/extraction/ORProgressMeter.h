#pragma once

#include "extraction/ORExtractionProgress.h"

#include <QList>
#include <QPair>

// Turns the reader's frequent progress callbacks into a few reports a second, with the
// recent speed and the time left. Times are milliseconds of a steady clock, passed in,
// so that the arithmetic does not depend on how fast the machine is.
class ORProgressMeter
{
public:
    // At most one report per interval: about four a second.
    static constexpr qint64 Interval = 240;
    // The speed is measured over the last few seconds (pauses for questions drop out).
    static constexpr qint64 SpeedWindow = 4000;

    // Records a measurement (done and total in bytes, either may be -1; fraction -1 when
    // unknown). True when a report is due.
    bool update(qint64 now, qint64 done, qint64 total, double fraction);
    // The report of the latest measurement.
    ORExtractionProgress report() const { return current; }
    // The last report: everything done.
    ORExtractionProgress finish(qint64 now);
    int reportsGiven() const { return reports; }

private:
    void measureSpeed(qint64 now);

    ORExtractionProgress current;
    QList<QPair<qint64, qint64>> samples; // (time, done) within the speed window
    qint64 lastReport = -1;
    int reports = 0;
};
