#include "shared/OREncodePopButton.h"

#include "archive/names/OREncodings.h"
#include "archive/names/ORRawName.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Draws an item whose title carries a sample: the name in the normal font, then the
// arrowhead and the sample in the small font from the tab stop on, so that all
// samples start in one column.
class SampleDelegate : public QStyledItemDelegate
{
public:
    SampleDelegate(OREncodePopButton *button) : QStyledItemDelegate(button), button(button) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (isSeparator(index)) {
            const int y = option.rect.center().y();
            painter->save();
            painter->setPen(option.palette.color(QPalette::Mid));
            painter->drawLine(option.rect.left() + 4, y, option.rect.right() - 4, y);
            painter->restore();
            return;
        }
        const QVariant split = index.data(OREncodePopButton::SampleStartRole);
        if (!split.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString title = opt.text;
        opt.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        painter->save();
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        drawTitle(painter, text, title, split.toInt(), button->sampleTabStop());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (isSeparator(index))
            return QSize(10, 7);
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QVariant split = index.data(OREncodePopButton::SampleStartRole);
        if (split.isValid()) {
            const QString title = index.data(Qt::DisplayRole).toString();
            const qreal sample = QFontMetricsF(OREncodePopButton::smallFont())
                                     .horizontalAdvance(title.mid(split.toInt() + 1));
            size.setWidth(int(button->sampleTabStop() + sample) + 24);
        }
        return size;
    }

    static bool isSeparator(const QModelIndex &index)
    {
        return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
    }

    static void drawTitle(QPainter *painter, const QRect &rect, const QString &title, int split,
                          qreal tabStop)
    {
        painter->setClipRect(rect);
        painter->setFont(OREncodePopButton::normalFont());
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, title.left(split));
        painter->setFont(OREncodePopButton::smallFont());
        // title.mid(split) is the tab, the arrowhead, a blank and the sample.
        const QRect sample = rect.adjusted(int(tabStop), 0, 0, 0);
        painter->drawText(sample, Qt::AlignLeft | Qt::AlignVCenter, title.mid(split + 1));
    }

    OREncodePopButton *button;
};

} // namespace

OREncodePopButton::OREncodePopButton(QWidget *parent) : QComboBox(parent)
{
    setItemDelegate(new SampleDelegate(this));
}

int OREncodePopButton::compareNames(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            // Compare the two runs of digits by value: skip leading zeros, then the
            // longer run is larger, and runs of one length compare digit by digit.
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            qsizetype si = i, sj = j;
            while (si + 1 < ei && a.at(si) == QLatin1Char('0'))
                ++si;
            while (sj + 1 < ej && b.at(sj) == QLatin1Char('0'))
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k) {
                const int d = a.at(si + k).digitValue() - b.at(sj + k).digitValue();
                if (d != 0)
                    return d < 0 ? -1 : 1;
            }
            i = ei;
            j = ej;
            continue;
        }
        const char16_t ca = a.at(i).toCaseFolded().unicode();
        const char16_t cb = b.at(j).toCaseFolded().unicode();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool OREncodePopButton::containsUnpairedSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return true;
            ++i; // the pair is whole
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

QList<OREncodePopButton::Entry> OREncodePopButton::encodings()
{
    QList<Entry> entries;
    for (const OREncodings::Info &info : OREncodings::all()) {
        if (info.number == OREncodings::UTF16)
            continue;
        const QString name = QCoreApplication::translate("OREncodings", info.name);
        if (name.isEmpty())
            continue;
        entries.append(Entry{name, qint64(info.number)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return compareNames(a.name, b.name) < 0;
    });
    return entries;
}

qreal OREncodePopButton::maximumEncodingNameWidthWithAttributes(const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const Entry &entry : encodings())
        widest = std::max(widest, metrics.horizontalAdvance(entry.name));
    return widest;
}

QFont OREncodePopButton::normalFont()
{
    return QApplication::font("QMenu");
}

QFont OREncodePopButton::smallFont()
{
    // The small size stands to the normal one as 11 to 13 points.
    QFont font = normalFont();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 11.0 / 13.0);
    else
        font.setPixelSize(std::max(1, font.pixelSize() * 11 / 13));
    return font;
}

void OREncodePopButton::buildEncodingListMatchingRawName(const ORRawName *name)
{
    clear();
    const QList<Entry> entries = encodings();
    if (!name) {
        tabStop = 0;
        for (const Entry &entry : entries)
            addItem(entry.name, QVariant::fromValue(entry.encoding));
        return;
    }
    tabStop = maximumEncodingNameWidthWithAttributes(normalFont()) + 10;
    const auto addDecoder = [&](const Entry &entry) {
        const quint32 number = quint32(entry.encoding);
        if (!name->canDecodeWithEncoding(number))
            return false;
        const QString decoded = name->stringWithEncoding(number);
        if (containsUnpairedSurrogate(decoded))
            return false;
        const QString title = QStringLiteral("%1\t%2 %3").arg(entry.name, QChar(0x27A4), decoded);
        addItem(title, QVariant::fromValue(entry.encoding));
        setItemData(count() - 1, int(entry.name.size()), SampleStartRole);
        return true;
    };
    // The encodings that read the names best come first, most likely first, above a
    // separator; the others follow in their usual order.
    QList<quint32> first;
    for (quint32 number : name->likelyEncodings()) {
        const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const Entry &e) {
            return quint32(e.encoding) == number;
        });
        if (entry != entries.cend() && !first.contains(number) && addDecoder(*entry))
            first.append(number);
    }
    const int firstCount = count();
    for (const Entry &entry : entries) {
        if (!first.contains(quint32(entry.encoding)))
            addDecoder(entry);
    }
    if (firstCount > 0 && count() > firstCount)
        insertSeparator(firstCount);
}

void OREncodePopButton::buildEncodingList()
{
    buildEncodingListMatchingRawName(nullptr);
}

void OREncodePopButton::buildEncodingListWithAutoDetect()
{
    buildEncodingList();
    insertSeparator(count());
    insertItem(0, tr("AUTO Dectect"), QVariant::fromValue(qint64(0)));
    setCurrentIndex(0);
}

void OREncodePopButton::buildEncodingListWithDefaultEncoding()
{
    buildEncodingList();
    insertSeparator(0);
    insertItem(0, tr("Default encoding"), QVariant::fromValue(qint64(0)));
    setCurrentIndex(0);
}

bool OREncodePopButton::isSeparatorAt(int index) const
{
    return itemData(index, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

qint64 OREncodePopButton::tagAt(int index) const
{
    return itemData(index, TagRole).toLongLong();
}

qint64 OREncodePopButton::selectedTag() const
{
    return currentIndex() < 0 ? 0 : tagAt(currentIndex());
}

bool OREncodePopButton::selectItemWithTag(qint64 tag)
{
    for (int i = 0; i < count(); ++i) {
        if (!isSeparatorAt(i) && itemData(i, TagRole).isValid() && tagAt(i) == tag) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void OREncodePopButton::showPopup()
{
    QAbstractItemView *list = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, list->sizeHintForIndex(model()->index(i, modelColumn())).width());
    list->setMinimumWidth(widest + list->verticalScrollBar()->sizeHint().width() +
                          2 * list->frameWidth());
    QComboBox::showPopup();
}

void OREncodePopButton::paintEvent(QPaintEvent *event)
{
    const QVariant split =
        currentIndex() >= 0 ? itemData(currentIndex(), SampleStartRole) : QVariant();
    if (!split.isValid()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QString title = opt.currentText;
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    SampleDelegate::drawTitle(&painter, field.adjusted(2, 0, -2, 0), title, split.toInt(), tabStop);
}
