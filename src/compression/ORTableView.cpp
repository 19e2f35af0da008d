/*
 * Adds a row-click callback and a delete request to the standard table view, which still gets the
 * other keys.
 */
#include "compression/ORTableView.h"

#include <QKeyEvent>
#include <QMouseEvent>

ORTableView::ORTableView(QWidget *parent) : QTableView(parent) {}

void ORTableView::mousePressEvent(QMouseEvent *event)
{
    // Looked up before the base class handles the press, which may scroll the table.
    const int row = rowAt(event->position().toPoint().y());
    QTableView::mousePressEvent(event);
    if (row != -1 && m_eDelegate)
        m_eDelegate->tableViewDidClickedRow(this, row);
}

void ORTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        emit deleteRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
