#include "extraction/ORExtractionProgress.h"

#include "shared/ORUtilities.h"

#include <QStringList>
#include <cmath>

QString ORExtractionProgress::timeLeftText(qint64 seconds)
{
    if (seconds < 60)
        return tr("%n second(s) left", nullptr, int(std::max<qint64>(seconds, 1)));
    const qint64 minutes = (seconds + 30) / 60;
    if (minutes < 60)
        return tr("%n minute(s) left", nullptr, int(minutes));
    return tr("%1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}

QString ORExtractionProgress::text(const ORExtractionProgress &progress)
{
    QStringList parts;
    const int percent =
        progress.fraction >= 0 ? int(std::floor(qBound(0.0, progress.fraction, 1.0) * 100.0)) : -1;
    if (progress.done >= 0 && progress.total > 0) {
        const QString amounts = tr("%1 of %2")
                                    .arg(ORUtilities::sizeFormatForNumber(progress.done),
                                         ORUtilities::sizeFormatForNumber(progress.total));
        parts << (percent >= 0 ? tr("%1 (%2%)").arg(amounts).arg(percent) : amounts);
    } else if (progress.done >= 0) {
        parts << ORUtilities::sizeFormatForNumber(progress.done);
    } else if (percent >= 0) {
        parts << tr("%1%").arg(percent);
    }
    if (!progress.finished) {
        if (progress.bytesPerSecond > 0)
            parts << tr("%1/s").arg(
                ORUtilities::sizeFormatForNumber(qint64(std::llround(progress.bytesPerSecond))));
        if (progress.secondsLeft >= 0)
            parts << timeLeftText(progress.secondsLeft);
    }
    // Each figure stays on one line when a narrow row wraps the text.
    for (QString &part : parts)
        part.replace(QLatin1Char(' '), QChar::Nbsp);
    return parts.join(tr(", "));
}
