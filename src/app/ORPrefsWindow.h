#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QFileDialog;
namespace Ui {
class ORPrefsWindow;
}

// The preferences window: every user setting, each control writing its setting the
// moment it changes (there is no Apply). Shows the stored values whenever it is shown.
class ORPrefsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ORPrefsWindow(QWidget *parent = nullptr);
    ~ORPrefsWindow() override;

    // Shows the stored settings in the controls.
    void loadSettings();
    // The folder chooser of the destination folder while it is open.
    QFileDialog *folderPanel() const { return panel; }

signals:
    // The window form was switched: true for the sidebar window, false for tabs.
    void viewModeChanged(bool sidebar);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseFolder();

    std::unique_ptr<Ui::ORPrefsWindow> ui;
    QPointer<QFileDialog> panel;
    bool loading = false;
};
