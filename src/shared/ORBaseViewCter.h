#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>

class ORBasedViewCterDelegate;

// The base of the main window's panes: the link back to the window that made the pane,
// and the pane's identity as a tab (identifier, label, image).
class ORBaseViewCter : public QWidget
{
    Q_OBJECT
public:
    explicit ORBaseViewCter(QWidget *parent = nullptr);

    // The base version ignores both arguments (a pane made this way keeps no delegate);
    // panes that load a layout and keep their maker override it.
    virtual void initNib(const QString &layoutName, ORBasedViewCterDelegate *delegate);
    // Does nothing here; a pane may use it.
    virtual void or_Status(qint64 value);

    ORBasedViewCterDelegate *delegate() const { return m_delegate; }
    void setDelegate(ORBasedViewCterDelegate *delegate) { m_delegate = delegate; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // The pane as a tab of the tabbed window.
    virtual QString identifier() const { return objectName(); }
    virtual QIcon toolbarItemImage() const { return QIcon(); }
    virtual QString toolbarItemLabel() const { return QString(); }

    // Hands a file to the desktop's application for its type. Returns what happened in a
    // sentence, and false when the desktop has no application for the type.
    static bool openWithApplication(const QString &path, QString *said);

private:
    ORBasedViewCterDelegate *m_delegate = nullptr;
    QColor m_color;
};
