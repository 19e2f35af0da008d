#include "app/ORPrefsWindow.h"

#include "shared/CustomePanel.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORScreenFit.h"
#include "ui_ORPrefsWindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QShortcut>

namespace {

// Folder-creation modes in the order of the pop-up.
constexpr qint64 kFolderModes[] = {1, 2, 3};

} // namespace

ORPrefsWindow::ORPrefsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ORPrefsWindow>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("prefswindow"));
    ui->createFolderBox->addItem(tr("Only when the archive holds more than one item"));
    ui->createFolderBox->addItem(tr("Always"));
    ui->createFolderBox->addItem(tr("Never"));
    ui->encodingButton->buildEncodingListWithAutoDetect();
    loadSettings();
    // Settings take effect as they change: closing is all there is to do, with the button
    // or with Escape.
    ui->closeButtons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(ui->closeButtons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // On a small screen the window must not reach past its edges: first shown over the
    // window it was opened from, always within the screen.
    ORScreenFit::keepOnScreen(this, true);

    // Every control writes its setting at once; loading the stored values writes nothing.
    const auto destination = [this](qint64 kind) {
        return [this, kind](bool checked) {
            if (checked && !loading)
                ORPrefsDefault::setExtractToFolder(kind);
        };
    };
    connect(ui->destinationNextToArchive, &QRadioButton::toggled, this, destination(1));
    connect(ui->destinationFolder, &QRadioButton::toggled, this, destination(2));
    connect(ui->destinationAsk, &QRadioButton::toggled, this, destination(3));
    connect(ui->chooseFolderButton, &QPushButton::clicked, this, &ORPrefsWindow::chooseFolder);
    connect(ui->createFolderBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!loading && index >= 0 && index < int(std::size(kFolderModes)))
            ORPrefsDefault::setCreateFolder(kFolderModes[index]);
    });
    connect(ui->modifiedDateBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading)
            ORPrefsDefault::setModifiedDate(on ? 2 : 1);
    });
    const auto flag = [this](void (*setter)(bool)) {
        return [this, setter](bool on) {
            if (!loading)
                setter(on);
        };
    };
    connect(ui->changeDateBox, &QCheckBox::toggled, this, flag(&ORPrefsDefault::setChangeDate));
    connect(ui->removeArchiveBox, &QCheckBox::toggled, this,
            flag(&ORPrefsDefault::setRemoveArchive));
    connect(ui->openFolderBox, &QCheckBox::toggled, this, flag(&ORPrefsDefault::setOpenFolder));
    connect(ui->listArchiveBox, &QCheckBox::toggled, this, flag(&ORPrefsDefault::setListArchive));
    connect(ui->changeViewModeBox, &QCheckBox::toggled, this, [this](bool on) {
        if (loading)
            return;
        ORPrefsDefault::setChangeViewMode(on);
        emit viewModeChanged(on);
    });
    connect(ui->encodingButton, &QComboBox::activated, this,
            [this] { ORPrefsDefault::setFileEncode(ui->encodingButton->selectedTag()); });
    connect(ui->thresholdBox, &QSpinBox::valueChanged, this, [this](int value) {
        if (!loading)
            ORPrefsDefault::setAutoThreshold(value);
    });
}

ORPrefsWindow::~ORPrefsWindow() = default;

void ORPrefsWindow::loadSettings()
{
    loading = true;
    switch (ORPrefsDefault::extractToFolder()) {
    case 2:
        ui->destinationFolder->setChecked(true);
        break;
    case 3:
        ui->destinationAsk->setChecked(true);
        break;
    default: // any other value extracts next to the archive
        ui->destinationNextToArchive->setChecked(true);
        break;
    }
    ui->desktopFolderLabel->setText(QDir::toNativeSeparators(ORPrefsDefault::desktop()));
    const qint64 mode = ORPrefsDefault::creatFolder();
    ui->createFolderBox->setCurrentIndex(mode == 2 ? 1 : mode == 3 ? 2 : 0);
    ui->modifiedDateBox->setChecked(ORPrefsDefault::modifiedDate() == 2);
    ui->changeDateBox->setChecked(ORPrefsDefault::changeDate());
    ui->removeArchiveBox->setChecked(ORPrefsDefault::removeArchive());
    ui->openFolderBox->setChecked(ORPrefsDefault::openFolder());
    if (!ui->encodingButton->selectItemWithTag(ORPrefsDefault::fileEncode()))
        ui->encodingButton->selectItemWithTag(0);
    ui->thresholdBox->setValue(
        int(qBound(qint64(0), ORPrefsDefault::autoThreshold(), qint64(100))));
    ui->listArchiveBox->setChecked(ORPrefsDefault::listArchive());
    ui->changeViewModeBox->setChecked(ORPrefsDefault::changeViewMode());
    loading = false;
}

void ORPrefsWindow::showEvent(QShowEvent *event)
{
    // Another window (the task window's pop-up, the form switch) may have changed a value.
    loadSettings();
    QWidget::showEvent(event);
}

void ORPrefsWindow::chooseFolder()
{
    if (panel) {
        panel->raise();
        return;
    }
    QFileDialog *dialog = CustomePanel::openPanelWithTitleMessage(
        tr("Select the folder to extract archives into"), tr("Choose"), false, false, true, true,
        ORPrefsDefault::desktop(), QStringList(), this);
    dialog->setObjectName(QStringLiteral("folderPanel"));
    panel = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        dialog->deleteLater();
        const QString chosen = dialog->selectedFiles().value(0);
        if (result != QDialog::Accepted || chosen.isEmpty())
            return;
        ORPrefsDefault::setDesktop(chosen);
        // A folder chosen here is where archives go from now on.
        ORPrefsDefault::setExtractToFolder(2);
        loadSettings();
    });
    dialog->open();
}
