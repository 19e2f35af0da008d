#pragma once

#include <QPointer>
#include <QTableView>

class ORTableView;

// Told about single clicks on a table's rows.
class ExtendedTableViewDelegate
{
public:
    virtual ~ExtendedTableViewDelegate() = default;
    virtual void tableViewDidClickedRow(ORTableView *table, qint64 row) = 0;
};

// A table that reports clicks on rows (not below the last one) once the standard
// handling of the click is done, and asks for the selected rows to go on Delete.
class ORTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ORTableView(QWidget *parent = nullptr);

    ExtendedTableViewDelegate *eDelegate() const { return m_eDelegate; }
    void setEDelegate(ExtendedTableViewDelegate *delegate) { m_eDelegate = delegate; }

signals:
    void deleteRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ExtendedTableViewDelegate *m_eDelegate = nullptr;
};
