#include "compression/ORPackViewController.h"

#include "archive/writers/ORNamePatterns.h"
#include "archive/writers/ORWriterProgress.h"
#include "compression/ORCompressionJob.h"
#include "compression/ORPackFilesModel.h"
#include "compression/ORTableCellView.h"
#include "compression/ORTransferText.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/CustomePanel.h"
#include "shared/ORAlert.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewLoader.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORProgressOverlay.h"
#include "shared/ORUtilities.h"
#include "ui_ORPackViewController.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Sizes are measured off the main thread, one item at a time, so that a large folder
// does not hold up the others' rows for long nor take both cores.
QThreadPool *sizePool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

QString levelTitle(ORCompressionLevel level)
{
    switch (level) {
    case ORCompressionLevel::Store:
        return ORPackViewController::tr("Store");
    case ORCompressionLevel::Fast:
        return ORPackViewController::tr("Fast");
    case ORCompressionLevel::Normal:
        return ORPackViewController::tr("Normal");
    case ORCompressionLevel::Best:
        return ORPackViewController::tr("Best");
    }
    return {};
}

qint64 itemSize(const QString &path)
{
    return ORUtilities::isFolder(path) ? ORUtilities::folderSizeForPath(path)
                                       : ORUtilities::fileSizeForPath(path);
}

} // namespace

ORPackViewController::ORPackViewController(QWidget *parent)
    : ORBaseViewCter(parent), ui(std::make_unique<Ui::ORPackViewController>()),
      model(new ORPackFilesModel(this)), progressTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Compress"));
    ui->setupUi(this);
    ui->contentsView->setDelegate(this);
    ui->dropView->setDelegate(this);
    ui->arcDrogImageView->setDelegate(this);
    ui->arcDrogImageView->setPixmap(toolbarItemImage().pixmap(QSize(96, 96)));

    ORTableView *table = ui->arcTableView;
    table->setModel(model);
    table->setEDelegate(this);
    auto *cells = new ORTableCellView(table);
    table->setItemDelegateForColumn(ORPackFilesModel::ButtonsColumn, cells);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setShowGrid(false);
    table->setIconSize(QSize(20, 20));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(28);
    table->horizontalHeader()->setSectionResizeMode(ORPackFilesModel::NameColumn,
                                                    QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(ORPackFilesModel::SizeColumn,
                                                    QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(ORPackFilesModel::ButtonsColumn,
                                                    QHeaderView::Fixed);
    table->horizontalHeader()->resizeSection(ORPackFilesModel::ButtonsColumn, 64);
    connect(cells, &ORTableCellView::closeClicked, this, &ORPackViewController::closeButton);
    connect(cells, &ORTableCellView::previewClicked, this, &ORPackViewController::previewItem);
    connect(table, &ORTableView::deleteRequested, this, &ORPackViewController::removeSelectedRows);

    ui->btnKindPopButton->addItems(ORCompressionJob::kinds());
    connect(ui->btnKindPopButton, &QComboBox::currentIndexChanged, this,
            &ORPackViewController::toggleSelectArchiveKind);
    connect(ui->btnExtract, &QPushButton::clicked, this, &ORPackViewController::toggleAchive);
    connect(ui->btnAdd, &QPushButton::clicked, this, &ORPackViewController::toggleAddItems);
    connect(ui->btnAddItems, &QPushButton::clicked, this, &ORPackViewController::toggleAddItems);
    connect(ui->btnClear, &QPushButton::clicked, this, &ORPackViewController::toggleClearAll);
    connect(ui->btnShowInFolder, &QPushButton::clicked, this,
            &ORPackViewController::showResultInFolder);
    connect(ui->archiveNameField, &QLineEdit::textEdited, this, [this] {
        m_nameEdited = true;
        updateCompressButton();
    });
    // The kind's extension is shown beside the field: typed into it, it goes.
    connect(ui->archiveNameField, &QLineEdit::editingFinished, this, [this] {
        QLineEdit *field = ui->archiveNameField;
        const QString name =
            ORCompressionJob::nameWithoutExtension(field->text().trimmed(), m_archiveExtension);
        if (name != field->text().trimmed())
            field->setText(name);
    });
    connect(ui->passwordTextField, &QLineEdit::textChanged, this,
            &ORPackViewController::updatePasswordState);
    connect(ui->confirmPasswordField, &QLineEdit::textChanged, this,
            &ORPackViewController::updatePasswordState);
    connect(ui->showPasswordCheck, &QCheckBox::toggled, this,
            &ORPackViewController::updatePasswordState);

    // The options, each remembered as soon as it is changed.
    for (ORCompressionLevel level : {ORCompressionLevel::Store, ORCompressionLevel::Fast,
                                     ORCompressionLevel::Normal, ORCompressionLevel::Best})
        ui->levelPopButton->addItem(levelTitle(level), int(level));
    restoreOptions();
    connect(ui->levelPopButton, &QComboBox::activated, this, &ORPackViewController::levelChosen);
    connect(ui->solidCheck, &QCheckBox::toggled, this, &ORPrefsDefault::setCompressSolid);
    connect(ui->encryptNamesCheck, &QCheckBox::toggled, this,
            &ORPrefsDefault::setCompressEncryptNames);
    connect(ui->splitCheck, &QCheckBox::toggled, this, [this](bool on) {
        ORPrefsDefault::setCompressSplit(on);
        updateOptions();
    });
    connect(ui->volumeSizeSpin, &QSpinBox::valueChanged, this,
            [](int megabytes) { ORPrefsDefault::setCompressVolumeSize(megabytes); });
    connect(ui->leaveOutCheck, &QCheckBox::toggled, this, [this](bool on) {
        ORPrefsDefault::setCompressLeaveOut(on);
        updateOptions();
        updateArchiveName();
    });
    connect(ui->leaveOutField, &QLineEdit::editingFinished, this, [this] {
        const QStringList names = ORNamePatterns::parse(ui->leaveOutField->text());
        ORPrefsDefault::setCompressLeftOutNames(names);
        ui->leaveOutField->setText(names.join(QStringLiteral(", ")));
        updateArchiveName();
    });

    progressTimer->setInterval(200);
    connect(progressTimer, &QTimer::timeout, this, &ORPackViewController::showProgress);
    ui->resultView->hide();
    reloadDData();
}

ORPackViewController::~ORPackViewController()
{
    if (m_progress)
        m_progress->cancel();
}

void ORPackViewController::initNib(const QString &, ORBasedViewCterDelegate *delegate)
{
    // The layout is loaded when the pane is made; only the maker is kept.
    setDelegate(delegate);
}

QIcon ORPackViewController::toolbarItemImage() const
{
    return QIcon(QStringLiteral(":/icons/compressor.svg"));
}

QStringList ORPackViewController::filesArray() const
{
    return model->paths();
}

void ORPackViewController::showEvent(QShowEvent *event)
{
    ORBaseViewCter::showEvent(event);
    reloadDData();
}

void ORPackViewController::obtainFilesPath(const QStringList &paths)
{
    loadFilesPath(paths);
    reloadTableViewData();
}

void ORPackViewController::obtainFilesPathImage(const QStringList &paths)
{
    obtainFilesPath(paths);
}

void ORPackViewController::tableViewDidClickedRow(ORTableView *, qint64)
{
    // A click on a row only selects it.
}

void ORPackViewController::loadFilesPath(const QStringList &paths)
{
    QStringList items;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // What is no longer there (or was never a file) is not listed.
        if (info.exists() || info.isSymLink())
            items << QDir::cleanPath(info.absoluteFilePath());
    }
    if (items.isEmpty())
        return;
    for (const QString &path : model->addPaths(items))
        measure(path);
    // The destination panel starts in the folder of the first item.
    m_destArchivePath = QFileInfo(model->paths().constFirst()).absolutePath();
    ui->resultView->hide();
}

void ORPackViewController::measure(const QString &path)
{
    auto *watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher, path] {
        model->setSize(path, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(sizePool(), itemSize, path));
}

void ORPackViewController::reloadTableViewData()
{
    QMetaObject::invokeMethod(this, &ORPackViewController::reloadDData, Qt::QueuedConnection);
}

void ORPackViewController::reloadDData()
{
    const bool empty = model->rowCount() == 0;
    ui->contentsView->setVisible(!empty);
    ui->dropColorView->setVisible(empty);
    ui->btnClear->setEnabled(!empty);
    ui->btnKindPopButton->setEnabled(!empty);
    toggleSelectArchiveKind();
    ui->arcTableView->viewport()->update();
}

void ORPackViewController::toggleSelectArchiveKind()
{
    m_archiveExtension = ui->btnKindPopButton->currentText();
    const bool empty = model->rowCount() == 0;
    ui->encryptView->setVisible(!empty && ORCompressionJob::takesPassword(m_archiveExtension));
    ui->compressOptionsView->setVisible(!empty);
    updateOptions();
    updateArchiveName();
    updatePasswordState();
}

void ORPackViewController::restoreOptions()
{
    const QSignalBlocker solid(ui->solidCheck), names(ui->encryptNamesCheck), split(ui->splitCheck),
        size(ui->volumeSizeSpin), leaveOut(ui->leaveOutCheck);
    ui->solidCheck->setChecked(ORPrefsDefault::compressSolid());
    ui->encryptNamesCheck->setChecked(ORPrefsDefault::compressEncryptNames());
    ui->splitCheck->setChecked(ORPrefsDefault::compressSplit());
    ui->volumeSizeSpin->setValue(
        int(qBound(qint64(ui->volumeSizeSpin->minimum()), ORPrefsDefault::compressVolumeSize(),
                   qint64(ui->volumeSizeSpin->maximum()))));
    ui->leaveOutCheck->setChecked(ORPrefsDefault::compressLeaveOut());
    ui->leaveOutField->setText(ORPrefsDefault::compressLeftOutNames().join(QStringLiteral(", ")));
}

// The options that the kind takes, its levels, and the level last chosen for it.
void ORPackViewController::updateOptions()
{
    const QString kind = m_archiveExtension;
    const QList<ORCompressionLevel> levels = ORCompressionJob::levels(kind);
    auto *items = qobject_cast<QStandardItemModel *>(ui->levelPopButton->model());
    for (int row = 0; row < ui->levelPopButton->count(); ++row) {
        const auto level = ORCompressionLevel(ui->levelPopButton->itemData(row).toInt());
        if (QStandardItem *item = items ? items->item(row) : nullptr)
            item->setEnabled(levels.contains(level));
    }
    // A kind without levels (tar, cpio, iso) keeps its files as they are.
    ORCompressionLevel level = ORCompressionLevel::Store;
    if (!levels.isEmpty()) {
        const int chosen = ORPrefsDefault::compressionLevel(kind);
        level = ORCompressionJob::levelFor(
            kind, chosen >= 0 ? std::optional(ORCompressionLevel(chosen)) : std::nullopt);
    }
    {
        const QSignalBlocker blocker(ui->levelPopButton);
        ui->levelPopButton->setCurrentIndex(ui->levelPopButton->findData(int(level)));
    }
    ui->levelPopButton->setEnabled(!levels.isEmpty());
    const bool sevenZip = kind == QLatin1String("7z");
    ui->solidCheck->setVisible(sevenZip);
    ui->encryptNamesCheck->setVisible(sevenZip);
    const bool splits = sevenZip || kind == QLatin1String("zip");
    ui->splitCheck->setVisible(splits);
    ui->volumeSizeSpin->setVisible(splits);
    ui->volumeHint->setVisible(splits);
    ui->volumeSizeSpin->setEnabled(ui->splitCheck->isChecked());
    ui->volumeHint->setEnabled(ui->splitCheck->isChecked());
    ui->leaveOutField->setEnabled(ui->leaveOutCheck->isChecked());
}

void ORPackViewController::levelChosen()
{
    const QList<ORCompressionLevel> levels = ORCompressionJob::levels(m_archiveExtension);
    if (!levels.isEmpty())
        ORPrefsDefault::setCompressionLevel(m_archiveExtension,
                                            ui->levelPopButton->currentData().toInt());
}

ORCompressionOptions ORPackViewController::compressionOptions() const
{
    ORCompressionOptions options;
    if (!ORCompressionJob::levels(m_archiveExtension).isEmpty())
        options.level = ORCompressionLevel(ui->levelPopButton->currentData().toInt());
    options.solid = ui->solidCheck->isChecked();
    options.encryptNames = ui->encryptNamesCheck->isChecked();
    if (ui->splitCheck->isChecked())
        options.volumeSize = qint64(ui->volumeSizeSpin->value()) * 1048576;
    if (ui->leaveOutCheck->isChecked())
        options.excluded = ORNamePatterns::parse(ui->leaveOutField->text());
    return options;
}

void ORPackViewController::updateArchiveName()
{
    ORCompressionJob job(model->paths(), m_archiveExtension, QString(), QString());
    job.setOptions(compressionOptions());
    const QStringList names = job.archiveBaseNames();
    const bool single = names.size() <= 1;
    if (names.isEmpty())
        m_nameEdited = false;
    if (!m_nameEdited || !single)
        ui->archiveNameField->setText(names.join(QStringLiteral(", ")));
    if (!single)
        m_nameEdited = false;
    ui->archiveNameField->setEnabled(single && !names.isEmpty());
    ui->archiveSuffixLabel->setText(QLatin1Char('.') + m_archiveExtension);
    ui->archiveNameHint->setVisible(!single);
}

bool ORPackViewController::passwordsMatch() const
{
    // Shown in clear, the password is seen as typed and needs no second entry.
    return ui->showPasswordCheck->isChecked() ||
           ui->passwordTextField->text() == ui->confirmPasswordField->text();
}

void ORPackViewController::updatePasswordState()
{
    const bool shown = ui->showPasswordCheck->isChecked();
    ui->passwordTextField->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    ui->confirmPasswordField->setVisible(!shown);
    ui->confirmLabel->setVisible(!shown);
    const bool mismatch = !passwordsMatch() && !ui->confirmPasswordField->text().isEmpty();
    ui->passwordHintLabel->setText(mismatch ? tr("The passwords do not match.") : QString());
    // Names are encrypted only with a password.
    ui->encryptNamesCheck->setEnabled(!ui->passwordTextField->text().isEmpty());
    updateCompressButton();
}

void ORPackViewController::updateCompressButton()
{
    const QString name = ui->archiveNameField->text().trimmed();
    const bool nameOk = !ui->archiveNameField->isEnabled() ||
                        (!name.isEmpty() && name != QLatin1String(".") &&
                         name != QLatin1String("..") && !name.contains(QLatin1Char('/')));
    const bool passwordOk =
        !ORCompressionJob::takesPassword(m_archiveExtension) || passwordsMatch();
    ui->btnExtract->setEnabled(model->rowCount() > 0 && nameOk && passwordOk);
}

void ORPackViewController::closeButton(int row)
{
    if (row < 0 || row >= model->rowCount())
        return;
    model->removeRowAt(row);
    reloadTableViewData();
}

void ORPackViewController::removeSelectedRows()
{
    QList<int> rows;
    for (const QModelIndex &index : ui->arcTableView->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        model->removeRowAt(row);
    if (!rows.isEmpty())
        reloadTableViewData();
}

void ORPackViewController::toggleClearAll()
{
    ORAlert::beginSheet(window(), tr("Are you sure to remove all files?"), {tr("Yes"), tr("No")},
                        [pane = QPointer<ORPackViewController>(this)](int answer) {
                            if (!pane || answer != ORAlert::FirstButtonReturn)
                                return;
                            pane->model->clear();
                            pane->m_nameEdited = false;
                            pane->ui->encryptView->hide();
                            pane->reloadTableViewData();
                        });
}

void ORPackViewController::previewItem(int row)
{
    if (row < 0 || row >= model->rowCount())
        return;
    const QString path = model->paths().at(row);
    const QString title = QFileInfo(path).fileName();
    // The file is read on a worker; the window shows it when it is ready.
    auto *watcher = new QFutureWatcher<ORPreviewContent>(this);
    connect(watcher, &QFutureWatcher<ORPreviewContent>::finished, this, [watcher, path] {
        ORPreviewWindow::shared()->showContent(watcher->result(),
                                               [path] { ORDesktop::instance()->openFile(path); });
        watcher->deleteLater();
    });
    if (ORUtilities::isFolder(path))
        watcher->setFuture(QtConcurrent::run(ORPreviewLoader::iconContent, path, title, QString()));
    else
        watcher->setFuture(QtConcurrent::run(ORPreviewLoader::load, path, title));
}

void ORPackViewController::toggleAddItems()
{
    if ((m_overlay && m_overlay->isRunning()) || m_panel)
        return;
    const QStringList listed = model->paths();
    const QString start =
        listed.isEmpty() ? QDir::homePath() : QFileInfo(listed.constLast()).absolutePath();
    QFileDialog *panel = CustomePanel::openPanelWithTitleMessage(
        tr("Select files and folders to compress"), tr("Add"), true, true, true, false, start, {},
        window());
    panel->setObjectName(QStringLiteral("addItemsPanel"));
    m_panel = panel;
    connect(panel, &QFileDialog::finished, this, [this, panel](int accepted) {
        const QStringList chosen = panel->selectedFiles();
        panel->deleteLater();
        if (accepted && !chosen.isEmpty())
            obtainFilesPath(chosen);
    });
    panel->open();
}

void ORPackViewController::toggleAchive()
{
    if (m_overlay && m_overlay->isRunning())
        return;
    QFileDialog *panel = CustomePanel::openPanelWithTitleMessage(
        tr("Please select the destination"), tr("Compress"), false, false, true, true,
        m_destArchivePath.isEmpty() ? QDir::homePath() : m_destArchivePath, {}, window());
    panel->setFileMode(QFileDialog::Directory);
    panel->setOption(QFileDialog::ShowDirsOnly);
    m_panel = panel;
    connect(panel, &QFileDialog::finished, this, [this, panel](int accepted) {
        const QStringList chosen = panel->selectedFiles();
        panel->deleteLater();
        if (!accepted || chosen.isEmpty())
            return;
        m_destArchivePath = chosen.constFirst();
        archive();
    });
    panel->open();
}

void ORPackViewController::archive()
{
    if (model->rowCount() == 0) {
        ORAlert::beginSheet(window(), tr("Please drag files and folers here!"));
        return;
    }
    // After the panel has closed.
    QMetaObject::invokeMethod(this, &ORPackViewController::executeArchive, Qt::QueuedConnection);
}

void ORPackViewController::executeArchive()
{
    if (m_archiveExtension.isEmpty() || (m_overlay && m_overlay->isRunning()))
        return;
    m_password = ORCompressionJob::takesPassword(m_archiveExtension) ? ui->passwordTextField->text()
                                                                     : QString();
    auto job = std::make_shared<ORCompressionJob>(model->paths(), m_archiveExtension, m_password,
                                                  m_destArchivePath);
    if (ui->archiveNameField->isEnabled())
        job->setArchiveName(ui->archiveNameField->text().trimmed());
    job->setOptions(compressionOptions());
    m_password.clear();
    ui->resultView->hide();

    if (m_overlay)
        m_overlay->deleteLater();
    m_overlay = new ORProgressOverlay(this);
    m_overlay->setLabel(tr("Compressing…"));
    m_progress = std::make_shared<ORWriterProgress>();
    m_result = std::make_shared<ORCompressionResult>();
    connect(m_overlay, &ORProgressOverlay::cancelRequested, this,
            [progress = m_progress] { progress->cancel(); });
    elapsed.start();
    progressTimer->start();
    showProgress();
    m_overlay->run([job, progress = m_progress, result = m_result](
                       ORProgressOverlay::Progress &) { *result = job->run(*progress); },
                   [this](bool cancelled) { compressionDone(cancelled); });
}

void ORPackViewController::showProgress()
{
    if (!m_overlay || !m_progress)
        return;
    const qint64 total = m_progress->total();
    const qint64 done = qMin(m_progress->done(), total);
    m_overlay->setProgress(done, total,
                           total > 0 ? ORTransferText::describe(done, total, elapsed.elapsed())
                                     : QString());
}

void ORPackViewController::compressionDone(bool)
{
    progressTimer->stop();
    m_lastResult = *m_result;
    m_progress.reset();
    if (m_lastResult.ok()) {
        QStringList names;
        for (const QString &archive : m_lastResult.archives)
            names << QFileInfo(archive).fileName();
        QString text;
        if (names.size() == 1)
            text = tr("Compressed into “%1”.").arg(names.constFirst());
        else if (names.size() <= 3)
            text = tr("Compressed into %1.").arg(names.join(QStringLiteral(", ")));
        else // volumes
            text = tr("Compressed into %n files, “%1” to “%2”.", nullptr, int(names.size()))
                       .arg(names.constFirst(), names.constLast());
        ui->resultLabel->setText(text);
        ui->resultView->show();
        // The notification offers to open the folder that holds the archives.
        ORNotifier::instance()->notify(
            tr("Compression finished"), text,
            QFileInfo(m_lastResult.archives.constFirst()).absolutePath());
    } else if (m_lastResult.status == ORWriteResult::Failed) {
        ORAlert::beginSheet(window(), m_lastResult.message);
    }
    emit compressionFinished();
}

void ORPackViewController::showResultInFolder()
{
    if (!m_lastResult.archives.isEmpty())
        ORDesktop::instance()->revealItem(m_lastResult.archives.constFirst());
}
