#pragma once

#include <QIcon>
#include <QWidget>
#include <memory>

class QLabel;
namespace Ui {
class ORMainTableCellView;
}

// A row of the sidebar window's function list: the function's image and title.
class ORMainTableCellView : public QWidget
{
    Q_OBJECT
public:
    explicit ORMainTableCellView(QWidget *parent = nullptr);
    ~ORMainTableCellView() override;

    void setFunction(const QIcon &image, const QString &title);
    QLabel *imageIcon() const;
    QLabel *groupNameField() const;

private:
    std::unique_ptr<Ui::ORMainTableCellView> ui;
};
