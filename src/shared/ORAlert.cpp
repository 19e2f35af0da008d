#include "shared/ORAlert.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

int answerOf(QMessageBox *box)
{
    // Closing the alert without a button counts as the last button (the cancelling one).
    const QAbstractButton *clicked = box->clickedButton();
    const int index =
        clicked ? clicked->property("orIndex").toInt() : box->property("orButtonCount").toInt() - 1;
    return ORAlert::FirstButtonReturn + index;
}

// Room a window manager takes beside the title: the window's icon and its buttons.
constexpr int titleBarDecorations = 160;
// The narrowest box: a sentence reads in a few lines rather than in a column of words.
constexpr int readableWidth = 380;

// QMessageBox sizes itself to its text alone and cuts a window title that is wider
// ("Infor… nvale"): a spacer as wide as the title needs widens its layout.
void fitToTitle(QMessageBox *box)
{
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        return;
    QString title = box->windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && !title.contains(program))
        title += QStringLiteral(" \u2014 ") + program;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    int width =
        std::max(QFontMetrics(font).horizontalAdvance(title) + titleBarDecorations, readableWidth);
    if (const QScreen *screen = box->screen())
        width = std::min(width, screen->availableGeometry().width() * 4 / 5);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QMessageBox *ORAlert::alert(const QString &text, const QStringList &buttons, QWidget *window)
{
    auto *box = new QMessageBox(window);
    const QString title = QCoreApplication::translate("ORAlert", "Information");
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(text);
    box->setIcon(QMessageBox::Information);
    const QStringList names =
        buttons.isEmpty() ? QStringList{QCoreApplication::translate("ORAlert", "OK")} : buttons;
    for (int i = 0; i < names.size(); ++i) {
        QPushButton *button =
            box->addButton(names.at(i), i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        button->setProperty("orIndex", i);
        if (i == 0)
            box->setDefaultButton(button);
        if (i == names.size() - 1)
            box->setEscapeButton(button);
    }
    box->setProperty("orButtonCount", int(names.size()));
    fitToTitle(box);
    return box;
}

QMessageBox *ORAlert::beginSheet(QWidget *window, const QString &text, const QStringList &buttons,
                                 std::function<void(int)> completion)
{
    QMessageBox *box = alert(text, buttons, window ? window->window() : nullptr);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, completion = std::move(completion)] {
        if (completion)
            completion(answerOf(box));
    });
    box->open();
    return box;
}

int ORAlert::runModal(const QString &text, const QStringList &buttons)
{
    QMessageBox *box = alert(text, buttons);
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    const int answer = answerOf(box);
    delete box;
    return answer;
}
