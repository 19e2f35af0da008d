#include "shared/ORNameElision.h"

#include <QFontMetrics>
#include <QList>
#include <QTextBoundaryFinder>

namespace {

const QChar ellipsis(0x2026);

// Positions where the name may be cut: every grapheme boundary, both ends included.
QList<qsizetype> graphemeBoundaries(const QString &name)
{
    QList<qsizetype> cuts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        cuts << at;
    if (cuts.isEmpty() || cuts.last() != name.size())
        cuts << name.size();
    return cuts;
}

} // namespace

namespace ORNameElision {

QString elideMiddle(const QString &name, int maxCharacters)
{
    const QList<qsizetype> cuts = graphemeBoundaries(name);
    const qsizetype characters = cuts.size() - 1;
    if (characters <= maxCharacters || maxCharacters < 3)
        return name;
    const qsizetype kept = maxCharacters - 1;
    const qsizetype head = (kept + 1) / 2;
    const qsizetype tail = kept - head;
    return name.left(cuts.at(head)) + ellipsis + name.mid(cuts.at(characters - tail));
}

QString elideToWidth(const QString &name, const QFontMetrics &metrics, int width)
{
    // Qt's elision steps over whole grapheme clusters.
    return metrics.elidedText(name, Qt::ElideMiddle, width);
}

QString fitLine(const QString &format, const QString &name, const QFontMetrics &metrics, int width)
{
    const QString whole = format.arg(name);
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const int rest = metrics.horizontalAdvance(format.arg(QString()));
    if (rest + metrics.horizontalAdvance(ellipsis) * 4 > width)
        return metrics.elidedText(whole, Qt::ElideRight, width);
    return format.arg(elideToWidth(name, metrics, width - rest));
}

} // namespace ORNameElision
