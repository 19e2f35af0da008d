#include "browser/ORArchiveContentsViewController.h"

#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORBrowserArchiveInfo.h"
#include "browser/ORBrowserChanges.h"
#include "browser/ORBrowserExtraction.h"
#include "browser/ORBrowserListing.h"
#include "browser/ORBrowserPreview.h"
#include "browser/ORBrowserUpdates.h"
#include "browser/ORStagedEditWatch.h"
#include "browser/ORUnarchiveWrapper.h"
#include "shared/CustomePanel.h"
#include "shared/ORAlert.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORProgressOverlay.h"
#include "shared/ORSupportedFormats.h"
#include "shared/ORUtilities.h"
#include "ui_ORArchiveContentsViewController.h"
#include "ui_ORBrowserHelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>

namespace {

} // namespace

ORArchiveContentsViewController::ORArchiveContentsViewController(QWidget *parent)
    : ORBaseViewCter(parent), ui(std::make_unique<Ui::ORArchiveContentsViewController>()),
      model(new ORArchiveTreeModel(this)), proxy(new ORArchiveSortProxy(this)),
      m_listing(std::make_unique<ORBrowserListing>(*this)),
      m_extraction(std::make_unique<ORBrowserExtraction>(*this)),
      m_info(std::make_unique<ORBrowserArchiveInfo>(*this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ORArchiveContentsViewController"));
    proxy->setSourceModel(model);
    ORArchiveOutlineView *tree = ui->ddOutlineView;
    tree->setModel(proxy);
    tree->sortByColumn(ORArchiveTreeModel::NameColumn, Qt::AscendingOrder);
    tree->header()->setSectionResizeMode(ORArchiveTreeModel::NameColumn, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(ORArchiveTreeModel::SizeColumn,
                                         QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(ORArchiveTreeModel::ModifiedColumn,
                                         QHeaderView::ResizeToContents);
    tree->prepareDrag = [this] { return m_extraction->mimeDataForSelection(); };
    m_preview = std::make_unique<ORBrowserPreview>(*this);
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_state == Listed)
            setBtnEnable(true);
    });
    watch = new ORStagedEditWatch(this);
    m_updates = std::make_unique<ORBrowserUpdates>(*this);
    m_changes = std::make_unique<ORBrowserChanges>(*this);

    ui->dropView->setDelegate(this);
    ui->dropImageView->setDelegate(this);
    ui->dropImageView->setPixmap(QApplication::windowIcon().pixmap(96, 96));

    connect(ui->btnExtract, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleExtractAll);
    connect(ui->btnExtractSelected, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleExtractSelectedItem);
    connect(ui->btnPreview, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::togglePreview);
    connect(ui->btnClear, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleClearAll);
    connect(ui->btnTest, &QPushButton::clicked, this, &ORArchiveContentsViewController::toggleTest);
    connect(ui->btnProperties, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleProperties);
    connect(ui->btnHelp, &QToolButton::clicked, this,
            &ORArchiveContentsViewController::toggleHowToUse);
    ui->btnSettings->setIcon(QIcon::fromTheme(QStringLiteral("preferences-system"),
                                              QIcon::fromTheme(QStringLiteral("configure"))));
    if (!ui->btnSettings->icon().isNull())
        ui->btnSettings->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(ui->btnSettings, &QToolButton::clicked, this,
            &ORArchiveContentsViewController::toggleSettings);
    connect(ui->btnOpenArchive, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleOpenArchive);
    connect(ui->passwordOkButton, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::togglePasswordOK);
    connect(ui->passwordCancelButton, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::togglePasswordCancel);
    addBarKeys(ui->passWdPanel, ui->passwordOkButton, ui->passwordCancelButton);
    addBarKeys(ui->encodingBar, ui->encodingListButton, ui->encodingCancelButton);
    connect(ui->searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        proxy->setSearchText(text);
        if (!text.isEmpty())
            ui->ddOutlineView->expandAll();
        else
            ui->ddOutlineView->expand(proxy->index(0, 0));
    });
    connect(ui->btnEncodePopButton, &QComboBox::currentIndexChanged, this,
            [this] { m_listing->updateSamples(); });
    connect(ui->encodingListButton, &QPushButton::clicked, this, [this] {
        m_listing->listWithEncoding(quint32(ui->btnEncodePopButton->selectedTag()));
    });
    connect(ui->encodingCancelButton, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::clearAllFiles);

    setState(Empty);
}

ORArchiveContentsViewController::~ORArchiveContentsViewController()
{
    // A worker still running is told to stop and waited for before the pane goes.
    if (overlay)
        delete overlay.data();
}

void ORArchiveContentsViewController::initNib(const QString &, ORBasedViewCterDelegate *delegate)
{
    setDelegate(delegate);
}

QIcon ORArchiveContentsViewController::toolbarItemImage() const
{
    // The program's own picture, like the Compress and Winmail panes' (a theme's icon
    // beside them would not match).
    return QIcon(QStringLiteral(":/icons/archive.svg"));
}

int ORArchiveContentsViewController::listingState()
{
    return ORBrowserListing::listingState();
}

ORArchiveOutlineView *ORArchiveContentsViewController::outlineView() const
{
    return ui->ddOutlineView;
}

void ORArchiveContentsViewController::setState(State state)
{
    m_state = state;
    const bool listed = state == Listed;
    // While a question is open the drop area stays below it (another archive may come).
    // A change that waits for the password keeps the tree on show.
    const bool changing = state == AskingPassword && pendingChange;
    ui->dropColorView->setVisible(state == Empty || state == AskingEncoding ||
                                  (state == AskingPassword && !changing));
    ui->contentsView->setVisible(state == Listed || state == Busy || changing);
    if (state != Listed)
        ui->updateBar->hide();
    ui->encodingBar->setVisible(state == AskingEncoding);
    ui->passWdPanel->setVisible(state == AskingPassword);
    ui->searchField->setEnabled(listed);
    setBtnEnable(listed);
    if (state == Empty)
        ui->dropView->setText(dropText());
    if (state != Listed)
        setNote(QString());
    // The comment belongs to the archive on show.
    if (state == Listed)
        m_info->showComment();
    else if (state != AskingPassword && state != AskingEncoding) {
        ++commentGeneration;
        ui->commentLine->clear();
        ui->commentLine->hide();
    }
    updateStatus();
    if (listed)
        m_updates->showNextUpdate();
    emit stateChanged(state);
}

void ORArchiveContentsViewController::setBtnEnable(bool enable)
{
    ui->btnExtract->setEnabled(enable);
    ui->btnClear->setEnabled(enable);
    ui->btnTest->setEnabled(enable && app.testArchive);
    ui->btnProperties->setEnabled(enable);
    const bool selection = enable && !selectedNodes().isEmpty();
    ui->btnExtractSelected->setEnabled(enable);
    ui->btnPreview->setEnabled(selection);
    m_changes->updateChangeButtons(enable);
}

void ORArchiveContentsViewController::setNote(const QString &note)
{
    // Drawn shortened with an ellipsis when the pane is narrow; the tooltip then holds it all.
    ui->noteLine->setText(note);
}

void ORArchiveContentsViewController::showEvent(QShowEvent *event)
{
    ORBaseViewCter::showEvent(event);
    ui->dropView->setText(dropText());
}

void ORArchiveContentsViewController::changeEvent(QEvent *event)
{
    ORBaseViewCter::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        ui->dropView->setText(dropText());
}

QString ORArchiveContentsViewController::dropText()
{
    return ORPrefsDefault::listArchive()
               ? tr("Drop an archive here to see what it holds")
               : tr("Drop an archive here to extract it at once, or open one to see what it "
                    "holds");
}

void ORArchiveContentsViewController::updateStatus()
{
    if (m_state != Listed || !wrapper) {
        ui->statusLine->clear();
        return;
    }
    qint64 total = 0;
    for (const ORArchiveItem &item : wrapper->archiveContents())
        total += item.isFolder ? 0 : item.size;
    const qsizetype count = qsizetype(wrapper->archiveContents().size());
    ui->statusLine->setText(tr("%n entries, %1 in all", nullptr, int(count))
                                .arg(ORUtilities::sizeFormatForNumber(total)));
}

ORProgressOverlay *ORArchiveContentsViewController::newOverlay(const QString &label)
{
    // The overlay of work that is no longer wanted is told to stop and goes when it ends.
    if (overlay) {
        ORProgressOverlay *old = overlay;
        if (old->isRunning()) {
            old->cancel();
            old->hide();
            connect(old, &ORProgressOverlay::finished, old, &QObject::deleteLater);
        } else {
            // Later: this may be the old overlay's own completion step (a listing that
            // goes on to the password, a change that lists the archive again).
            old->hide();
            old->deleteLater();
        }
    }
    overlay = new ORProgressOverlay(this);
    overlay->setLabel(label);
    return overlay;
}

// ---- opening and listing ----

void ORArchiveContentsViewController::obtainFilesPath(const QString &path)
{
    if (!path.isEmpty())
        m_listing->getArchiveContainerWithPath(path);
}

void ORArchiveContentsViewController::obtainFilesPathImage(const QString &path)
{
    if (!path.isEmpty())
        m_listing->getArchiveContainerWithPath(path);
}

// ---- password ----

// ---- clearing and help ----

void ORArchiveContentsViewController::toggleClearAll()
{
    QPointer<ORArchiveContentsViewController> self(this);
    ORAlert::beginSheet(window(), tr("Are you sure to remove all files?"), {tr("Yes"), tr("No")},
                        [self](int answer) {
                            if (!self || answer != ORAlert::FirstButtonReturn)
                                return;
                            self->m_updates->forget();
                            self->clearAllFiles();
                        });
}

void ORArchiveContentsViewController::clearAllFiles()
{
    ++generation;
    if (overlay && overlay->isRunning())
        newOverlay();
    if (overlay)
        overlay->hide();
    model->clear();
    ui->searchField->clear();
    setState(Empty);
}

void ORArchiveContentsViewController::toggleSettings()
{
    if (app.openPrefsWindow)
        app.openPrefsWindow();
}

void ORArchiveContentsViewController::toggleOpenArchive()
{
    QFileDialog *panel = CustomePanel::openPanelWithTitleMessage(
        tr("Select an archive to browse"), tr("Open"), true, false, false, false, QString(),
        ORSupportedFormats::fileFormatArray(), window());
    panel->setObjectName(QStringLiteral("openArchivePanel"));
    QPointer<ORArchiveContentsViewController> self(this);
    connect(panel, &QFileDialog::finished, this, [self, panel](int result) {
        panel->deleteLater();
        if (self && result == QDialog::Accepted && !panel->selectedFiles().isEmpty())
            self->m_listing->getArchiveContainerWithPath(panel->selectedFiles().constFirst(), true);
    });
    panel->open();
}

void ORArchiveContentsViewController::toggleHowToUse()
{
    // The first paragraph follows the listing setting, which may change at any time.
    const QString drop =
        ORPrefsDefault::listArchive()
            ? tr("Drop an archive on this pane to see what it holds without extracting it: "
                 "\"List an opened archive's contents instead of extracting it\" is on in "
                 "Preferences.")
            : tr("An archive dropped on this pane is extracted at once, to the destination of "
                 "the settings: \"List an opened archive's contents instead of extracting it\" "
                 "is off in Preferences. Open Archive… shows what an archive holds without "
                 "extracting it.");
    const QString text =
        drop + QStringLiteral("\n\n") +
        tr("• Extract writes the whole archive to the destination of the settings.\n"
           "• Extract selected writes only the selected files and folders.\n"
           "• Double-click a file (or press Return) to open it with its application.\n"
           "• Select a file and press Space (or Preview) to look at it.\n"
           "• Drag files or folders out of the list into a file manager to copy them.\n"
           "• Type in the search field to show only names that contain the text.");
    if (!helpWindow) {
        helpWindow = new QDialog(this);
        Ui::ORBrowserHelpWindow form;
        form.setupUi(static_cast<QDialog *>(helpWindow));
        helpWindow->setWindowTitle(tr("How to use the browser"));
    }
    helpWindow->findChild<QLabel *>(QStringLiteral("howToUseText"))->setText(text);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

// ---- selection ----

const ORTreeNode *ORArchiveContentsViewController::nodeAt(const QModelIndex &viewIndex) const
{
    return ORArchiveTreeModel::node(proxy->mapToSource(viewIndex));
}

QList<const ORTreeNode *> ORArchiveContentsViewController::selectedNodes() const
{
    QList<const ORTreeNode *> nodes;
    const QModelIndexList rows = ui->ddOutlineView->selectionModel()->selectedRows();
    QSet<const ORTreeNode *> chosen;
    for (const QModelIndex &row : rows) {
        if (const ORTreeNode *node = nodeAt(row))
            chosen.insert(node);
    }
    for (const QModelIndex &row : rows) {
        const ORTreeNode *node = nodeAt(row);
        if (!node)
            continue;
        bool inside = false;
        for (const ORTreeNode *up = node->parent; up && !inside; up = up->parent)
            inside = chosen.contains(up);
        if (!inside)
            nodes << node;
    }
    return nodes;
}

// ---- extraction ----

// ---- opening and preview ----

// ---- changing the archive ----

// Escape presses cancel, Return (and Enter) the focused button of the bar or else
// defaultButton, while the focus is in the bar.
void ORArchiveContentsViewController::addBarKeys(QWidget *bar, QPushButton *defaultButton,
                                                 QPushButton *cancel)
{
    new QShortcut(QKeySequence(Qt::Key_Escape), bar, cancel, &QPushButton::click,
                  Qt::WidgetWithChildrenShortcut);
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        new QShortcut(
            QKeySequence(key), bar,
            [bar, defaultButton] {
                auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
                (focused && bar->isAncestorOf(focused) ? focused : defaultButton)->click();
            },
            Qt::WidgetWithChildrenShortcut);
    }
}

// ---- the jobs' entry points ----

void ORArchiveContentsViewController::getArchiveContainerWithPath(const QString &path,
                                                                  bool forceListing)
{
    m_listing->getArchiveContainerWithPath(path, forceListing);
}

void ORArchiveContentsViewController::togglePasswordOK()
{
    m_listing->togglePasswordOK();
}

void ORArchiveContentsViewController::togglePasswordCancel()
{
    m_listing->togglePasswordCancel();
}

void ORArchiveContentsViewController::toggleExtractAll()
{
    m_extraction->toggleExtractAll();
}

void ORArchiveContentsViewController::toggleExtractSelectedItem()
{
    m_extraction->toggleExtractSelectedItem();
}

void ORArchiveContentsViewController::extractBeing(const QString &destination)
{
    m_extraction->extractBeing(destination);
}

QMimeData *ORArchiveContentsViewController::mimeDataForSelection()
{
    return m_extraction->mimeDataForSelection();
}

void ORArchiveContentsViewController::togglePreview()
{
    m_preview->togglePreview();
}

void ORArchiveContentsViewController::openItem(const QModelIndex &index)
{
    m_preview->openItem(index);
}

void ORArchiveContentsViewController::toggleTest()
{
    m_info->toggleTest();
}

void ORArchiveContentsViewController::toggleProperties()
{
    m_info->toggleProperties();
}

QString ORArchiveContentsViewController::changeBlocker() const
{
    return m_changes->changeBlocker();
}

void ORArchiveContentsViewController::toggleAddItems()
{
    m_changes->toggleAddItems();
}

void ORArchiveContentsViewController::toggleNewFolder()
{
    m_changes->toggleNewFolder();
}

void ORArchiveContentsViewController::toggleRename()
{
    m_changes->toggleRename();
}

void ORArchiveContentsViewController::toggleDelete()
{
    m_changes->toggleDelete();
}

void ORArchiveContentsViewController::addFiles(const QStringList &paths, const QModelIndex &folder)
{
    m_changes->addFiles(paths, folder);
}

void ORArchiveContentsViewController::applyChange(const ORArchiveEdit &edit, const QString &done,
                                                  const QString &reveal)
{
    m_changes->applyChange(edit, done, reveal);
}

void ORArchiveContentsViewController::toggleUpdateEntry()
{
    m_updates->toggleUpdateEntry();
}

void ORArchiveContentsViewController::toggleIgnoreUpdate()
{
    m_updates->toggleIgnoreUpdate();
}
