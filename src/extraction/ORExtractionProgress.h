#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// One progress report of a running job: what the row shows under its bar. Any value
// may be unknown (negative); the text says only what is known.
struct ORExtractionProgress
{
    Q_DECLARE_TR_FUNCTIONS(ORExtractionProgress)

public:
    qint64 done = -1;           // bytes done
    qint64 total = -1;          // bytes in all
    double fraction = -1;       // 0 to 1
    double bytesPerSecond = -1; // recent speed
    qint64 secondsLeft = -1;    // estimated from the speed
    bool finished = false;      // the last report of the job

    // "12.30 MB of 40.00 MB (31%), 5.20 MB/s, 6 seconds left", or as much of it as is known;
    // within each figure the spaces do not break.
    static QString text(const ORExtractionProgress &progress);
    static QString timeLeftText(qint64 seconds);
};
