#include "browser/ORArchiveContentsViewController.h"

#include "app/CustomePanel.h"
#include "app/ORAlert.h"
#include "app/ORPrefsDefault.h"
#include "app/ORSupportedFormats.h"
#include "app/ORUtilities.h"
#include "archive/ORArchiveFiles.h"
#include "archive/ORArchiveHandle.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORUnarchiveWrapper.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/OREncodePopButton.h"
#include "mainwindow/ORPreviewButtonDelegate.h"
#include "mainwindow/ORPreviewLoader.h"
#include "mainwindow/ORPreviewWindow.h"
#include "mainwindow/ORProgressOverlay.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "platform/ORTempFolder.h"
#include "ui_ORArchiveContentsViewController.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QSet>
#include <QShortcut>
#include <QStandardItemModel>
#include <QUrl>
#include <QVBoxLayout>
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
            item->itemName(),
            ORArchiveManageController::localizedDescriptionOfError(handle->lastError())));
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
    ui->dropColorView->setVisible(state == Empty || state == AskingEncoding ||
                                  state == AskingPassword);
    ui->contentsView->setVisible(state == Listed || state == Busy);
    ui->encodingBar->setVisible(state == AskingEncoding);
    ui->passWdPanel->setVisible(state == AskingPassword);
    ui->searchField->setEnabled(listed);
    setBtnEnable(listed);
    if (state == Empty)
        ui->dropView->setText(dropText());
    if (state != Listed)
        setNote(QString());
    updateStatus();
    emit stateChanged(state);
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
    const bool selection = enable && !selectedNodes().isEmpty();
    ui->btnExtractSelected->setEnabled(enable);
    ui->btnPreview->setEnabled(selection);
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
    ui->statusLine->setText((count == 1 ? tr("1 entry") : tr("%1 entries").arg(count)) +
                            QStringLiteral(", ") +
                            tr("%1 in all").arg(ORUtilities::sizeFormatForNumber(total)));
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
            delete old;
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
    ORProgressOverlay *cover = newOverlay(tr("Reading the archive…"));
    cover->setCountText(tr("%1 entries read"));
    setState(Busy);
    ui->contentsView->setVisible(false);
    cover->run(
        [result, path, folder](ORProgressOverlay::Progress &progress) {
            result->wrapper = std::make_shared<ORUnarchiveWrapper>(path);
            if (progress.isCancelled())
                return;
            if (!result->wrapper->chooseNameEncoding(&result->sample)) {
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
        [this, run, result](bool cancelled) {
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
                askForPassword(false);
                return;
            }
            if (wrapper->archiveContents().empty()) {
                sharedListingState = NoEntries;
                setState(Empty);
                showInformation();
                return;
            }
            if (wrapper->crypted()) {
                askForPassword(false);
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
    cover->setCountText(tr("%1 entries read"));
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
                askForPassword(false);
                return;
            }
            if (cancelled || !result->listed || wrapper->archiveContents().empty()) {
                setState(Empty);
                return;
            }
            if (wrapper->crypted()) {
                askForPassword(false);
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
            ORArchiveManageController::setGlobalPassword(password, 0);
            showTree(std::move(result->tree));
        });
}

void ORArchiveContentsViewController::togglePasswordCancel()
{
    sharedListingState = PasswordRefused;
    ui->passwordField->clear();
    setState(Empty);
}

// ---- clearing and help ----

void ORArchiveContentsViewController::toggleClearAll()
{
    QPointer<ORArchiveContentsViewController> self(this);
    ORAlert::beginSheet(window(), tr("Are you sure to remove all files?"), {tr("Yes"), tr("No")},
                        [self](int answer) {
                            if (self && answer == ORAlert::FirstButtonReturn)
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
    cover->setCountText(tr("%1 items written"));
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
    cover->setCountText(tr("%1 items written"));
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
    ORProgressOverlay *cover = newOverlay(tr("Opening…"));
    setState(Busy);
    cover->run(
        [lister, nodes, staging, written, failures](ORProgressOverlay::Progress &progress) {
            *written = writeNodes(*lister, nodes, staging, progress, failures.get());
        },
        [this, written, failures](bool cancelled) {
            setState(Listed);
            if (cancelled)
                return;
            if (written->isEmpty()) {
                ORAlert::beginSheet(window(), tr("These items could not be written:\n%1")
                                                  .arg(failures->join(QLatin1Char('\n'))));
                return;
            }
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
