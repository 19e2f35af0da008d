#include "mainwindow/ORMainTableCellView.h"

#include "ui_ORMainTableCellView.h"

ORMainTableCellView::ORMainTableCellView(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ORMainTableCellView>())
{
    ui->setupUi(this);
    // The list's selection shows through the cell.
    setAttribute(Qt::WA_TranslucentBackground);
}

ORMainTableCellView::~ORMainTableCellView() = default;

void ORMainTableCellView::setFunction(const QIcon &image, const QString &title)
{
    ui->imageIcon->setPixmap(image.pixmap(ui->imageIcon->maximumSize(), devicePixelRatioF()));
    ui->groupNameField->setText(title);
    QFont font = ui->groupNameField->font();
    font.setPointSizeF(font.pointSizeF() * 1.1);
    ui->groupNameField->setFont(font);
}

QLabel *ORMainTableCellView::imageIcon() const
{
    return ui->imageIcon;
}

QLabel *ORMainTableCellView::groupNameField() const
{
    return ui->groupNameField;
}
