#pragma once

#include <QLabel>
#include <QStringList>

class DDDatDropDelegate;

// A drop target of the winmail pane: the plain view (the drop area). It takes exactly one file with
// a winmail extension (compared in any case) and hands its path to the pane's getFilePath().
// A label, so that the picture inside the drop area can be one too.
class DDDatDropView : public QLabel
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
    // Hands the dropped file's path on.
    virtual void deliver(const QString &path);

private:
    DDDatDropDelegate *m_delegate = nullptr;
    QStringList m_formats;
};
