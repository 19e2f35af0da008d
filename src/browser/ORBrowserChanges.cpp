#include "browser/ORBrowserChanges.h"

#include "archive/core/ORFormatTable.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/writers/ORArchiveEdit.h"
#include "archive/writers/ORArchiveEditor.h"
#include "archive/writers/ORWriterProgress.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORBrowserListing.h"
#include "browser/ORStagedEditWatch.h"
#include "browser/ORUnarchiveWrapper.h"
#include "shared/CustomePanel.h"
#include "shared/ORAlert.h"
#include "shared/ORProgressOverlay.h"
#include "ui_ORArchiveContentsViewController.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

QString joinedName(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// Names of the items, one a line, at most a few.
QString nameList(const QStringList &names)
{
    constexpr int shown = 8;
    QStringList lines;
    for (qsizetype i = 0; i < names.size() && i < shown; ++i)
        lines << QStringLiteral("• ") + names.at(i);
    if (names.size() > shown)
        lines << QCoreApplication::translate("ORArchiveContentsViewController", "… and %n more",
                                             nullptr, int(names.size() - shown));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ORBrowserChanges::ORBrowserChanges(ORArchiveContentsViewController &pane) : p(pane)
{
    p.ui->ddOutlineView->acceptsFiles = [this] {
        return p.m_state == ORArchiveContentsViewController::Listed && changeBlocker().isEmpty();
    };
    QObject::connect(p.ui->ddOutlineView, &ORArchiveOutlineView::filesDropped, &p,
                     &ORArchiveContentsViewController::addFiles);
    QObject::connect(p.ui->ddOutlineView, &ORArchiveOutlineView::deleteRequested, &p,
                     &ORArchiveContentsViewController::toggleDelete);
    QObject::connect(p.ui->ddOutlineView, &ORArchiveOutlineView::renameRequested, &p,
                     &ORArchiveContentsViewController::toggleRename);
    QObject::connect(p.ui->btnAdd, &QPushButton::clicked, &p,
                     &ORArchiveContentsViewController::toggleAddItems);
    QObject::connect(p.ui->btnNewFolder, &QPushButton::clicked, &p,
                     &ORArchiveContentsViewController::toggleNewFolder);
    QObject::connect(p.ui->btnRename, &QPushButton::clicked, &p,
                     &ORArchiveContentsViewController::toggleRename);
    QObject::connect(p.ui->btnDelete, &QPushButton::clicked, &p,
                     &ORArchiveContentsViewController::toggleDelete);
    p.changeTimer = new QTimer(&p);
    p.changeTimer->setInterval(100);
    QObject::connect(p.changeTimer, &QTimer::timeout, &p, [this] { showProgressOfChange(); });
}

QString ORBrowserChanges::changeBlocker() const
{
    if (!p.wrapper)
        return tr("No archive is shown.");
    const QFileInfo archive(p.wrapper->archivePath());
    const QString why = ORFormatTable::whyUnchangeable(archive.fileName());
    if (!why.isEmpty())
        return why;
    if (!QFileInfo(archive.canonicalPath()).isWritable())
        return tr("The folder that holds the archive cannot be written, so the archive cannot "
                  "be changed.");
    if (!archive.isWritable())
        return tr("The archive is read-only, so it cannot be changed.");
    return {};
}

void ORBrowserChanges::updateChangeButtons(bool listed)
{
    const QString blocker = listed ? changeBlocker() : QString();
    const bool changeable = listed && blocker.isEmpty();
    QList<const ORTreeNode *> nodes = listed ? p.selectedNodes() : QList<const ORTreeNode *>();
    const ORTreeNode *root = p.model->root();
    const bool rootSelected = nodes.contains(root);
    nodes.removeAll(root);
    // The top row is the archive itself, or the one folder that holds everything.
    const bool renamable = nodes.size() == 1 || (nodes.isEmpty() && rootSelected && root &&
                                                 !root->item->relativePath().isEmpty());
    p.ui->btnAdd->setEnabled(changeable);
    p.ui->btnNewFolder->setEnabled(changeable);
    p.ui->btnRename->setEnabled(changeable && renamable);
    p.ui->btnDelete->setEnabled(changeable && !nodes.isEmpty());
    const QStringList tips = {tr("Add files and folders to the archive (into the selected folder)"),
                              tr("Make a new folder in the archive"),
                              tr("Rename the selected item (F2)"),
                              tr("Delete the selected items from the archive (Delete)")};
    const QList<QPushButton *> buttons = {p.ui->btnAdd, p.ui->btnNewFolder, p.ui->btnRename,
                                          p.ui->btnDelete};
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setToolTip(blocker.isEmpty() ? tips[i] : blocker);
}

QString ORBrowserChanges::folderOf(const ORTreeNode *node) const
{
    if (!node)
        node = p.model->root();
    if (node && !node->item->isFolder)
        node = node->parent;
    return node ? QString::fromUtf8(node->item->relativePath()) : QString();
}

const ORTreeNode *ORBrowserChanges::childNamed(const ORTreeNode *node, const QString &name) const
{
    if (!node)
        return nullptr;
    for (const ORTreeNode *child : node->children) {
        if (child->item->displayName() == name)
            return child;
    }
    return nullptr;
}

void ORBrowserChanges::askForName(const QString &title, const QString &label, const QString &name,
                                  const std::function<QString(const QString &)> &problem,
                                  const std::function<void(const QString &)> &accepted)
{
    auto *dialog = new QInputDialog(p.window());
    dialog->setObjectName(QStringLiteral("nameDialog"));
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setTextValue(name);
    dialog->setOkButtonText(tr("OK"));
    dialog->setCancelButtonText(tr("Cancel"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ORArchiveContentsViewController> self(&p);
    QObject::connect(dialog, &QInputDialog::textValueSelected, &p,
                     [self, problem, accepted, this](const QString &text) {
                         if (!self)
                             return;
                         const QString trouble = problem(text.trimmed());
                         if (!trouble.isEmpty()) {
                             ORAlert::beginSheet(p.window(), trouble);
                             return;
                         }
                         accepted(text.trimmed());
                     });
    dialog->open();
    // The name without its extension is selected, ready to be typed over.
    if (auto *field = dialog->findChild<QLineEdit *>()) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        field->setSelection(0, int(dot > 0 ? dot : name.size()));
    }
}

void ORBrowserChanges::toggleAddItems()
{
    if (p.m_state != ORArchiveContentsViewController::Listed || !changeBlocker().isEmpty())
        return;
    QFileDialog *panel = CustomePanel::openPanelWithTitleMessage(
        tr("Select files and folders to add to the archive"), tr("Add"), true, true, true, false,
        QDir::homePath(), {}, p.window());
    panel->setObjectName(QStringLiteral("addItemsPanel"));
    QPointer<ORArchiveContentsViewController> self(&p);
    QObject::connect(panel, &QFileDialog::finished, &p, [self, panel](int result) {
        const QStringList chosen = panel->selectedFiles();
        panel->deleteLater();
        // Into the folder selected then.
        if (self && result == QDialog::Accepted && !chosen.isEmpty())
            self->m_changes->addFiles(chosen, QModelIndex());
    });
    panel->open();
}

void ORBrowserChanges::addFiles(const QStringList &paths, const QModelIndex &at)
{
    if (p.m_state != ORArchiveContentsViewController::Listed || paths.isEmpty())
        return;
    if (const QString blocker = changeBlocker(); !blocker.isEmpty()) {
        ORAlert::beginSheet(p.window(), blocker);
        return;
    }
    const ORTreeNode *node = at.isValid() ? p.nodeAt(at) : nullptr;
    if (!at.isValid()) {
        // From the Add panel: the selected folder, a selected file's folder, else the top.
        const QList<const ORTreeNode *> nodes = p.selectedNodes();
        node = nodes.size() == 1 ? nodes.constFirst() : p.model->root();
    }
    if (node && !node->item->isFolder)
        node = node->parent;
    if (!node)
        node = p.model->root();
    const QString folder = folderOf(node);
    const QString archive = QFileInfo(p.wrapper->archivePath()).canonicalFilePath();
    QStringList taken, clashes;
    for (const QString &path : paths) {
        const QFileInfo item(path);
        const QString canonical = item.canonicalFilePath();
        if (canonical == archive ||
            (item.isDir() && archive.startsWith(canonical + QLatin1Char('/')))) {
            ORAlert::beginSheet(p.window(),
                                tr("“%1” holds the archive itself and cannot be added to it.")
                                    .arg(item.fileName()));
            return;
        }
        if (const ORTreeNode *there = childNamed(node, item.fileName())) {
            // A file and a folder of one name cannot be told apart in an archive.
            if (there->item->isFolder != item.isDir()) {
                ORAlert::beginSheet(p.window(), tr("“%1” cannot be added: an item of that name "
                                                   "and another kind is already there.")
                                                    .arg(item.fileName()));
                return;
            }
            clashes << item.fileName();
        }
        taken << item.fileName();
    }
    const QString where = folder.isEmpty() ? QFileInfo(p.wrapper->archivePath()).fileName()
                                           : QFileInfo(folder).fileName();
    const QString done = tr("Added %n item(s) to “%1”.", nullptr, int(paths.size())).arg(where);
    const ORArchiveEdit edit = ORArchiveEdit::add(paths, folder);
    const QString reveal = joinedName(folder, taken.constFirst());
    if (clashes.isEmpty()) {
        applyChange(edit, done, reveal);
        return;
    }
    QPointer<ORArchiveContentsViewController> self(&p);
    QMessageBox *box = ORAlert::beginSheet(
        p.window(),
        tr("These items are already in “%1”; what is added takes their place:\n%2")
            .arg(where, nameList(clashes)),
        {tr("Replace"), tr("Cancel")}, [self, edit, done, reveal](int answer) {
            if (self && answer == ORAlert::FirstButtonReturn)
                self->m_changes->applyChange(edit, done, reveal);
        });
    box->setObjectName(QStringLiteral("replaceConfirmation"));
}

void ORBrowserChanges::toggleNewFolder()
{
    if (p.m_state != ORArchiveContentsViewController::Listed || !changeBlocker().isEmpty())
        return;
    const QList<const ORTreeNode *> nodes = p.selectedNodes();
    const ORTreeNode *node = nodes.size() == 1 ? nodes.constFirst() : p.model->root();
    if (node && !node->item->isFolder)
        node = node->parent;
    const QString folder = folderOf(node);
    QString name = tr("New Folder");
    for (int n = 2; childNamed(node, name); ++n)
        name = tr("New Folder %1").arg(n);
    QPointer<ORArchiveContentsViewController> self(&p);
    askForName(
        tr("New Folder"), tr("Name of the new folder:"), name,
        [self, node](const QString &text) {
            if (!self)
                return QString();
            if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..") ||
                text.contains(QLatin1Char('/')))
                return tr("A folder's name cannot be empty, “.” or “..”, or hold “/”.");
            if (self->m_changes->childNamed(node, text))
                return tr("An item named “%1” is already there.").arg(text);
            return QString();
        },
        [self, folder](const QString &text) {
            if (self)
                self->m_changes->applyChange(ORArchiveEdit::makeFolder(joinedName(folder, text)),
                                             tr("Made the folder “%1”.").arg(text),
                                             joinedName(folder, text));
        });
}

void ORBrowserChanges::toggleRename()
{
    if (p.m_state != ORArchiveContentsViewController::Listed || !changeBlocker().isEmpty())
        return;
    QList<const ORTreeNode *> nodes = p.selectedNodes();
    const ORTreeNode *root = p.model->root();
    if (nodes.size() > 1)
        nodes.removeAll(root);
    if (nodes.size() != 1)
        return;
    const ORTreeNode *node = nodes.constFirst();
    const QString entry = QString::fromUtf8(node->item->relativePath());
    if (entry.isEmpty())
        return;
    const QString folder = entry.contains(QLatin1Char('/'))
                               ? entry.left(entry.lastIndexOf(QLatin1Char('/')))
                               : QString();
    const QString oldName = node->item->displayName();
    const ORTreeNode *parent = node->parent;
    QPointer<ORArchiveContentsViewController> self(&p);
    askForName(
        tr("Rename"), tr("New name of “%1”:").arg(oldName), oldName,
        [self, parent, node, oldName](const QString &text) {
            if (!self)
                return QString();
            if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..") ||
                text.contains(QLatin1Char('/')))
                return tr("A name cannot be empty, “.” or “..”, or hold “/”.");
            const ORTreeNode *there = self->m_changes->childNamed(parent, text);
            if (text != oldName && there && there != node)
                return tr("An item named “%1” is already there.").arg(text);
            return QString();
        },
        [self, entry, folder, oldName](const QString &text) {
            if (!self || text == oldName)
                return;
            self->m_changes->applyChange(ORArchiveEdit::rename(entry, joinedName(folder, text)),
                                         tr("Renamed “%1” to “%2”.").arg(oldName, text),
                                         joinedName(folder, text));
        });
}

void ORBrowserChanges::toggleDelete()
{
    if (p.m_state != ORArchiveContentsViewController::Listed || !changeBlocker().isEmpty())
        return;
    QList<const ORTreeNode *> nodes = p.selectedNodes();
    nodes.removeAll(p.model->root());
    if (nodes.isEmpty())
        return;
    QStringList entries, names;
    for (const ORTreeNode *node : std::as_const(nodes)) {
        entries << QString::fromUtf8(node->item->relativePath());
        names << node->item->displayName() +
                     (node->item->isFolder ? tr(" (folder, with all it holds)") : QString());
    }
    const ORArchiveEdit edit = ORArchiveEdit::remove(entries);
    if (edit.namesAfter(p.wrapper->archiveIndexContents(), {}).isEmpty()) {
        ORAlert::beginSheet(p.window(), tr("Deleting these items would leave the archive empty; "
                                           "to remove everything, delete the archive file."));
        return;
    }
    const QString archive = QFileInfo(p.wrapper->archivePath()).fileName();
    const QString text =
        nodes.size() == 1
            ? tr("Delete “%1” from “%2”? This cannot be undone.").arg(names.constFirst(), archive)
            : tr("Delete these %n items from “%1”? This cannot be undone.\n%2", nullptr,
                 int(nodes.size()))
                  .arg(archive, nameList(names));
    const QString done = tr("Deleted %n item(s).", nullptr, int(nodes.size()));
    QPointer<ORArchiveContentsViewController> self(&p);
    QMessageBox *box = ORAlert::beginSheet(
        p.window(), text, {tr("Delete"), tr("Cancel")}, [self, edit, done](int answer) {
            if (self && answer == ORAlert::FirstButtonReturn)
                self->m_changes->applyChange(edit, done, QString());
        });
    box->setObjectName(QStringLiteral("deleteConfirmation"));
}

void ORBrowserChanges::applyChange(const ORArchiveEdit &edit, const QString &done,
                                   const QString &reveal)
{
    if (p.m_state != ORArchiveContentsViewController::Listed || !p.wrapper)
        return;
    if (const QString blocker = changeBlocker(); !blocker.isEmpty()) {
        ORAlert::beginSheet(p.window(), blocker);
        return;
    }
    ORArchiveHandle *handle = p.wrapper->archive();
    const bool namesEncrypted = handle && handle->namesAreEncrypted();
    if ((p.wrapper->crypted() || namesEncrypted) && p.wrapper->password().isEmpty()) {
        // What is added must be encrypted with the archive's own password.
        p.pendingChange = ORArchiveContentsViewController::PendingChange{edit, done, reveal};
        p.setState(ORArchiveContentsViewController::AskingPassword);
        p.ui->passwordMessage->setText(tr("The archive's password is needed to change it:"));
        p.ui->passwordField->clear();
        p.ui->passwordField->setFocus(Qt::OtherFocusReason);
        return;
    }

    ORArchiveEditor::Archive target;
    target.path = p.wrapper->archivePath();
    target.kind = ORFormatTable::changeKind(QFileInfo(target.path).fileName());
    target.password = p.wrapper->password();
    target.encryptedNames = namesEncrypted;
    target.nameEncoding = p.wrapper->nameEncoding();
    target.names = p.wrapper->archiveIndexContents();
    p.editor = std::make_shared<ORArchiveEditor>(target);
    p.changeProgress = std::make_shared<ORWriterProgress>();
    auto result = std::make_shared<ORWriteResult>();
    ORProgressOverlay *cover = p.newOverlay(tr("Writing the changed archive…"));
    QObject::connect(cover, &ORProgressOverlay::cancelRequested, &p,
                     [progress = p.changeProgress] { progress->cancel(); });
    p.setState(ORArchiveContentsViewController::Busy);
    p.changeTimer->start();
    showProgressOfChange();
    const QString password = target.password;
    const QString archiveName = QFileInfo(target.path).fileName();
    cover->run([job = p.editor, progress = p.changeProgress, edit,
                result](ORProgressOverlay::Progress &) { *result = job->apply(edit, *progress); },
               [this, result, password, done, reveal, archiveName](bool) {
                   p.changeTimer->stop();
                   p.editor.reset();
                   p.changeProgress.reset();
                   if (result->ok()) {
                       // ORArchiveContentsViewController::Listed anew, with the same password and
                       // encoding, showing what changed.
                       p.relistPassword = password.isEmpty() ? QStringLiteral("") : password;
                       p.revealAfterListing = reveal;
                       p.noteAfterListing = done;
                       emit p.changeFinished(true, done);
                       p.m_listing->relistArchive();
                       return;
                   }
                   p.setState(ORArchiveContentsViewController::Listed);
                   if (result->status == ORWriteResult::Cancelled) {
                       const QString text =
                           tr("The change was cancelled; “%1” is as it was.").arg(archiveName);
                       p.setNote(text);
                       emit p.changeFinished(false, text);
                       return;
                   }
                   const QString text =
                       result->archiveFailed || result->item.isEmpty()
                           ? tr("“%1” was not changed: %2").arg(archiveName, result->cause)
                           : tr("“%1” was not changed: “%2” could not be read: %3")
                                 .arg(archiveName, QFileInfo(result->item).fileName(),
                                      result->cause);
                   p.setNote(tr("“%1” was not changed.").arg(archiveName));
                   ORAlert::beginSheet(p.window(), text);
                   emit p.changeFinished(false, text);
               });
}

void ORBrowserChanges::showProgressOfChange()
{
    if (!p.overlay || !p.changeProgress || !p.editor)
        return;
    switch (p.editor->phase()) {
    case ORArchiveEditor::Writing:
        p.overlay->setLabel(tr("Writing the changed archive…"));
        break;
    case ORArchiveEditor::Checking:
        p.overlay->setLabel(tr("Checking the changed archive…"));
        break;
    case ORArchiveEditor::Replacing:
        p.overlay->setLabel(tr("Replacing the archive…"));
        break;
    }
    const qint64 total = p.changeProgress->total();
    p.overlay->setProgress(qMin(p.changeProgress->done(), total), total, QString());
}

void ORBrowserChanges::tryChangePassword(const QString &password)
{
    const quint64 run = ++p.generation;
    auto accepted = std::make_shared<bool>(false);
    std::shared_ptr<ORUnarchiveWrapper> lister = p.wrapper;
    ORProgressOverlay *cover = p.newOverlay(tr("Checking the password…"));
    p.setState(ORArchiveContentsViewController::Busy);
    cover->run(
        [lister, accepted, password](ORProgressOverlay::Progress &) {
            lister->setPassword(password);
            *accepted = lister->checkPassword(lister->passwordTestItem());
        },
        [this, run, accepted](bool cancelled) {
            if (run != p.generation || !p.pendingChange)
                return;
            if (cancelled || !*accepted) {
                if (!cancelled)
                    p.wrapper->setPassword(QString());
                p.setState(ORArchiveContentsViewController::AskingPassword);
                p.ui->passwordMessage->setText(
                    cancelled ? tr("The archive's password is needed to change it:")
                              : tr("Wrong password, try again"));
                p.ui->passwordField->setFocus(Qt::OtherFocusReason);
                return;
            }
            const ORArchiveContentsViewController::PendingChange change =
                *std::exchange(p.pendingChange, std::nullopt);
            p.setState(ORArchiveContentsViewController::Listed);
            applyChange(change.edit, change.done, change.reveal);
        });
}

void ORBrowserChanges::revealEntry(const QString &name)
{
    const ORTreeNode *root = p.model->root();
    if (!root)
        return;
    for (const ORTreeNode *node : ORArchiveTree::subtree(root)) {
        if (QString::fromUtf8(node->item->relativePath()) != name)
            continue;
        std::vector<const ORTreeNode *> chain;
        for (const ORTreeNode *up = node; up; up = up->parent)
            chain.push_back(up);
        QModelIndex at;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            at = p.model->index(it == chain.rbegin() ? 0 : (*it)->row, 0, at);
        const QModelIndex view = p.proxy->mapFromSource(at);
        p.ui->ddOutlineView->scrollTo(view);
        p.ui->ddOutlineView->selectionModel()->setCurrentIndex(
            view, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
}
