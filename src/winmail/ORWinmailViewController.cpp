#include "winmail/ORWinmailViewController.h"

#include "archive/core/ORArchiveFiles.h"
#include "platform/ORDesktop.h"
#include "shared/CustomePanel.h"
#include "shared/ORAlert.h"
#include "shared/ORPreviewButtonDelegate.h"
#include "shared/ORPreviewLoader.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORProgressOverlay.h"
#include "shared/ORUtilities.h"
#include "ui_ORWinmailViewController.h"
#include "winmail/ORMailBodyText.h"
#include "winmail/ORWinmailNode.h"
#include "winmail/ORWinmailOutputFolder.h"
#include "winmail/ORWinmailTreeModel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Copies a file or a folder with its contents to target, which must not exist. 0, or the
// error number of the first item that failed.
int copyItem(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    if (info.isDir() && !info.isSymLink()) {
        if (::mkdir(QFile::encodeName(target).constData(), 0777) != 0)
            return errno;
        const QStringList names = QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                         QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            if (const int error =
                    copyItem(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name))
                return error;
        }
        return 0;
    }
    if (!ORArchiveFiles::copyFile(source, target))
        return errno ? errno : EIO;
    return 0;
}

} // namespace

struct ORWinmailViewController::Outcome
{
    DDWinmailParser::Result result = DDWinmailParser::Failed;
    DDWinmailParser::Damage damage;
    std::unique_ptr<ORWinmailNode> tree;
    DDWinmailParser::Message message;
    QString folder;
};

ORWinmailViewController::ORWinmailViewController(QWidget *parent)
    : ORBaseViewCter(parent), ui(std::make_unique<Ui::ORWinmailViewController>()),
      treeModel(new ORWinmailTreeModel(this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("Winmail"));
    // Decoded mail of earlier runs does not pile up in temporary space.
    ORWinmailOutputFolder::removeEarlierFoldersOnce();

    ui->dropView->setDelegate(this);
    ui->dropImageView->setDelegate(this);
    ui->dropImageView->setPixmap(toolbarItemImage().pixmap(QSize(128, 128)));
    QFont subjectFont = ui->subjectLabel->font();
    subjectFont.setBold(true);
    subjectFont.setPointSizeF(subjectFont.pointSizeF() * 1.25);
    ui->subjectLabel->setFont(subjectFont);
    // The header keeps the height of its lines; the list and the text take the rest.
    for (QLabel *label : {ui->subjectLabel, ui->senderLabel, ui->dateLabel})
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ui->contentView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QTreeView *tree = ui->ddOutlineView;
    tree->setModel(treeModel);
    tree->setItemDelegateForColumn(
        ORWinmailTreeModel::PreviewColumn,
        new ORPreviewButtonDelegate(
            tree,
            [](const QModelIndex &index) {
                return !index.data(ORWinmailTreeModel::FolderRole).toBool();
            },
            [this](const QModelIndex &index) {
                ui->ddOutlineView->setCurrentIndex(index.siblingAtColumn(0));
                previewItem(index);
            }));
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(ORWinmailTreeModel::NameColumn, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(ORWinmailTreeModel::SizeColumn,
                                         QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(ORWinmailTreeModel::PreviewColumn, QHeaderView::Fixed);
    tree->header()->resizeSection(ORWinmailTreeModel::PreviewColumn, 32);
    tree->installEventFilter(this);
    ui->contentView->setStretchFactor(0, 3);
    ui->contentView->setStretchFactor(1, 2);

    connect(tree, &QTreeView::doubleClicked, this, &ORWinmailViewController::openItem);
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ORWinmailViewController::updateButtons);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ORWinmailViewController::updateButtons);
    connect(ui->btnQuick, &QPushButton::clicked, this,
            &ORWinmailViewController::togglePreviewPanel);
    connect(ui->btnExtract, &QPushButton::clicked, this, &ORWinmailViewController::toggleSave);
    connect(ui->btnSaveAll, &QPushButton::clicked, this, &ORWinmailViewController::toggleSaveAll);
    connect(ui->btnClear, &QPushButton::clicked, this, &ORWinmailViewController::toggleClearAll);
    connect(ui->btnView, &QPushButton::toggled, this,
            [this](bool shown) { setViewHidden(!shown); });

    hud = new ORProgressOverlay(this);
    hud->setCancellable(false);
    setViewHidden(true);
    setBtnEnable(false);
    reloadDData();
}

ORWinmailViewController::~ORWinmailViewController()
{
    if (hud && hud->isRunning())
        hud->waitForFinished();
}

QIcon ORWinmailViewController::toolbarItemImage() const
{
    return QIcon(QStringLiteral(":/icons/email.svg"));
}

QTreeView *ORWinmailViewController::outlineView() const
{
    return ui->ddOutlineView;
}

ORWinmailViewController::State ORWinmailViewController::state() const
{
    if (hud && hud->isRunning())
        return Decoding;
    return treeModel->rowCount() > 0 ? Listing : Empty;
}

void ORWinmailViewController::showEvent(QShowEvent *event)
{
    ORBaseViewCter::showEvent(event);
    reloadDData();
}

void ORWinmailViewController::getFilePath(const QString &path)
{
    if (hud->isRunning()) {
        // The overlay covers the pane; a file handed over meanwhile waits its turn.
        pendingPath = path;
        return;
    }
    clearAllFiles();
    if (path.isEmpty())
        return;
    m_srcPath = path;
    m_destPath = ORWinmailOutputFolder::make();
    if (m_destPath.isEmpty()) {
        showAlert(tr("No private folder can be made for the files of \"%1\".")
                      .arg(QFileInfo(path).fileName()));
        emit decodeFinished(false);
        return;
    }
    auto outcome = std::make_shared<Outcome>();
    outcome->folder = m_destPath;
    const QString source = path;
    hud->setLabel(tr("Decoding %1…").arg(QFileInfo(path).fileName()));
    hud->run(
        [outcome, source](ORProgressOverlay::Progress &) {
            outcome->result =
                DDWinmailParser::decodeFile(source, outcome->folder, &outcome->damage);
            if (outcome->result == DDWinmailParser::Decoded) {
                outcome->tree = generateTreeFromPath(outcome->folder);
                markDamaged(outcome->tree.get(), outcome->damage.files);
                outcome->message = DDWinmailParser::readMessage(source);
            }
        },
        [this, outcome](bool) { showOutcome(outcome); });
}

void ORWinmailViewController::showOutcome(const std::shared_ptr<Outcome> &outcome)
{
    if (outcome->folder != m_destPath)
        return; // cleared meanwhile
    const QString file = QFileInfo(m_srcPath).fileName();
    switch (outcome->result) {
    case DDWinmailParser::Decoded:
        m_message = outcome->message;
        treeModel->setRoot(std::move(outcome->tree), QFileInfo(m_srcPath).fileName());
        ui->subjectLabel->setText(m_message.subject.isEmpty() ? tr("(no subject)")
                                                              : m_message.subject);
        if (!m_message.senderName.isEmpty() && !m_message.senderAddress.isEmpty())
            ui->senderLabel->setText(
                tr("From: %1 <%2>").arg(m_message.senderName, m_message.senderAddress));
        else if (!m_message.senderName.isEmpty() || !m_message.senderAddress.isEmpty())
            ui->senderLabel->setText(tr("From: %1")
                                         .arg(m_message.senderName.isEmpty()
                                                  ? m_message.senderAddress
                                                  : m_message.senderName));
        ui->dateLabel->setText(m_message.date.isValid()
                                   ? ORUtilities::stringLongFromDate(m_message.date.toLocalTime())
                                   : QString());
        ui->bodyTextView->setPlainText(ORMailBodyText::bodyTextInFolder(outcome->folder));
        if (outcome->damage.badChecksums > 0)
            showDamage(outcome->damage);
        break;
    case DDWinmailParser::NoWinmailPart:
        showAlert(tr("The mail \"%1\" holds no winmail.dat attachment.").arg(file));
        break;
    case DDWinmailParser::Failed:
        showAlert(tr("DO NOT support the format of \"%1\" or FILE CORRUPTION!").arg(file));
        break;
    }
    reloadDData();
    emit decodeFinished(state() == Listing);
    if (!pendingPath.isEmpty()) {
        const QString next = pendingPath;
        pendingPath.clear();
        getFilePath(next);
    }
}

void ORWinmailViewController::showAlert(const QString &text)
{
    ORAlert::beginSheet(window(), text);
}

void ORWinmailViewController::markDamaged(ORWinmailNode *node, const QStringList &damaged)
{
    if (!node)
        return;
    node->damaged = damaged.contains(node->path);
    for (const auto &child : node->children)
        markDamaged(child.get(), damaged);
}

void ORWinmailViewController::showDamage(const DDWinmailParser::Damage &damage)
{
    const QString file = QFileInfo(m_srcPath).fileName();
    // The names as listed: a damaged file that was left out (empty) is not named.
    QStringList names;
    for (const QString &path : damage.files) {
        if (QFileInfo(path).size() > 0)
            names << QStringLiteral("\u201c%1\u201d").arg(QFileInfo(path).fileName());
    }
    if (names.isEmpty()) {
        showAlert(tr("Parts of \"%1\" failed their checksum; the listed files are not among "
                     "them, but the message's details may be wrong.")
                      .arg(file));
        return;
    }
    showAlert(tr("\"%1\" is damaged: %n of its files failed their checksum and may be "
                 "incomplete: %2. They are marked in the list.",
                 nullptr, int(names.size()))
                  .arg(file, names.join(QStringLiteral(", "))));
}

void ORWinmailViewController::setNote(const QString &note)
{
    // Drawn shortened with an ellipsis when the pane is narrow; the tooltip then holds it all.
    ui->noteLine->setText(note);
}

void ORWinmailViewController::openFile(const QString &path)
{
    QString said;
    const bool opened = openWithApplication(path, &said);
    setNote(said);
    if (!opened)
        showAlert(said);
}

void ORWinmailViewController::reloadDData()
{
    const bool hasFiles = treeModel->rowCount() > 0;
    setDropViewHidden(hasFiles);
    ui->btnView->setVisible(hasFiles);
    setViewHidden(!hasFiles || !ui->btnView->isChecked());
    ui->ddOutlineView->expandToDepth(0);
    updateButtons();
}

void ORWinmailViewController::setBtnEnable(bool enable)
{
    ui->btnClear->setEnabled(enable);
    ui->btnExtract->setEnabled(enable);
    ui->btnSaveAll->setEnabled(enable);
    ui->btnQuick->setEnabled(enable);
}

void ORWinmailViewController::updateButtons()
{
    const bool listing = treeModel->rowCount() > 0;
    setBtnEnable(listing);
    const QModelIndex current = ui->ddOutlineView->currentIndex();
    ui->btnQuick->setEnabled(listing && current.isValid() &&
                             !current.data(ORWinmailTreeModel::FolderRole).toBool());
}

void ORWinmailViewController::setDropViewHidden(bool hidden)
{
    ui->listContentView->setHidden(!hidden);
    ui->dropColorView->setHidden(hidden);
}

void ORWinmailViewController::setViewHidden(bool hidden)
{
    ui->quickLookView->setHidden(hidden);
}

void ORWinmailViewController::clearAllFiles()
{
    treeModel->setRoot(nullptr);
    m_message = DDWinmailParser::Message();
    ui->subjectLabel->clear();
    ui->senderLabel->clear();
    ui->dateLabel->clear();
    ui->bodyTextView->clear();
    m_srcPath.clear();
    m_destPath.clear();
    setNote(QString());
    reloadDData();
    setBtnEnable(false);
}

void ORWinmailViewController::toggleClearAll()
{
    ORAlert::beginSheet(window(), tr("Are you sure to remove all files?"), {tr("Yes"), tr("No")},
                        [this](int answer) {
                            if (answer == ORAlert::FirstButtonReturn)
                                clearAllFiles();
                        });
}

bool ORWinmailViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->ddOutlineView && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space) {
            togglePreviewPanel();
            return true;
        }
    }
    return ORBaseViewCter::eventFilter(watched, event);
}

void ORWinmailViewController::togglePreviewPanel()
{
    previewItem(ui->ddOutlineView->currentIndex());
}

void ORWinmailViewController::previewItem(const QModelIndex &index)
{
    if (!index.isValid() || index.data(ORWinmailTreeModel::FolderRole).toBool())
        return;
    const QString path = index.data(ORWinmailTreeModel::PathRole).toString();
    ORPreviewWindow *window = ORPreviewWindow::shared();
    if (window->isVisible() && lastPreviewPath == path) {
        window->close();
        return;
    }
    lastPreviewPath = path;
    const QString name = QFileInfo(path).fileName();
    auto *watcher = new QFutureWatcher<ORPreviewContent>(this);
    connect(watcher, &QFutureWatcher<ORPreviewContent>::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        ORPreviewWindow::shared()->showContent(
            watcher->result(), [self = QPointer<ORWinmailViewController>(this), path] {
                if (self)
                    self->openFile(path);
            });
    });
    watcher->setFuture(
        QtConcurrent::run([path, name] { return ORPreviewLoader::load(path, name); }));
}

void ORWinmailViewController::openItem(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QModelIndex first = index.siblingAtColumn(0);
    if (first.data(ORWinmailTreeModel::FolderRole).toBool()) {
        ui->ddOutlineView->setExpanded(first, !ui->ddOutlineView->isExpanded(first));
        return;
    }
    openFile(first.data(ORWinmailTreeModel::PathRole).toString());
}

QStringList ORWinmailViewController::selectedPaths() const
{
    QStringList paths;
    const QModelIndexList rows = ui->ddOutlineView->selectionModel()->selectedRows(0);
    for (const QModelIndex &row : rows) {
        // The top row stands for the whole message.
        if (!row.parent().isValid())
            return {};
        // An item inside a selected folder goes with its folder.
        bool inSelectedFolder = false;
        for (QModelIndex up = row.parent(); up.isValid(); up = up.parent()) {
            if (ui->ddOutlineView->selectionModel()->isRowSelected(up.row(), up.parent()))
                inSelectedFolder = true;
        }
        if (!inSelectedFolder)
            paths << row.data(ORWinmailTreeModel::PathRole).toString();
    }
    return paths;
}

QString ORWinmailViewController::messageFolderName() const
{
    QString name =
        m_message.subject.isEmpty() ? QFileInfo(m_srcPath).completeBaseName() : m_message.subject;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name = name.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = tr("Winmail");
    return name.left(200);
}

void ORWinmailViewController::toggleSave()
{
    if (state() != Listing)
        return;
    const QStringList paths = selectedPaths();
    const QString home = QDir::homePath();
    const QString desktop = QStringLiteral("%1/Desktop").arg(home);
    const QString start = QFileInfo(desktop).isDir() ? desktop : home;
    if (paths.size() > 1) {
        QFileDialog *panel =
            CustomePanel::openPanelWithTitleMessage(tr("Please select the destination"), tr("Save"),
                                                    false, false, true, true, start, {}, window());
        connect(panel, &QFileDialog::finished, this, [this, panel, paths](int result) {
            panel->deleteLater();
            if (result != QDialog::Accepted || panel->selectedFiles().isEmpty())
                return;
            const QString folder = panel->selectedFiles().first();
            QList<QPair<QString, QString>> copies;
            for (const QString &path : paths)
                copies.append({path, folder + QLatin1Char('/') + QFileInfo(path).fileName()});
            executeSaveOperation(copies);
        });
        panel->open();
        return;
    }
    // One item, or the whole message as a folder.
    const QString item = paths.isEmpty() ? m_destPath : paths.first();
    const QString name = paths.isEmpty() ? messageFolderName() : QFileInfo(item).fileName();
    QFileDialog *panel = CustomePanel::savePanelWithTitleMessage(
        tr("Please select the destination"), tr("Save"), tr("Winmail"), name, true, false, start,
        {}, window());
    // A taken name is never replaced: the copy takes a free name instead.
    panel->setOption(QFileDialog::DontConfirmOverwrite);
    connect(panel, &QFileDialog::finished, this, [this, panel, item](int result) {
        panel->deleteLater();
        if (result != QDialog::Accepted || panel->selectedFiles().isEmpty())
            return;
        executeSaveOperation({{item, panel->selectedFiles().first()}});
    });
    panel->open();
}

void ORWinmailViewController::toggleSaveAll()
{
    if (state() != Listing)
        return;
    const QString home = QDir::homePath();
    QFileDialog *panel =
        CustomePanel::openPanelWithTitleMessage(tr("Please select the destination"), tr("Save"),
                                                false, false, true, true, home, {}, window());
    connect(panel, &QFileDialog::finished, this, [this, panel](int result) {
        panel->deleteLater();
        if (result != QDialog::Accepted || panel->selectedFiles().isEmpty())
            return;
        const QString folder = panel->selectedFiles().first();
        QList<QPair<QString, QString>> copies;
        for (const auto &child : treeModel->root()->children)
            copies.append({child->path, folder + QLatin1Char('/') + child->name()});
        executeSaveOperation(copies);
    });
    panel->open();
}

void ORWinmailViewController::executeSaveOperation(const QList<QPair<QString, QString>> &copies)
{
    if (copies.isEmpty() || hud->isRunning())
        return;
    auto failures = std::make_shared<QStringList>();
    auto saved = std::make_shared<QStringList>();
    hud->setLabel(tr("Saving…"));
    hud->run(
        [copies, failures, saved](ORProgressOverlay::Progress &) {
            for (const auto &copy : copies) {
                int error = EEXIST;
                QString target;
                // A free name that something took meanwhile is looked for again.
                for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
                    target = ORArchiveFiles::uniquePath(copy.second);
                    error = copyItem(copy.first, target);
                }
                if (error == 0)
                    saved->append(target);
                else
                    failures->append(
                        QStringLiteral("%1: %2").arg(QFileInfo(copy.second).fileName(),
                                                     QString::fromLocal8Bit(std::strerror(error))));
            }
        },
        [this, failures, saved, copies](bool) {
            if (!failures->isEmpty()) {
                setNote(tr("%n item(s) could not be saved.", nullptr, int(failures->size())));
                showAlert(tr("These items could not be saved:\n%1").arg(failures->join('\n')));
            } else if (saved->size() == 1) {
                setNote(tr("Saved as \"%1\".").arg(saved->constFirst()));
            } else {
                setNote(tr("Saved %n item(s) into \"%1\".", nullptr, int(saved->size()))
                            .arg(QFileInfo(copies.constFirst().second).absolutePath()));
            }
            emit saveFinished(*failures);
        });
}
