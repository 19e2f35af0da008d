#include "compression/ORTransferText.h"

#include "app/ORUtilities.h"

#include <QCoreApplication>

namespace ORTransferText {

QString timeLeft(qint64 seconds)
{
    // Each text is written out whole, so that the translation tools find it.
    if (seconds < 60) {
        const qint64 n = qMax<qint64>(seconds, 1);
        return n == 1
                   ? QCoreApplication::translate("ORTransferText", "About 1 second left")
                   : QCoreApplication::translate("ORTransferText", "About %1 seconds left").arg(n);
    }
    if (seconds < 3600) {
        const qint64 n = (seconds + 30) / 60;
        return n == 1
                   ? QCoreApplication::translate("ORTransferText", "About 1 minute left")
                   : QCoreApplication::translate("ORTransferText", "About %1 minutes left").arg(n);
    }
    const qint64 n = (seconds + 1800) / 3600;
    return n == 1 ? QCoreApplication::translate("ORTransferText", "About 1 hour left")
                  : QCoreApplication::translate("ORTransferText", "About %1 hours left").arg(n);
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
