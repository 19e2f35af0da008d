#include "shared/ORFilesAndFoldersPanel.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

ORFilesAndFoldersPanel::ORFilesAndFoldersPanel(QWidget *parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFiles);
}

void ORFilesAndFoldersPanel::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    // The dialog makes its widgets when first shown. Queued: after Qt's own handler,
    // which renames the button.
    auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name && prompt.isEmpty()) {
        prompt = labelText(QFileDialog::Accept);
        connect(name, &QLineEdit::textChanged, this, &ORFilesAndFoldersPanel::keepPrompt,
                Qt::QueuedConnection);
    }
    keepPrompt();
}

void ORFilesAndFoldersPanel::keepPrompt()
{
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *button = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (button && !prompt.isEmpty() && button->text() != prompt)
        button->setText(prompt);
}

void ORFilesAndFoldersPanel::accept()
{
    const auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QStringList chosen = selectedFiles();
    bool allThere = !chosen.isEmpty();
    for (const QString &path : chosen)
        allThere = allThere && QFileInfo::exists(path);
    if (!allThere || (name && name->text().endsWith(QLatin1Char('/')))) {
        QFileDialog::accept(); // goes to a folder, or refuses what is not there
        return;
    }
    QDialog::accept();
}
