#include "compression/ORTransferText.h"

#include "app/ORUtilities.h"

#include <QCoreApplication>

namespace ORTransferText {

QString timeLeft(qint64 seconds)
{
    const auto tr = [](const char *one, const char *many, qint64 n) {
        return n == 1 ? QCoreApplication::translate("ORTransferText", one)
                      : QCoreApplication::translate("ORTransferText", many).arg(n);
    };
    if (seconds < 60)
        return tr("About 1 second left", "About %1 seconds left", qMax<qint64>(seconds, 1));
    if (seconds < 3600)
        return tr("About 1 minute left", "About %1 minutes left", (seconds + 30) / 60);
    return tr("About 1 hour left", "About %1 hours left", (seconds + 1800) / 3600);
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
