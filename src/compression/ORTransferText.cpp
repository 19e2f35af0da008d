#include "compression/ORTransferText.h"

#include "shared/ORUtilities.h"

#include <QCoreApplication>
#include <algorithm>

namespace ORTransferText {

QString timeLeft(qint64 seconds)
{
    // Each text is written out whole, so that the translation tools find it.
    if (seconds < 60) {
        const int n = int(std::max(seconds, qint64(1)));
        return QCoreApplication::translate("ORTransferText", "About %n second(s) left", nullptr, n);
    }
    if (seconds < 3600) {
        const int n = int((seconds + 30) / 60);
        return QCoreApplication::translate("ORTransferText", "About %n minute(s) left", nullptr, n);
    }
    const int n = int((seconds + 1800) / 3600);
    return QCoreApplication::translate("ORTransferText", "About %n hour(s) left", nullptr, n);
}

QString describe(qint64 done, qint64 total, qint64 elapsedMilliseconds)
{
    QString text =
        QCoreApplication::translate("ORTransferText", "%1 of %2")
            .arg(ORUtilities::sizeFormatForNumber(done), ORUtilities::sizeFormatForNumber(total));
    if (elapsedMilliseconds < 1000 || done <= 0)
        return text;
    const qint64 perSecond = done * 1000 / elapsedMilliseconds;
    text += QStringLiteral(" · ") + QCoreApplication::translate("ORTransferText", "%1/s")
                                        .arg(ORUtilities::sizeFormatForNumber(perSecond));
    if (total > done && perSecond > 0)
        text += QStringLiteral(" · ") + timeLeft((total - done + perSecond - 1) / perSecond);
    return text;
}

} // namespace ORTransferText
