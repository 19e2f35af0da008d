#include "browser/ORArchiveContentsViewController.h"

#include "archive/ORArchiveFiles.h"
#include "archive/ORArchiveHandle.h"
#include "archive/ORArchiveProperties.h"
#include "archive/ORFormatTable.h"
#include "archive/writers/ORArchiveEditor.h"
#include "archive/writers/ORWriterProgress.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchivePropertiesWindow.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORStagedEditWatch.h"
#include "browser/ORUnarchiveWrapper.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "platform/ORTempFolder.h"
#include "shared/CustomePanel.h"
#include "shared/ORAlert.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORErrorText.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewButtonDelegate.h"
#include "shared/ORPreviewLoader.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORProgressOverlay.h"
#include "shared/ORSupportedFormats.h"
#include "shared/ORUtilities.h"
#include "ui_ORArchiveContentsViewController.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSet>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtDebug>
#include <atomic>

namespace {

std::atomic<int> sharedListingState{ORArchiveContentsViewController::Listing};

// The name encoding the user chose for each archive in this run (main thread only), so
// that listing the archive again offers that choice first.
QHash<QString, quint32> &chosenEncodings()
{
    static QHash<QString, quint32> chosen;
    return chosen;
}

QString archiveKey(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// Escape presses cancel, Return (and Enter) the focused button of the bar or else
// defaultButton, while the focus is in the bar.
void addBarKeys(QWidget *bar, QPushButton *defaultButton, QPushButton *cancel)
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

// What a listing worker hands back to the main thread.
struct ListingResult
{
    std::shared_ptr<ORUnarchiveWrapper> wrapper;
    bool needsEncoding = false;
    ORRawName sample;
    bool listed = false;
    std::unique_ptr<ORTreeNode> tree;
};

// Writes the entries below the selected nodes into folder: a file under its own name, a
// folder as a new folder with everything below it in its folders; nothing is replaced
// (taken names get a number). Returns the written top-level paths; failures receives
// the names of entries that could not be written, with the cause.
QStringList writeNodes(ORUnarchiveWrapper &wrapper, const QList<const ORTreeNode *> &nodes,
                       const QString &folder, ORProgressOverlay::Progress &progress,
                       QStringList *failures)
{
    QStringList written;
    ORArchiveHandle *handle = wrapper.archive();
    if (!handle)
        return written;
    auto fail = [&](const ORArchiveItem *item) {
        failures->append(QStringLiteral("%1 (%2)").arg(
            item->itemName(), ORErrorText::localizedDescriptionOfError(handle->lastError())));
    };
    if (!QFileInfo(folder).isDir()) {
        // Nowhere to write: every selected item fails alike.
        for (const ORTreeNode *top : nodes)
            failures->append(top->item->itemName());
        return written;
    }
    qint64 done = 0;
    for (const ORTreeNode *top : nodes) {
        if (progress.isCancelled())
            break;
        if (!top->item->isFolder) {
            const QString path = handle->extractEntry(top->item->index, folder);
            if (path.isEmpty())
                fail(top->item);
            else
                written << path;
            progress.setCount(++done);
            continue;
        }
        const QString base =
            ORArchiveFiles::uniquePath(folder + QLatin1Char('/') + top->item->displayName());
        if (!QDir().mkpath(base)) {
            failures->append(top->item->itemName());
            continue;
        }
        written << base;
        const qsizetype rootLength = top->item->relativePath().size() + 1;
        for (const ORTreeNode *node : ORArchiveTree::subtree(top)) {
            if (progress.isCancelled())
                break;
            if (node == top)
                continue;
            const QString relative = QString::fromUtf8(node->item->relativePath().sliced(
                qMin(rootLength, node->item->relativePath().size())));
            if (node->item->isFolder) {
                QDir().mkpath(base + QLatin1Char('/') + relative);
                continue;
            }
            const QString parent = QFileInfo(base + QLatin1Char('/') + relative).path();
            QDir().mkpath(parent);
            if (handle->extractEntry(node->item->index, parent).isEmpty())
                fail(node->item);
            progress.setCount(++done);
        }
    }
    return written;
}

} // namespace

ORArchiveContentsViewController::ORArchiveContentsViewController(QWidget *parent)
    : ORBaseViewCter(parent), ui(std::make_unique<Ui::ORArchiveContentsViewController>()),
      model(new ORArchiveTreeModel(this)), proxy(new ORArchiveSortProxy(this))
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
    tree->setItemDelegateForColumn(
        ORArchiveTreeModel::ModifiedColumn,
        new ORPreviewButtonDelegate(
            tree,
            [this](const QModelIndex &index) {
                const ORTreeNode *node = nodeAt(index);
                return node && node != model->root() && !node->item->isFolder;
            },
            [this](const QModelIndex &index) {
                QItemSelectionModel *selection = ui->ddOutlineView->selectionModel();
                selection->setCurrentIndex(index.siblingAtColumn(0),
                                           QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
                togglePreview();
            }));
    tree->prepareDrag = [this] { return mimeDataForSelection(); };
    connect(tree, &ORArchiveOutlineView::previewRequested, this,
            &ORArchiveContentsViewController::togglePreview);
    connect(tree, &ORArchiveOutlineView::openRequested, this,
            &ORArchiveContentsViewController::openItem);
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_state == Listed)
            setBtnEnable(true);
    });
    tree->acceptsFiles = [this] { return m_state == Listed && changeBlocker().isEmpty(); };
    connect(tree, &ORArchiveOutlineView::filesDropped, this,
            &ORArchiveContentsViewController::addFiles);
    connect(tree, &ORArchiveOutlineView::deleteRequested, this,
            &ORArchiveContentsViewController::toggleDelete);
    connect(tree, &ORArchiveOutlineView::renameRequested, this,
            &ORArchiveContentsViewController::toggleRename);
    connect(ui->btnAdd, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleAddItems);
    connect(ui->btnNewFolder, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleNewFolder);
    connect(ui->btnRename, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleRename);
    connect(ui->btnDelete, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleDelete);
    connect(ui->updateButton, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleUpdateEntry);
    connect(ui->updateIgnoreButton, &QPushButton::clicked, this,
            &ORArchiveContentsViewController::toggleIgnoreUpdate);
    addBarKeys(ui->updateBar, ui->updateButton, ui->updateIgnoreButton);
    ui->updateBar->hide();
    watch = new ORStagedEditWatch(this);
    connect(watch, &ORStagedEditWatch::fileChanged, this, [this](const QString &file) {
        if (!pendingUpdates.contains(file))
            pendingUpdates << file;
        showNextUpdate();
    });
    changeTimer = new QTimer(this);
    changeTimer->setInterval(100);
    connect(changeTimer, &QTimer::timeout, this,
            &ORArchiveContentsViewController::showProgressOfChange);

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
            &ORArchiveContentsViewController::updateSamples);
    connect(ui->encodingListButton, &QPushButton::clicked, this,
            [this] { listWithEncoding(quint32(ui->btnEncodePopButton->selectedTag())); });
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
    return sharedListingState.load();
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
        showComment();
    else if (state != AskingPassword && state != AskingEncoding) {
        ++commentGeneration;
        ui->commentLine->clear();
        ui->commentLine->hide();
    }
    updateStatus();
    if (listed)
        showNextUpdate();
    emit stateChanged(state);
}

void ORArchiveContentsViewController::showComment()
{
    if (!wrapper)
        return;
    const quint64 asked = ++commentGeneration;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, asked] {
        watcher->deleteLater();
        if (asked != commentGeneration || m_state != Listed)
            return;
        const QString comment = watcher->result();
        // A few lines above the tree; all of it in the tooltip and in Properties.
        const QStringList lines = comment.split(QLatin1Char('\n'));
        QString shown = lines.mid(0, 3).join(QLatin1Char('\n'));
        if (lines.size() > 3)
            shown += QStringLiteral("\n\u2026");
        ui->commentLine->setText(shown);
        ui->commentLine->setToolTip(comment);
        ui->commentLine->setVisible(!comment.isEmpty());
    });
    const QString path = wrapper->archivePath();
    watcher->setFuture(QtConcurrent::run([path] { return ORArchiveProperties::comment(path); }));
}

void ORArchiveContentsViewController::toggleProperties()
{
    if (!wrapper || m_state != Listed)
        return;
    if (m_propertiesWindow) {
        m_propertiesWindow->raise();
        m_propertiesWindow->activateWindow();
        return;
    }
    ORArchivePropertiesWindow::Listing listing;
    listing.path = wrapper->archivePath();
    ORArchiveHandle *handle = wrapper->archive();
    qint64 unpacked = 0;
    bool sizesKnown = true;
    // Folders as the tree shows them: those the archive lists and those its names imply.
    QSet<QByteArray> folders;
    for (const ORArchiveItem &item : wrapper->archiveContents()) {
        QByteArray name = item.nameView().toByteArray();
        while (name.endsWith('/'))
            name.chop(1);
        for (qsizetype slash = name.indexOf('/'); slash > 0; slash = name.indexOf('/', slash + 1))
            folders.insert(name.left(slash));
        if (item.isFolder) {
            folders.insert(name);
            continue;
        }
        ++listing.files;
        if (item.size < 0)
            sizesKnown = false;
        else
            unpacked += item.size;
        if (handle && item.index >= 0 && handle->entryIsEncrypted(item.index))
            ++listing.encryptedEntries;
    }
    folders.remove(QByteArray());
    listing.folders = int(folders.size());
    listing.unpackedSize = sizesKnown ? unpacked : -1;
    listing.namesEncrypted = handle && handle->namesAreEncrypted();
    listing.password = wrapper->password();
    auto *window = new ORArchivePropertiesWindow(listing, this->window());
    window->setObjectName(QStringLiteral("propertiesWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_propertiesWindow = window;
    window->show();
}

void ORArchiveContentsViewController::toggleTest()
{
    if (!wrapper || m_state != Listed || !app.testArchive)
        return;
    app.testArchive(wrapper->archivePath());
    setNote(
        tr("Testing \"%1\" in the task window.").arg(QFileInfo(wrapper->archivePath()).fileName()));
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
    updateChangeButtons(enable);
}

void ORArchiveContentsViewController::setNote(const QString &note)
{
    ui->noteLine->setText(note);
    ui->noteLine->setToolTip(note);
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

void ORArchiveContentsViewController::askForPassword(bool again)
{
    setState(AskingPassword);
    ui->passwordMessage->setText(again ? tr("Wrong password, try again")
                                       : tr("This archive is encrypted. Password:"));
    ui->passwordField->clear();
    ui->passwordField->setFocus(Qt::OtherFocusReason);
}

void ORArchiveContentsViewController::askForEncoding()
{
    OREncodePopButton *popup = ui->btnEncodePopButton;
    {
        const QSignalBlocker quiet(popup);
        popup->buildEncodingListMatchingRawName(&encodingSample);
        const quint32 chosen = chosenEncodings().value(archiveKey(listedPath));
        auto *items = qobject_cast<QStandardItemModel *>(popup->model());
        const int at =
            chosen != 0 ? popup->findData(qint64(chosen), OREncodePopButton::TagRole) : -1;
        if (at >= 0) {
            // Chosen for this archive before: offered first.
            const bool moved = at > 0 && items;
            if (moved)
                items->insertRow(0, items->takeRow(at));
            popup->setCurrentIndex(moved ? 0 : at);
        } else if (encodingSample.encoding() == 0 ||
                   !popup->selectItemWithTag(encodingSample.encoding())) {
            popup->selectItemWithTag(5); // ISO Latin 1
        }
    }
    setState(AskingEncoding);
    updateSamples();
    popup->setFocus(Qt::OtherFocusReason);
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
        getArchiveContainerWithPath(path);
}

void ORArchiveContentsViewController::obtainFilesPathImage(const QString &path)
{
    if (!path.isEmpty())
        getArchiveContainerWithPath(path);
}

void ORArchiveContentsViewController::getArchiveContainerWithPath(const QString &path,
                                                                  bool forceListing)
{
    sharedListingState = Listing;
    // The entries opened from another archive are no longer offered back.
    if (listedPath.isEmpty() || archiveKey(path) != archiveKey(listedPath)) {
        watch->clear();
        pendingUpdates.clear();
    }
    pendingChange.reset();
    relistPassword.clear();
    revealAfterListing.clear();
    noteAfterListing.clear();
    clearAllFiles();
    if (!forceListing && !ORPrefsDefault::listArchive()) {
        if (app.unarchiveZip)
            app.unarchiveZip(path);
        return;
    }
    startListing(path);
}

void ORArchiveContentsViewController::startListing(const QString &path)
{
    listedPath = path;
    const quint64 run = ++generation;
    auto result = std::make_shared<ListingResult>();
    const QString folder = temporaryFolder;
    // Listed again after a change: the names read as they did, the password is known.
    const QString known = std::exchange(relistPassword, QString());
    const quint32 encoding = known.isNull() || !wrapper ? 0 : wrapper->nameEncoding();
    ORProgressOverlay *cover = newOverlay(tr("Reading the archive…"));
    cover->setCountText([](int n) { return tr("%n entries read", nullptr, n); });
    setState(Busy);
    ui->contentsView->setVisible(false);
    cover->run(
        [result, path, folder, encoding](ORProgressOverlay::Progress &progress) {
            result->wrapper = std::make_shared<ORUnarchiveWrapper>(path);
            if (progress.isCancelled())
                return;
            if (encoding != 0)
                result->wrapper->setNameEncoding(encoding);
            else if (!result->wrapper->chooseNameEncoding(&result->sample)) {
                result->needsEncoding = true;
                return;
            }
            result->listed = result->wrapper->obtainArchiveContents(
                [&progress](int done) {
                    progress.setCount(done);
                    return !progress.isCancelled();
                },
                folder);
            if (result->listed && !result->wrapper->archiveContents().empty() &&
                !result->wrapper->crypted())
                result->tree = ORArchiveTree::generateTree(*result->wrapper);
        },
        [this, run, result, known](bool cancelled) {
            if (run != generation)
                return;
            wrapper = result->wrapper;
            if (cancelled || !wrapper) {
                setState(Empty);
                return;
            }
            if (result->needsEncoding) {
                encodingSample = result->sample;
                askForEncoding();
                return;
            }
            if (!result->listed) {
                setState(Empty);
                return;
            }
            // Encrypted names: the password comes before the listing.
            if (wrapper->namesNeedPassword()) {
                askOrTryPassword(known);
                return;
            }
            if (wrapper->archiveContents().empty()) {
                sharedListingState = NoEntries;
                setState(Empty);
                showInformation();
                return;
            }
            if (wrapper->crypted()) {
                askOrTryPassword(known);
                return;
            }
            showTree(std::move(result->tree));
        });
}

void ORArchiveContentsViewController::updateSamples()
{
    if (!wrapper || m_state != AskingEncoding)
        return;
    const quint32 encoding = quint32(ui->btnEncodePopButton->selectedTag());
    ui->encodingSamples->setText(wrapper->sampleNames(encoding, 4).join(QLatin1Char('\n')));
}

void ORArchiveContentsViewController::listWithEncoding(quint32 encoding)
{
    if (!wrapper || m_state != AskingEncoding)
        return;
    chosenEncodings().insert(archiveKey(listedPath), encoding);
    const quint64 run = ++generation;
    auto result = std::make_shared<ListingResult>();
    result->wrapper = wrapper;
    const QString folder = temporaryFolder;
    ORProgressOverlay *cover = newOverlay(tr("Reading the archive…"));
    cover->setCountText([](int n) { return tr("%n entries read", nullptr, n); });
    setState(Busy);
    cover->run(
        [result, folder, encoding](ORProgressOverlay::Progress &progress) {
            result->wrapper->setNameEncoding(encoding);
            result->listed = result->wrapper->obtainArchiveContents(
                [&progress](int done) {
                    progress.setCount(done);
                    return !progress.isCancelled();
                },
                folder);
            if (result->listed && !result->wrapper->crypted())
                result->tree = ORArchiveTree::generateTree(*result->wrapper);
        },
        [this, run, result](bool cancelled) {
            if (run != generation)
                return;
            if (!cancelled && result->listed && wrapper->namesNeedPassword()) {
                askOrTryPassword(QString());
                return;
            }
            if (cancelled || !result->listed || wrapper->archiveContents().empty()) {
                setState(Empty);
                return;
            }
            if (wrapper->crypted()) {
                askOrTryPassword(QString());
                return;
            }
            showTree(std::move(result->tree));
        });
}

void ORArchiveContentsViewController::showTree(std::unique_ptr<ORTreeNode> tree)
{
    if (!tree || tree->children.empty()) {
        model->clear();
        setState(Empty);
        if (wrapper && !wrapper->archiveContents().empty())
            showInformation();
        return;
    }
    model->setTree(std::move(tree), QFileInfo(wrapper->archivePath()).fileName());
    setState(Listed);
    ui->ddOutlineView->expand(proxy->index(0, 0));
    ui->ddOutlineView->setCurrentIndex(proxy->index(0, 0));
    if (!revealAfterListing.isEmpty())
        revealEntry(std::exchange(revealAfterListing, QString()));
    if (!noteAfterListing.isEmpty())
        setNote(std::exchange(noteAfterListing, QString()));
    // The rating prompt is never shown (there is no store to rate in); the count stays.
    if (sharedListingState == Listing && ORPrefsDefault::reviewTimes() != 10)
        ORPrefsDefault::setShowTimes(ORPrefsDefault::showTimes() + 1);
}

void ORArchiveContentsViewController::showInformation()
{
    QPointer<ORArchiveContentsViewController> self(this);
    ORAlert::beginSheet(
        window(),
        tr("DO NOT support quicklook this archive, please close 'Preview an archive's file list "
           "without extraction' in Preferences Panel to extract directly"),
        {}, [self](int) {
            if (self)
                self->toggleSettings();
        });
}

// ---- password ----

void ORArchiveContentsViewController::togglePasswordOK()
{
    if (m_state != AskingPassword || !wrapper)
        return;
    const QString password = ui->passwordField->text();
    ui->passwordField->clear();
    if (pendingChange)
        tryChangePassword(password);
    else
        tryPassword(password);
}

void ORArchiveContentsViewController::askOrTryPassword(const QString &known)
{
    if (known.isEmpty())
        askForPassword(false);
    else
        tryPassword(known);
}

void ORArchiveContentsViewController::tryPassword(const QString &password)
{
    const quint64 run = ++generation;
    auto result = std::make_shared<ListingResult>();
    result->wrapper = wrapper;
    auto accepted = std::make_shared<bool>(false);
    const QString folder = temporaryFolder;
    ORProgressOverlay *cover = newOverlay(tr("Checking the password…"));
    setState(Busy);
    cover->run(
        [result, accepted, password, folder](ORProgressOverlay::Progress &progress) {
            ORUnarchiveWrapper &lister = *result->wrapper;
            const bool namesHidden = lister.namesNeedPassword();
            lister.setPassword(password);
            if (namesHidden) {
                // The names are read only with the right password: they prove it.
                *accepted = !lister.namesNeedPassword() &&
                            lister.obtainArchiveContents(
                                [&progress](int done) {
                                    progress.setCount(done);
                                    return !progress.isCancelled();
                                },
                                folder) &&
                            !lister.archiveContents().empty();
            } else {
                // The smallest file is enough to prove the password.
                *accepted = lister.checkPassword(lister.passwordTestItem());
            }
            if (*accepted)
                result->tree = ORArchiveTree::generateTree(lister);
        },
        [this, run, result, accepted, password](bool cancelled) {
            if (run != generation)
                return;
            if (cancelled) {
                setState(Empty);
                return;
            }
            if (!*accepted) {
                // The archive stays: the bar asks again.
                sharedListingState = PasswordRefused;
                qWarning("passwordError==========");
                wrapper->setPassword(QString());
                askForPassword(true);
                return;
            }
            sharedListingState = PasswordAccepted;
            ORExtractionSession::shared().setGlobalPassword(password, 0);
            showTree(std::move(result->tree));
        });
}

void ORArchiveContentsViewController::togglePasswordCancel()
{
    ui->passwordField->clear();
    if (pendingChange) {
        // The archive stays as it is, and on show.
        pendingChange.reset();
        setState(Listed);
        setNote(tr("The archive was not changed."));
        return;
    }
    sharedListingState = PasswordRefused;
    setState(Empty);
}

// ---- clearing and help ----

void ORArchiveContentsViewController::toggleClearAll()
{
    QPointer<ORArchiveContentsViewController> self(this);
    ORAlert::beginSheet(window(), tr("Are you sure to remove all files?"), {tr("Yes"), tr("No")},
                        [self](int answer) {
                            if (!self || answer != ORAlert::FirstButtonReturn)
                                return;
                            self->watch->clear();
                            self->pendingUpdates.clear();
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
            self->getArchiveContainerWithPath(panel->selectedFiles().constFirst(), true);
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
        helpWindow->setObjectName(QStringLiteral("howtousWindow"));
        helpWindow->setWindowTitle(tr("How to use the browser"));
        auto *layout = new QVBoxLayout(helpWindow);
        auto *label = new QLabel(helpWindow);
        label->setObjectName(QStringLiteral("howToUseText"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(label, 1);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, helpWindow);
        connect(buttons, &QDialogButtonBox::rejected, helpWindow, &QWidget::close);
        layout->addWidget(buttons);
        helpWindow->resize(480, 300);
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

bool ORArchiveContentsViewController::isZipArchive() const
{
    return wrapper && QFileInfo(wrapper->archivePath())
                              .suffix()
                              .compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
}

// ---- extraction ----

void ORArchiveContentsViewController::toggleExtractAll()
{
    if (!wrapper || !app.unarchiveZip)
        return;
    app.unarchiveZip(wrapper->archivePath());
    setNote(tr("Extracting the whole archive: the task window shows the job."));
}

void ORArchiveContentsViewController::toggleExtractSelectedItem()
{
    if (!wrapper || m_state != Listed)
        return;
    const QList<const ORTreeNode *> nodes = selectedNodes();
    if (nodes.isEmpty() || nodes.contains(model->root())) {
        toggleExtractAll();
        return;
    }
    if (isZipArchive()) {
        startToExtract();
        return;
    }
    QList<int> indexes;
    for (const ORTreeNode *top : nodes) {
        for (const ORTreeNode *node : ORArchiveTree::subtree(top)) {
            if (!node->item->isFolder && node->item->index >= 0)
                indexes << node->item->index;
        }
    }
    if (indexes.isEmpty()) {
        setNote(tr("Nothing to extract: the selected folders hold no files."));
        return;
    }
    if (!app.unarchiveEntries)
        return;
    app.unarchiveEntries(wrapper->archivePath(), indexes);
    setNote(
        tr("Extracting %n file(s): the task window shows the job.", nullptr, int(indexes.size())));
}

void ORArchiveContentsViewController::startToExtract()
{
    QFileDialog *panel = CustomePanel::openPanelWithTitleMessage(
        tr("Please select the destination"), tr("Extract"), false, false, true, true,
        destArchivePath.isEmpty() ? ORPrefsDefault::userDesktopFolder() : destArchivePath, {},
        window());
    panel->setObjectName(QStringLiteral("destinationPanel"));
    QPointer<ORArchiveContentsViewController> self(this);
    connect(panel, &QFileDialog::finished, this, [self, panel](int result) {
        panel->deleteLater();
        if (!self || result != QDialog::Accepted || panel->selectedFiles().isEmpty())
            return;
        self->extractBeing(panel->selectedFiles().constFirst());
    });
    panel->open();
}

void ORArchiveContentsViewController::extractBeing(const QString &destination)
{
    const QList<const ORTreeNode *> nodes = selectedNodes();
    if (!wrapper || nodes.isEmpty() || m_state != Listed)
        return;
    destArchivePath = destination;
    auto failures = std::make_shared<QStringList>();
    std::shared_ptr<ORUnarchiveWrapper> lister = wrapper;
    ORProgressOverlay *cover = newOverlay(tr("Extract..."));
    cover->setCountText([](int n) { return tr("%n items written", nullptr, n); });
    setState(Busy);
    cover->run(
        [lister, nodes, destination, failures](ORProgressOverlay::Progress &progress) {
            writeNodes(*lister, nodes, destination, progress, failures.get());
        },
        [this, failures, destination, count = int(nodes.size())](bool cancelled) {
            setState(Listed);
            if (cancelled) {
                setNote(tr("The extraction was cancelled; what was written stays in \"%1\".")
                            .arg(destination));
            } else if (!failures->isEmpty()) {
                setNote(tr("%n item(s) could not be written.", nullptr, int(failures->size())));
                ORAlert::beginSheet(window(), tr("These items could not be written:\n%1")
                                                  .arg(failures->join(QLatin1Char('\n'))));
            } else {
                const QString text =
                    tr("Extracted %n item(s) into \"%1\".", nullptr, count).arg(destination);
                setNote(text);
                ORNotifier::instance()->notify(
                    tr("Extracted from \"%1\"").arg(QFileInfo(wrapper->archivePath()).fileName()),
                    text, destination);
                if (ORPrefsDefault::openFolder())
                    ORDesktop::instance()->openFolder(destination);
            }
            emit extractionFinished(*failures);
        });
}

QMimeData *ORArchiveContentsViewController::mimeDataForSelection()
{
    QList<const ORTreeNode *> nodes = selectedNodes();
    nodes.removeAll(model->root());
    if (!wrapper || nodes.isEmpty() || m_state != Listed)
        return nullptr;
    const QString staging = ORTempFolder::makeStagingFolder(QStringLiteral("drag"));
    if (staging.isEmpty())
        return nullptr;
    auto written = std::make_shared<QStringList>();
    auto failures = std::make_shared<QStringList>();
    std::shared_ptr<ORUnarchiveWrapper> lister = wrapper;
    ORProgressOverlay *cover = newOverlay(tr("Preparing the files…"));
    cover->setCountText([](int n) { return tr("%n items written", nullptr, n); });
    setState(Busy);
    // The drag needs the files before it can begin: wait here, with the overlay shown
    // and its Cancel button working.
    QEventLoop loop;
    bool cancelledByUser = false;
    cover->run(
        [lister, nodes, staging, written, failures](ORProgressOverlay::Progress &progress) {
            *written = writeNodes(*lister, nodes, staging, progress, failures.get());
        },
        [&](bool cancelled) {
            cancelledByUser = cancelled;
            loop.quit();
        });
    loop.exec();
    setState(Listed);
    if (cancelledByUser || written->isEmpty()) {
        ORArchiveFiles::removeItem(staging);
        return nullptr;
    }
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : *written)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// ---- opening and preview ----

void ORArchiveContentsViewController::openItem(const QModelIndex &index)
{
    const ORTreeNode *node = nodeAt(index);
    if (!node || m_state != Listed)
        return;
    if (node->item->isFolder) {
        // Double-click expands by itself; Return toggles here.
        if (!ui->ddOutlineView->isExpanded(index))
            ui->ddOutlineView->expand(index);
        return;
    }
    const QString staging = ORTempFolder::makeStagingFolder(QStringLiteral("open"));
    if (staging.isEmpty())
        return;
    auto written = std::make_shared<QStringList>();
    auto failures = std::make_shared<QStringList>();
    std::shared_ptr<ORUnarchiveWrapper> lister = wrapper;
    const QList<const ORTreeNode *> nodes{node};
    const QString entry = QString::fromUtf8(node->item->relativePath());
    ORProgressOverlay *cover = newOverlay(tr("Opening…"));
    setState(Busy);
    cover->run(
        [lister, nodes, staging, written, failures](ORProgressOverlay::Progress &progress) {
            *written = writeNodes(*lister, nodes, staging, progress, failures.get());
        },
        [this, written, failures, entry](bool cancelled) {
            setState(Listed);
            if (cancelled)
                return;
            if (written->isEmpty()) {
                ORAlert::beginSheet(window(), tr("These items could not be written:\n%1")
                                                  .arg(failures->join(QLatin1Char('\n'))));
                return;
            }
            // Saved in the other program, it is offered back to the archive.
            if (changeBlocker().isEmpty() && !entry.isEmpty())
                watch->watch(written->constFirst(), entry);
            openWrittenFile(written->constFirst());
        });
}

void ORArchiveContentsViewController::openWrittenFile(const QString &file)
{
    QString said;
    const bool opened = openWithApplication(file, &said);
    setNote(said);
    if (!opened) {
        ORAlert::beginSheet(window(), said);
        return;
    }
    emit itemOpened(file);
}

void ORArchiveContentsViewController::togglePreview()
{
    ORPreviewWindow *window = ORPreviewWindow::shared();
    const QList<const ORTreeNode *> nodes = selectedNodes();
    const ORTreeNode *node =
        nodes.isEmpty() ? nodeAt(ui->ddOutlineView->currentIndex()) : nodes.constFirst();
    if (!node || m_state != Listed || node == model->root())
        return;
    const QString title = node->item->displayName();
    // Space toggles: the preview of this very row closes again.
    if (window->isVisible() && window->content().title == title &&
        window->property("tarnvaleItem").value<const void *>() == node) {
        window->close();
        return;
    }
    window->setProperty("tarnvaleItem", QVariant::fromValue(static_cast<const void *>(node)));
    const QModelIndex current = ui->ddOutlineView->currentIndex();
    auto openThis = [self = QPointer<ORArchiveContentsViewController>(this), current] {
        if (self)
            self->openItem(current);
    };
    if (node->item->isFolder) {
        // A folder's icon, by its name (nothing of it is on disk).
        window->showContent(ORPreviewLoader::iconContent(node->item->itemPath() + QLatin1Char('/'),
                                                         title, QString()));
        emit previewShown();
        return;
    }
    // Above the limit nothing is read; the file can still be opened.
    if (ORPreviewLoader::isTooLarge(node->item->itemPath(), node->item->size)) {
        window->showContent(ORPreviewLoader::iconContent(node->item->itemPath(), title,
                                                         tr("This file is too large to preview.")),
                            openThis);
        emit previewShown();
        return;
    }
    const QString staging = ORTempFolder::makeStagingFolder(QStringLiteral("preview"));
    if (staging.isEmpty())
        return;
    auto content = std::make_shared<ORPreviewContent>();
    std::shared_ptr<ORUnarchiveWrapper> lister = wrapper;
    const int entry = node->item->index;
    const QString placeholder = node->item->itemPath();
    ORProgressOverlay *cover = newOverlay();
    setState(Busy);
    cover->run(
        [lister, entry, staging, content, title, placeholder](ORProgressOverlay::Progress &) {
            const QString file = lister->archive()->extractEntry(entry, staging);
            *content = file.isEmpty() ? ORPreviewLoader::iconContent(placeholder, title, QString())
                                      : ORPreviewLoader::load(file, title);
        },
        [this, content, openThis, staging](bool cancelled) {
            setState(Listed);
            if (!cancelled) {
                ORPreviewWindow::shared()->showContent(*content, openThis);
                emit previewShown();
            }
            // The window keeps what it shows in memory (a PDF keeps its file open).
            if (content->kind != ORPreviewContent::Pdf)
                ORArchiveFiles::removeItem(staging);
        });
}

// ---- changing the archive ----

QString ORArchiveContentsViewController::changeBlocker() const
{
    if (!wrapper)
        return tr("No archive is shown.");
    const QFileInfo archive(wrapper->archivePath());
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

void ORArchiveContentsViewController::updateChangeButtons(bool listed)
{
    const QString blocker = listed ? changeBlocker() : QString();
    const bool changeable = listed && blocker.isEmpty();
    QList<const ORTreeNode *> nodes = listed ? selectedNodes() : QList<const ORTreeNode *>();
    const ORTreeNode *root = model->root();
    const bool rootSelected = nodes.contains(root);
    nodes.removeAll(root);
    // The top row is the archive itself, or the one folder that holds everything.
    const bool renamable = nodes.size() == 1 || (nodes.isEmpty() && rootSelected && root &&
                                                 !root->item->relativePath().isEmpty());
    ui->btnAdd->setEnabled(changeable);
    ui->btnNewFolder->setEnabled(changeable);
    ui->btnRename->setEnabled(changeable && renamable);
    ui->btnDelete->setEnabled(changeable && !nodes.isEmpty());
    const QStringList tips = {tr("Add files and folders to the archive (into the selected folder)"),
                              tr("Make a new folder in the archive"),
                              tr("Rename the selected item (F2)"),
                              tr("Delete the selected items from the archive (Delete)")};
    const QList<QPushButton *> buttons = {ui->btnAdd, ui->btnNewFolder, ui->btnRename,
                                          ui->btnDelete};
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setToolTip(blocker.isEmpty() ? tips[i] : blocker);
}

QString ORArchiveContentsViewController::folderOf(const ORTreeNode *node) const
{
    if (!node)
        node = model->root();
    if (node && !node->item->isFolder)
        node = node->parent;
    return node ? QString::fromUtf8(node->item->relativePath()) : QString();
}

const ORTreeNode *ORArchiveContentsViewController::childNamed(const ORTreeNode *node,
                                                              const QString &name) const
{
    if (!node)
        return nullptr;
    for (const ORTreeNode *child : node->children) {
        if (child->item->displayName() == name)
            return child;
    }
    return nullptr;
}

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

void ORArchiveContentsViewController::askForName(
    const QString &title, const QString &label, const QString &name,
    const std::function<QString(const QString &)> &problem,
    const std::function<void(const QString &)> &accepted)
{
    auto *dialog = new QInputDialog(window());
    dialog->setObjectName(QStringLiteral("nameDialog"));
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setTextValue(name);
    dialog->setOkButtonText(tr("OK"));
    dialog->setCancelButtonText(tr("Cancel"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ORArchiveContentsViewController> self(this);
    connect(dialog, &QInputDialog::textValueSelected, this,
            [self, problem, accepted, this](const QString &text) {
                if (!self)
                    return;
                const QString trouble = problem(text.trimmed());
                if (!trouble.isEmpty()) {
                    ORAlert::beginSheet(window(), trouble);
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

void ORArchiveContentsViewController::toggleAddItems()
{
    if (m_state != Listed || !changeBlocker().isEmpty())
        return;
    QFileDialog *panel = CustomePanel::openPanelWithTitleMessage(
        tr("Select files and folders to add to the archive"), tr("Add"), true, true, true, false,
        QDir::homePath(), {}, window());
    panel->setObjectName(QStringLiteral("addItemsPanel"));
    QPointer<ORArchiveContentsViewController> self(this);
    connect(panel, &QFileDialog::finished, this, [self, panel](int result) {
        const QStringList chosen = panel->selectedFiles();
        panel->deleteLater();
        // Into the folder selected then.
        if (self && result == QDialog::Accepted && !chosen.isEmpty())
            self->addFiles(chosen, QModelIndex());
    });
    panel->open();
}

void ORArchiveContentsViewController::addFiles(const QStringList &paths, const QModelIndex &at)
{
    if (m_state != Listed || paths.isEmpty())
        return;
    if (const QString blocker = changeBlocker(); !blocker.isEmpty()) {
        ORAlert::beginSheet(window(), blocker);
        return;
    }
    const ORTreeNode *node = at.isValid() ? nodeAt(at) : nullptr;
    if (!at.isValid()) {
        // From the Add panel: the selected folder, a selected file's folder, else the top.
        const QList<const ORTreeNode *> nodes = selectedNodes();
        node = nodes.size() == 1 ? nodes.constFirst() : model->root();
    }
    if (node && !node->item->isFolder)
        node = node->parent;
    if (!node)
        node = model->root();
    const QString folder = folderOf(node);
    const QString archive = QFileInfo(wrapper->archivePath()).canonicalFilePath();
    QStringList taken, clashes;
    for (const QString &path : paths) {
        const QFileInfo item(path);
        const QString canonical = item.canonicalFilePath();
        if (canonical == archive ||
            (item.isDir() && archive.startsWith(canonical + QLatin1Char('/')))) {
            ORAlert::beginSheet(window(),
                                tr("“%1” holds the archive itself and cannot be added to it.")
                                    .arg(item.fileName()));
            return;
        }
        if (const ORTreeNode *there = childNamed(node, item.fileName())) {
            // A file and a folder of one name cannot be told apart in an archive.
            if (there->item->isFolder != item.isDir()) {
                ORAlert::beginSheet(window(), tr("“%1” cannot be added: an item of that name "
                                                 "and another kind is already there.")
                                                  .arg(item.fileName()));
                return;
            }
            clashes << item.fileName();
        }
        taken << item.fileName();
    }
    const QString where = folder.isEmpty() ? QFileInfo(wrapper->archivePath()).fileName()
                                           : QFileInfo(folder).fileName();
    const QString done = tr("Added %n item(s) to “%1”.", nullptr, int(paths.size())).arg(where);
    const ORArchiveEdit edit = ORArchiveEdit::add(paths, folder);
    const QString reveal = joinedName(folder, taken.constFirst());
    if (clashes.isEmpty()) {
        applyChange(edit, done, reveal);
        return;
    }
    QPointer<ORArchiveContentsViewController> self(this);
    QMessageBox *box = ORAlert::beginSheet(
        window(),
        tr("These items are already in “%1”; what is added takes their place:\n%2")
            .arg(where, nameList(clashes)),
        {tr("Replace"), tr("Cancel")}, [self, edit, done, reveal](int answer) {
            if (self && answer == ORAlert::FirstButtonReturn)
                self->applyChange(edit, done, reveal);
        });
    box->setObjectName(QStringLiteral("replaceConfirmation"));
}

void ORArchiveContentsViewController::toggleNewFolder()
{
    if (m_state != Listed || !changeBlocker().isEmpty())
        return;
    const QList<const ORTreeNode *> nodes = selectedNodes();
    const ORTreeNode *node = nodes.size() == 1 ? nodes.constFirst() : model->root();
    if (node && !node->item->isFolder)
        node = node->parent;
    const QString folder = folderOf(node);
    QString name = tr("New Folder");
    for (int n = 2; childNamed(node, name); ++n)
        name = tr("New Folder %1").arg(n);
    QPointer<ORArchiveContentsViewController> self(this);
    askForName(
        tr("New Folder"), tr("Name of the new folder:"), name,
        [self, node](const QString &text) {
            if (!self)
                return QString();
            if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..") ||
                text.contains(QLatin1Char('/')))
                return tr("A folder's name cannot be empty, “.” or “..”, or hold “/”.");
            if (self->childNamed(node, text))
                return tr("An item named “%1” is already there.").arg(text);
            return QString();
        },
        [self, folder](const QString &text) {
            if (self)
                self->applyChange(ORArchiveEdit::makeFolder(joinedName(folder, text)),
                                  tr("Made the folder “%1”.").arg(text), joinedName(folder, text));
        });
}

void ORArchiveContentsViewController::toggleRename()
{
    if (m_state != Listed || !changeBlocker().isEmpty())
        return;
    QList<const ORTreeNode *> nodes = selectedNodes();
    const ORTreeNode *root = model->root();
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
    QPointer<ORArchiveContentsViewController> self(this);
    askForName(
        tr("Rename"), tr("New name of “%1”:").arg(oldName), oldName,
        [self, parent, node, oldName](const QString &text) {
            if (!self)
                return QString();
            if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..") ||
                text.contains(QLatin1Char('/')))
                return tr("A name cannot be empty, “.” or “..”, or hold “/”.");
            const ORTreeNode *there = self->childNamed(parent, text);
            if (text != oldName && there && there != node)
                return tr("An item named “%1” is already there.").arg(text);
            return QString();
        },
        [self, entry, folder, oldName](const QString &text) {
            if (!self || text == oldName)
                return;
            self->applyChange(ORArchiveEdit::rename(entry, joinedName(folder, text)),
                              tr("Renamed “%1” to “%2”.").arg(oldName, text),
                              joinedName(folder, text));
        });
}

void ORArchiveContentsViewController::toggleDelete()
{
    if (m_state != Listed || !changeBlocker().isEmpty())
        return;
    QList<const ORTreeNode *> nodes = selectedNodes();
    nodes.removeAll(model->root());
    if (nodes.isEmpty())
        return;
    QStringList entries, names;
    for (const ORTreeNode *node : std::as_const(nodes)) {
        entries << QString::fromUtf8(node->item->relativePath());
        names << node->item->displayName() +
                     (node->item->isFolder ? tr(" (folder, with all it holds)") : QString());
    }
    const ORArchiveEdit edit = ORArchiveEdit::remove(entries);
    if (edit.namesAfter(wrapper->archiveIndexContents(), {}).isEmpty()) {
        ORAlert::beginSheet(window(), tr("Deleting these items would leave the archive empty; "
                                         "to remove everything, delete the archive file."));
        return;
    }
    const QString archive = QFileInfo(wrapper->archivePath()).fileName();
    const QString text =
        nodes.size() == 1
            ? tr("Delete “%1” from “%2”? This cannot be undone.").arg(names.constFirst(), archive)
            : tr("Delete these %n items from “%1”? This cannot be undone.\n%2", nullptr,
                 int(nodes.size()))
                  .arg(archive, nameList(names));
    const QString done = tr("Deleted %n item(s).", nullptr, int(nodes.size()));
    QPointer<ORArchiveContentsViewController> self(this);
    QMessageBox *box = ORAlert::beginSheet(window(), text, {tr("Delete"), tr("Cancel")},
                                           [self, edit, done](int answer) {
                                               if (self && answer == ORAlert::FirstButtonReturn)
                                                   self->applyChange(edit, done, QString());
                                           });
    box->setObjectName(QStringLiteral("deleteConfirmation"));
}

void ORArchiveContentsViewController::applyChange(const ORArchiveEdit &edit, const QString &done,
                                                  const QString &reveal)
{
    if (m_state != Listed || !wrapper)
        return;
    if (const QString blocker = changeBlocker(); !blocker.isEmpty()) {
        ORAlert::beginSheet(window(), blocker);
        return;
    }
    ORArchiveHandle *handle = wrapper->archive();
    const bool namesEncrypted = handle && handle->namesAreEncrypted();
    if ((wrapper->crypted() || namesEncrypted) && wrapper->password().isEmpty()) {
        // What is added must be encrypted with the archive's own password.
        pendingChange = PendingChange{edit, done, reveal};
        setState(AskingPassword);
        ui->passwordMessage->setText(tr("The archive's password is needed to change it:"));
        ui->passwordField->clear();
        ui->passwordField->setFocus(Qt::OtherFocusReason);
        return;
    }

    ORArchiveEditor::Archive target;
    target.path = wrapper->archivePath();
    target.kind = ORFormatTable::changeKind(QFileInfo(target.path).fileName());
    target.password = wrapper->password();
    target.encryptedNames = namesEncrypted;
    target.nameEncoding = wrapper->nameEncoding();
    target.names = wrapper->archiveIndexContents();
    editor = std::make_shared<ORArchiveEditor>(target);
    changeProgress = std::make_shared<ORWriterProgress>();
    auto result = std::make_shared<ORWriteResult>();
    ORProgressOverlay *cover = newOverlay(tr("Writing the changed archive…"));
    connect(cover, &ORProgressOverlay::cancelRequested, this,
            [progress = changeProgress] { progress->cancel(); });
    setState(Busy);
    changeTimer->start();
    showProgressOfChange();
    const QString password = target.password;
    const QString archiveName = QFileInfo(target.path).fileName();
    cover->run([job = editor, progress = changeProgress, edit,
                result](ORProgressOverlay::Progress &) { *result = job->apply(edit, *progress); },
               [this, result, password, done, reveal, archiveName](bool) {
                   changeTimer->stop();
                   editor.reset();
                   changeProgress.reset();
                   if (result->ok()) {
                       // Listed anew, with the same password and encoding, showing what changed.
                       relistPassword = password.isEmpty() ? QStringLiteral("") : password;
                       revealAfterListing = reveal;
                       noteAfterListing = done;
                       emit changeFinished(true, done);
                       relistArchive();
                       return;
                   }
                   setState(Listed);
                   if (result->status == ORWriteResult::Cancelled) {
                       const QString text =
                           tr("The change was cancelled; “%1” is as it was.").arg(archiveName);
                       setNote(text);
                       emit changeFinished(false, text);
                       return;
                   }
                   const QString text =
                       result->archiveFailed || result->item.isEmpty()
                           ? tr("“%1” was not changed: %2").arg(archiveName, result->cause)
                           : tr("“%1” was not changed: “%2” could not be read: %3")
                                 .arg(archiveName, QFileInfo(result->item).fileName(),
                                      result->cause);
                   setNote(tr("“%1” was not changed.").arg(archiveName));
                   ORAlert::beginSheet(window(), text);
                   emit changeFinished(false, text);
               });
}

void ORArchiveContentsViewController::showProgressOfChange()
{
    if (!overlay || !changeProgress || !editor)
        return;
    switch (editor->phase()) {
    case ORArchiveEditor::Writing:
        overlay->setLabel(tr("Writing the changed archive…"));
        break;
    case ORArchiveEditor::Checking:
        overlay->setLabel(tr("Checking the changed archive…"));
        break;
    case ORArchiveEditor::Replacing:
        overlay->setLabel(tr("Replacing the archive…"));
        break;
    }
    const qint64 total = changeProgress->total();
    overlay->setProgress(qMin(changeProgress->done(), total), total, QString());
}

void ORArchiveContentsViewController::relistArchive()
{
    const QString path = wrapper ? wrapper->archivePath() : listedPath;
    sharedListingState = Listing;
    model->clear();
    ui->searchField->clear();
    startListing(path);
}

void ORArchiveContentsViewController::tryChangePassword(const QString &password)
{
    const quint64 run = ++generation;
    auto accepted = std::make_shared<bool>(false);
    std::shared_ptr<ORUnarchiveWrapper> lister = wrapper;
    ORProgressOverlay *cover = newOverlay(tr("Checking the password…"));
    setState(Busy);
    cover->run(
        [lister, accepted, password](ORProgressOverlay::Progress &) {
            lister->setPassword(password);
            *accepted = lister->checkPassword(lister->passwordTestItem());
        },
        [this, run, accepted](bool cancelled) {
            if (run != generation || !pendingChange)
                return;
            if (cancelled || !*accepted) {
                if (!cancelled)
                    wrapper->setPassword(QString());
                setState(AskingPassword);
                ui->passwordMessage->setText(
                    cancelled ? tr("The archive's password is needed to change it:")
                              : tr("Wrong password, try again"));
                ui->passwordField->setFocus(Qt::OtherFocusReason);
                return;
            }
            const PendingChange change = *std::exchange(pendingChange, std::nullopt);
            setState(Listed);
            applyChange(change.edit, change.done, change.reveal);
        });
}

void ORArchiveContentsViewController::revealEntry(const QString &name)
{
    const ORTreeNode *root = model->root();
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
            at = model->index(it == chain.rbegin() ? 0 : (*it)->row, 0, at);
        const QModelIndex view = proxy->mapFromSource(at);
        ui->ddOutlineView->scrollTo(view);
        ui->ddOutlineView->selectionModel()->setCurrentIndex(
            view, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
}

void ORArchiveContentsViewController::showNextUpdate()
{
    if (m_state != Listed || ui->updateBar->isVisible() || pendingUpdates.isEmpty() || !wrapper)
        return;
    const QString file = pendingUpdates.constFirst();
    ui->updateMessage->setText(
        tr("“%1” was changed in another program. Update it in “%2”?")
            .arg(QFileInfo(file).fileName(), QFileInfo(wrapper->archivePath()).fileName()));
    ui->updateBar->setProperty("tarnvaleFile", file);
    ui->updateBar->show();
    ui->updateButton->setFocus(Qt::OtherFocusReason);
}

void ORArchiveContentsViewController::toggleUpdateEntry()
{
    const QString file = ui->updateBar->property("tarnvaleFile").toString();
    ui->updateBar->hide();
    pendingUpdates.removeAll(file);
    if (file.isEmpty() || !watch->isWatching(file))
        return;
    const QString entry = watch->entryOf(file);
    // What is written now is what the archive will hold; a later save is offered again.
    watch->acknowledge(file);
    applyChange(ORArchiveEdit::replace(entry, file),
                tr("Updated “%1” in the archive.").arg(QFileInfo(file).fileName()), entry);
}

void ORArchiveContentsViewController::toggleIgnoreUpdate()
{
    const QString file = ui->updateBar->property("tarnvaleFile").toString();
    ui->updateBar->hide();
    pendingUpdates.removeAll(file);
    watch->acknowledge(file);
    showNextUpdate();
}
