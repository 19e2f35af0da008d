// Text stays readable on what it is drawn on: in both forms of the main window, on each
// pane, and in the preview window, whether the desktop's appearance (the portal) and
// Qt's palette agree or not (a dark desktop with Qt's light palette, and the reverse).
#include "app/AppDelegate.h"
#include "app/ORWindowForms.h"
#include "platform/ORAppearance.h"
#include "shared/ORColorView.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewLoader.h"
#include "shared/ORPreviewWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

void setScheme(uint scheme)
{
    ORAppearance::instance()->settingChanged(QStringLiteral("org.freedesktop.appearance"),
                                             QStringLiteral("color-scheme"),
                                             QDBusVariant(QVariant::fromValue(scheme)));
}

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(45, 45, 48), base(30, 30, 32), text(235, 235, 235);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Ink with some transparency (placeholders) is seen blended onto the paper.
double contrast(const QColor &ink, const QColor &paper)
{
    const double alpha = ink.alphaF();
    const QColor a = QColor::fromRgbF(ink.redF() * alpha + paper.redF() * (1 - alpha),
                                      ink.greenF() * alpha + paper.greenF() * (1 - alpha),
                                      ink.blueF() * alpha + paper.blueF() * (1 - alpha));
    const QColor &b = paper;
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text is drawn on: that of the nearest widget that paints its
// background (a view in the appearance colour, one that fills its background, a scroll
// area's viewport, or the window).
QColor backgroundOf(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (qobject_cast<const ORColorView *>(up))
            return ORAppearance::instance()->windowColor();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(up->parentWidget());
        if (area && area->viewport() == up)
            return up->palette().color(up->backgroundRole());
        if (up->autoFillBackground() || up->isWindow())
            return up->palette().color(up->backgroundRole());
    }
    return QColor();
}

// Every shown label and check box of window whose text is hard to read.
QStringList unreadable(QWidget *window)
{
    QStringList found;
    const auto check = [&](QWidget *widget, const QString &text) {
        if (!widget->isVisible() || text.trimmed().isEmpty())
            return;
        const QColor ink = widget->palette().color(widget->foregroundRole());
        const QColor paper = backgroundOf(widget);
        if (contrast(ink, paper) < 3.0)
            found << QStringLiteral("%1 \"%2\": %3 on %4")
                         .arg(widget->objectName(), text.left(40), ink.name(), paper.name());
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->textFormat() != Qt::RichText && !label->text().startsWith('<'))
            check(label, label->text());
    }
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        check(box, box->text());
    for (QRadioButton *button : window->findChildren<QRadioButton *>())
        check(button, button->text());
    // A field's placeholder, fainter on purpose, still reads on the field.
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (!field->isVisible() || !field->text().isEmpty() || field->placeholderText().isEmpty())
            continue;
        const QColor ink = field->palette().color(QPalette::PlaceholderText);
        const QColor paper = field->palette().color(QPalette::Base);
        if (contrast(ink, paper) < 2.5)
            found << QStringLiteral("%1 placeholder \"%2\": %3 on %4")
                         .arg(field->objectName(), field->placeholderText(), ink.name(),
                              paper.name());
    }
    return found;
}

class Appearance : public ::testing::TestWithParam<std::tuple<uint, bool>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORPrefsDefault::writeLaunchValues();
        lightPalette = QApplication::palette();
        const auto [scheme, darkQt] = GetParam();
        QApplication::setPalette(darkQt ? darkPalette() : QApplication::style()->standardPalette());
        setScheme(scheme);
        delegate = std::make_unique<AppDelegate>();
        forms = std::make_unique<ORWindowForms>();
    }
    void TearDown() override
    {
        forms.reset();
        delegate.reset();
        QApplication::setPalette(lightPalette);
        setScheme(2);
    }

    QTemporaryDir config;
    QPalette lightPalette;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ORWindowForms> forms;
};

TEST_P(Appearance, TextIsReadableOnEveryPaneOfBothForms)
{
    for (const bool sidebar : {false, true}) {
        forms->changeViewMode(sidebar);
        for (int pane = 0; pane < 3; ++pane) {
            forms->showPane(pane);
            QMainWindow *window = forms->currentWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            QCoreApplication::processEvents();
            const QStringList bad = unreadable(window);
            EXPECT_TRUE(bad.isEmpty()) << (sidebar ? "sidebar" : "tabs") << ", pane " << pane
                                       << ": " << bad.join("; ").toStdString();
        }
        forms->currentWindow()->hide();
    }
}

TEST_P(Appearance, TextIsReadableInThePreviewWindow)
{
    ORPreviewWindow preview;
    preview.showContent(ORPreviewLoader::iconContent(config.filePath("big.iso"), "big.iso",
                                                     "This file is too large to be shown."));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const QStringList bad = unreadable(&preview);
    EXPECT_TRUE(bad.isEmpty()) << bad.join("; ").toStdString();
}

// Desktop appearance 1 (dark) or 2 (light), with Qt's light or dark palette.
INSTANTIATE_TEST_SUITE_P(DesktopAndPalette, Appearance,
                         ::testing::Values(std::make_tuple(1u, false), std::make_tuple(2u, true),
                                           std::make_tuple(1u, true), std::make_tuple(2u, false)));

} // namespace
