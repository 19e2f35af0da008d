// What the progress row says, from given numbers, and how often it is told.
#include "extraction/ORExtractionProgress.h"
#include "extraction/ORProgressMeter.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    qint64 done, total;
    double fraction, speed;
    qint64 left;
    bool finished;
    const char *expected;
};

TEST(ProgressText, SaysWhatIsKnown)
{
    const TextCase cases[] = {
        // Everything known.
        {31457280, 104857600, 0.3, 5452595.2, 14, false,
         "30.00 MB of 100.00 MB (30%), 5.20 MB/s, 14 second(s) left"},
        // No speed yet (the first half second).
        {512000, 2048000, 0.25, -1, -1, false, "500.00 KB of 1.95 MB (25%)"},
        // Only the fraction.
        {-1, -1, 0.425, -1, -1, false, "42%"},
        // Bytes without a total.
        {2048, -1, -1, -1, -1, false, "2.00 KB"},
        // Long waits in minutes, then hours.
        {1, 1000, 0.001, 10, 150, false, "1 B of 1000 B (0%), 10 B/s, 3 minute(s) left"},
        {1, 1000, 0.001, 10, 7500, false, "1 B of 1000 B (0%), 10 B/s, 2 h 5 min left"},
        // The end: no speed or time left any more.
        {4096, 4096, 1, 100, 0, true, "4.00 KB of 4.00 KB (100%)"},
        // Nothing known.
        {-1, -1, -1, -1, -1, false, ""},
    };
    for (const TextCase &c : cases) {
        ORExtractionProgress progress;
        progress.done = c.done;
        progress.total = c.total;
        progress.fraction = c.fraction;
        progress.bytesPerSecond = c.speed;
        progress.secondsLeft = c.left;
        progress.finished = c.finished;
        const QString text = ORExtractionProgress::text(progress);
        EXPECT_EQ(QString(text).replace(QChar::Nbsp, ' '), QString::fromUtf8(c.expected))
            << c.expected;
        // Wrapping may break only between the figures.
        EXPECT_EQ(text.count(' '), text.count(", ")) << c.expected;
    }
}

TEST(ProgressMeter, ReportsAFewTimesASecondWithSpeedAndTimeLeft)
{
    ORProgressMeter meter;
    const qint64 total = 100 * 1000 * 1000;
    int due = 0;
    // Ten measurements a second for three seconds at 10 MB/s (every 100 ms).
    for (qint64 t = 0; t <= 3000; t += 100) {
        if (meter.update(t, t * 10000, total, -1))
            ++due;
    }
    // At most one report per interval: 3000 ms / 240 ms, plus the first.
    EXPECT_LE(due, 3000 / ORProgressMeter::Interval + 1);
    EXPECT_GE(due, 3000 / 300); // every third measurement at 100 ms apart
    const ORExtractionProgress report = meter.report();
    EXPECT_EQ(report.done, 30000000);
    EXPECT_DOUBLE_EQ(report.fraction, 0.3);
    EXPECT_NEAR(report.bytesPerSecond, 10e6, 1);
    EXPECT_EQ(report.secondsLeft, 7);

    const ORExtractionProgress last = meter.finish(3100);
    EXPECT_TRUE(last.finished);
    EXPECT_EQ(last.done, total);
    EXPECT_DOUBLE_EQ(last.fraction, 1.0);
    EXPECT_EQ(meter.reportsGiven(), due + 1);
}

TEST(ProgressMeter, PauseForAQuestionDropsOutOfTheSpeed)
{
    ORProgressMeter meter;
    for (qint64 t = 0; t <= 2000; t += 100)
        meter.update(t, t * 1000, -1, 0.1);
    EXPECT_NEAR(meter.report().bytesPerSecond, 1e6, 1);
    // A minute waiting for an answer, then the work goes on at the same pace.
    meter.update(62000, 2000000, -1, 0.2);
    EXPECT_LT(meter.report().bytesPerSecond, 0) << "one fresh sample says nothing yet";
    for (qint64 t = 62100; t <= 63000; t += 100)
        meter.update(t, 2000000 + (t - 62000) * 1000, -1, 0.2);
    EXPECT_NEAR(meter.report().bytesPerSecond, 1e6, 1);
    EXPECT_EQ(meter.report().secondsLeft, -1) << "no total, no time left";
}

TEST(ProgressMeter, FractionOnlyReportsHaveNoSpeed)
{
    ORProgressMeter meter;
    EXPECT_TRUE(meter.update(0, -1, -1, 0.5));
    EXPECT_DOUBLE_EQ(meter.report().fraction, 0.5);
    EXPECT_LT(meter.report().bytesPerSecond, 0);
    EXPECT_EQ(ORExtractionProgress::text(meter.report()), "50%");
}

} // namespace
