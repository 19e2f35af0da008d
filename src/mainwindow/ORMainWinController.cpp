#include "mainwindow/ORMainWinController.h"

#include "browser/ORArchiveContentsViewController.h"
#include "compression/ORPackViewController.h"
#include "mainwindow/ORMainTableCellView.h"
#include "platform/ORAppearance.h"
#include "shared/ORBaseViewCter.h"
#include "shared/ORColorView.h"
#include "ui_ORMainWinController.h"
#include "winmail/ORWinmailViewController.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

ORMainWinController::ORMainWinController(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::ORMainWinController>())
{
    setObjectName(QStringLiteral("mainWinController"));
    setWindowTitle(QStringLiteral("Tarnvale"));
    auto *central = new QWidget(this);
    ui->setupUi(central);
    setCentralWidget(central);
    // No fixed least size: the pane shown sets it, so that no button or text is cut off
    // in a language with longer words.
    resize(central->size());

    unarchive = new ORArchiveContentsViewController;
    unarchive->initNib(QStringLiteral("ORArchiveContentsViewController"), this);
    archive = new ORPackViewController;
    archive->initNib(QStringLiteral("ORPackViewController"), this);
    winmail = new ORWinmailViewController;
    winmail->initNib(QStringLiteral("ORWinmailViewController"), this);
    for (ORBaseViewCter *pane : panes()) {
        // Owned by the container, shown one at a time.
        pane->setParent(ui->baseView);
        pane->hide();
        addFunction(pane);
    }
    // The sidebar is as wide as its widest title needs, and never narrower than drawn.
    int widest = ui->gTableView->minimumWidth();
    for (int row = 0; row < ui->gTableView->count(); ++row) {
        if (QWidget *cell = ui->gTableView->itemWidget(ui->gTableView->item(row)))
            widest = std::max(widest, cell->sizeHint().width() + 2 * ui->gTableView->frameWidth());
    }
    ui->gTableView->setFixedWidth(widest);
    // The selected row is always the pane shown, whether chosen by click or keyboard.
    connect(ui->gTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        recolourCells();
        next(row >= 0 && row < 3 ? row : 0);
    });

    connect(ORAppearance::instance(), &ORAppearance::changed, this,
            &ORMainWinController::reflashDarkMode);
    reflashDarkMode();
    selectPane(0);
}

ORMainWinController::~ORMainWinController() = default;

void ORMainWinController::addFunction(ORBaseViewCter *pane)
{
    auto *item = new QListWidgetItem(ui->gTableView);
    // The cell draws the title; the item keeps it for accessibility and keyboard search.
    item->setData(Qt::AccessibleTextRole, pane->toolbarItemLabel());
    item->setSizeHint(QSize(0, 48));
    auto *cell = new ORMainTableCellView;
    cell->setObjectName(pane->identifier() + QStringLiteral("Cell"));
    cell->setFunction(pane->toolbarItemImage(), pane->toolbarItemLabel());
    ui->gTableView->setItemWidget(item, cell);
}

QList<ORBaseViewCter *> ORMainWinController::panes() const
{
    return {unarchive, archive, winmail};
}

void ORMainWinController::next(qint64 index)
{
    const QList<ORBaseViewCter *> all = panes();
    if (index < 0 || index >= all.size() || !all.at(index))
        return;
    or_AddSubView(all.at(index));
}

void ORMainWinController::or_AddSubView(ORBaseViewCter *pane)
{
    if (pane == tempViewCter)
        return;
    auto *layout = static_cast<QVBoxLayout *>(ui->baseView->layout());
    if (tempViewCter) {
        layout->removeWidget(tempViewCter);
        tempViewCter->hide();
    }
    tempViewCter = pane;
    layout->addWidget(pane);
    pane->show();
}

void ORMainWinController::selectPane(int index)
{
    if (index < 0 || index >= 3)
        return;
    ui->gTableView->setCurrentRow(index);
    next(index);
}

void ORMainWinController::showWindow()
{
    show();
    raise();
    activateWindow();
}

void ORMainWinController::reflashDarkMode()
{
    const bool dark = ORAppearance::instance()->isDark();
    const QColor background = ORAppearance::instance()->windowColor();
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    setPalette(palette);
    setAutoFillBackground(true);

    // The list is part of the window's background; its selection keeps the highlight.
    QPalette listPalette = ui->gTableView->palette();
    listPalette.setColor(QPalette::Base, dark ? background.lighter(115) : QColor(243, 243, 243));
    listPalette.setColor(QPalette::Text, text);
    ui->gTableView->setPalette(listPalette);
    // The menu bar lies on the window's colour; its titles are drawn in the button text
    // colour.
    if (QWidget *bar = menuWidget()) {
        QPalette barPalette = bar->palette();
        barPalette.setColor(QPalette::Window, background);
        barPalette.setColor(QPalette::ButtonText, text);
        barPalette.setColor(QPalette::WindowText, text);
        bar->setPalette(barPalette);
    }
    recolourCells();
}

void ORMainWinController::recolourCells()
{
    const QColor text = ORAppearance::instance()->isDark() ? QColor(Qt::white) : QColor(Qt::black);
    const QColor selected = ui->gTableView->palette().color(QPalette::HighlightedText);
    for (int row = 0; row < ui->gTableView->count(); ++row) {
        if (QWidget *cell = ui->gTableView->itemWidget(ui->gTableView->item(row))) {
            QPalette cellPalette = cell->palette();
            cellPalette.setColor(QPalette::WindowText,
                                 row == ui->gTableView->currentRow() ? selected : text);
            cell->setPalette(cellPalette);
        }
    }
}

void ORMainWinController::showEvent(QShowEvent *event)
{
    // The menu bar may have come after the last colouring.
    reflashDarkMode();
    QMainWindow::showEvent(event);
}

QListWidget *ORMainWinController::functionList() const
{
    return ui->gTableView;
}

ORColorView *ORMainWinController::baseView() const
{
    return ui->baseView;
}

void ORMainWinController::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    emit closed();
}
