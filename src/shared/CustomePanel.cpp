#include "shared/CustomePanel.h"

#include "shared/ORFilesAndFoldersPanel.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

QString nameFilter(const QStringList &types)
{
    QStringList patterns;
    patterns.reserve(types.size());
    for (const QString &type : types)
        patterns << QStringLiteral("*.") + type;
    return QCoreApplication::translate("CustomePanel", "Archives") + QStringLiteral(" (") +
           patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QFileDialog *makePanel(const QString &message, const QString &prompt, const QString &directory,
                       const QStringList &types, bool createDirectories, QWidget *window,
                       bool filesAndFolders = false)
{
    auto *panel = filesAndFolders ? new ORFilesAndFoldersPanel(window) : new QFileDialog(window);
    // Qt's own dialog: it can be a sheet of the task window on every desktop, and the
    // answer always comes back through finished().
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    panel->setWindowTitle(message);
    if (!prompt.isEmpty())
        panel->setLabelText(QFileDialog::Accept, prompt);
    if (!directory.isEmpty())
        panel->setDirectory(directory);
    if (!types.isEmpty())
        panel->setNameFilter(nameFilter(types));
    panel->setOption(QFileDialog::ReadOnly, !createDirectories);
    return panel;
}

} // namespace

QFileDialog *CustomePanel::openPanelWithTitleMessage(const QString &message, const QString &prompt,
                                                     bool chooseFiles, bool multipleSelection,
                                                     bool chooseDirectories, bool createDirectories,
                                                     const QString &directory,
                                                     const QStringList &allowedFileTypes,
                                                     QWidget *window)
{
    const bool both = chooseFiles && chooseDirectories;
    QFileDialog *panel =
        makePanel(message, prompt, directory, allowedFileTypes, createDirectories, window, both);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    if (both) {
        // Several files and folders, or one of either.
        panel->setFileMode(multipleSelection ? QFileDialog::ExistingFiles
                                             : QFileDialog::ExistingFile);
    } else if (chooseDirectories && !chooseFiles) {
        panel->setFileMode(QFileDialog::Directory);
        panel->setOption(QFileDialog::ShowDirsOnly);
    } else {
        panel->setFileMode(multipleSelection ? QFileDialog::ExistingFiles
                                             : QFileDialog::ExistingFile);
    }
    return panel;
}

QFileDialog *CustomePanel::savePanelWithTitleMessage(
    const QString &message, const QString &prompt, const QString &title, const QString &name,
    bool createDirectories, bool selectHiddenExtension, const QString &directory,
    const QStringList &allowedFileTypes, QWidget *window)
{
    // Qt's dialog has no option to hide the extension; the name is always shown whole.
    Q_UNUSED(selectHiddenExtension);
    QFileDialog *panel =
        makePanel(message, prompt, directory, allowedFileTypes, createDirectories, window);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    if (!title.isEmpty())
        panel->setWindowTitle(title);
    if (!name.isEmpty())
        panel->selectFile(name);
    return panel;
}
