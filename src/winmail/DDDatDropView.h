#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class DDDatDropDelegate;

// A drop target of the winmail pane: the plain view (the drop area). It takes exactly one file with
// a winmail extension (compared in any case) and hands its path to the pane's getFilePath().
class DDDatDropView : public QWidget
{
    Q_OBJECT
public:
    explicit DDDatDropView(QWidget *parent = nullptr);

    DDDatDropDelegate *delegate() const { return m_delegate; }
    void setDelegate(DDDatDropDelegate *delegate) { m_delegate = delegate; }
    // The accepted extensions without dot; "dat" and "eml" unless replaced.
    QStringList fileFormatArray() const { return m_formats; }
    void setFileFormatArray(const QStringList &formats) { m_formats = formats; }

    void showAlert();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    DDDatDropDelegate *m_delegate = nullptr;
    QStringList m_formats;
};
