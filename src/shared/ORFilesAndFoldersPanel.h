#pragma once

#include <QFileDialog>

// An open panel that chooses files and folders alike (Qt's own dialog chooses one or the
// other): a double-click on a folder goes into it, the accept button takes what is
// selected, folders included. A typed path that ends in "/" is gone to, not taken.
class ORFilesAndFoldersPanel : public QFileDialog
{
    Q_OBJECT
public:
    explicit ORFilesAndFoldersPanel(QWidget *parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Qt names the accept button "Open" while a folder is selected; it keeps its prompt.
    void keepPrompt();

    QString prompt; // the accept button's text when first shown
};
