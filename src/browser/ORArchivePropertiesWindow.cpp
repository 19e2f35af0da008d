#include "browser/ORArchivePropertiesWindow.h"

#include "shared/ORUtilities.h"

#include "ui_ORArchivePropertiesWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPromise>
#include <QPushButton>
#include <QtConcurrent>

ORArchivePropertiesWindow::ORArchivePropertiesWindow(const Listing &listing, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ORArchivePropertiesWindow>()), m_listing(listing)
{
    ui->setupUi(this);
    setWindowTitle(tr("Properties of \"%1\"").arg(QFileInfo(listing.path).fileName()));
    QPushButton *close = ui->buttonBox->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setFocus(Qt::OtherFocusReason);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->shaStopButton, &QPushButton::clicked, this,
            &ORArchivePropertiesWindow::stopChecksum);
    showListing();

    const QString reading = tr("Reading…");
    for (QLabel *label : {ui->formatValue, ui->methodsValue, ui->volumesValue, ui->creatorValue})
        label->setText(reading);
    ui->shaValue->setText(tr("Waiting…"));
    ui->shaProgress->setValue(0);

    connect(&m_summary, &QFutureWatcherBase::finished, this, [this] {
        if (!m_summary.future().isCanceled() && m_summary.future().resultCount() > 0)
            showSummary(m_summary.result());
        startChecksum();
    });
    const QString path = listing.path;
    const QString password = listing.password;
    m_summary.setFuture(
        QtConcurrent::run([path, password] { return ORArchiveProperties::read(path, password); }));
}

ORArchivePropertiesWindow::~ORArchivePropertiesWindow()
{
    // The workers see it at their next block and end; they touch nothing of the window.
    m_summary.disconnect(this);
    m_checksum.disconnect(this);
    m_checksum.cancel();
    m_summary.waitForFinished();
    m_checksum.waitForFinished();
}

void ORArchivePropertiesWindow::showListing()
{
    const QLocale locale;
    // The whole path in the tooltip; in the window, its middle left out when it is long.
    const QString path = QDir::toNativeSeparators(m_listing.path);
    ui->nameValue->setText(ui->nameValue->fontMetrics().elidedText(path, Qt::ElideMiddle, 440));
    ui->nameValue->setToolTip(path);
    ui->contentsValue->setText(tr("%Ln files", nullptr, m_listing.files) + QStringLiteral(", ") +
                               tr("%Ln folders", nullptr, m_listing.folders));
    const qint64 packed = QFileInfo(m_listing.path).size();
    if (m_listing.unpackedSize < 0) {
        ui->unpackedValue->setText(tr("Unknown"));
    } else {
        QString text = ORUtilities::sizeFormatForNumber(m_listing.unpackedSize);
        if (m_listing.unpackedSize > 0)
            // The share of the unpacked size that the archive takes on disk.
            text += QLatin1Char(' ') +
                    tr("(compressed to %1 %)")
                        .arg(locale.toString(
                            100.0 * double(packed) / double(m_listing.unpackedSize), 'f', 1));
        ui->unpackedValue->setText(text);
    }
    if (m_listing.namesEncrypted)
        ui->encryptedValue->setText(tr("Yes, the names too"));
    else if (m_listing.encryptedEntries > 0)
        ui->encryptedValue->setText(
            tr("Yes, %Ln files, but not the names", nullptr, m_listing.encryptedEntries));
    else
        ui->encryptedValue->setText(tr("No"));
    ui->sizeValue->setText(ORUtilities::sizeFormatForNumber(packed));
}

void ORArchivePropertiesWindow::showSummary(const ORArchiveProperties::Summary &summary)
{
    ui->formatValue->setText(summary.format.isEmpty() ? tr("Unknown") : summary.format);
    ui->methodsValue->setText(summary.methods.isEmpty()
                                  ? tr("Not recorded")
                                  : summary.methods.join(QStringLiteral(", ")));
    if (summary.volumes.size() > 1) {
        QStringList names;
        for (const QString &volume : summary.volumes)
            names << QFileInfo(volume).fileName();
        ui->volumesValue->setText(tr("%Ln volumes: %1", nullptr, int(summary.volumes.size()))
                                      .arg(names.join(QStringLiteral(", "))));
        ui->sizeValue->setText(ORUtilities::sizeFormatForNumber(summary.sizeOnDisk));
    } else {
        ui->volumesValue->setText(tr("One file"));
    }
    ui->creatorValue->setText(summary.creator.isEmpty() ? tr("Not recorded") : summary.creator);
    ui->commentValue->setPlainText(summary.comment);
    ui->commentValue->setPlaceholderText(tr("None"));
    if (summary.namesEncrypted && !m_listing.namesEncrypted)
        ui->encryptedValue->setText(tr("Yes, the names too"));
}

void ORArchivePropertiesWindow::startChecksum()
{
    ui->shaValue->setText(tr("Computing…"));
    connect(&m_checksum, &QFutureWatcherBase::progressValueChanged, ui->shaProgress,
            &QProgressBar::setValue);
    connect(&m_checksum, &QFutureWatcherBase::finished, this,
            &ORArchivePropertiesWindow::checksumEnded);
    const QString path = m_listing.path;
    m_checksum.setFuture(QtConcurrent::run([path](QPromise<QByteArray> &promise) {
        promise.setProgressRange(0, 1000);
        const QByteArray hash =
            ORArchiveProperties::sha256(path, [&promise](qint64 done, qint64 total) {
                promise.setProgressValue(total > 0 ? int(1000 * done / total) : 1000);
                return !promise.isCanceled();
            });
        if (!hash.isEmpty())
            promise.addResult(hash);
    }));
}

void ORArchivePropertiesWindow::stopChecksum()
{
    ui->shaStopButton->setEnabled(false);
    m_checksum.cancel();
}

void ORArchivePropertiesWindow::checksumEnded()
{
    ui->shaStopButton->setEnabled(false);
    ui->shaProgress->hide();
    ui->shaStopButton->hide();
    if (!m_checksum.future().isCanceled() && m_checksum.future().resultCount() > 0) {
        m_sha256 = m_checksum.result();
        ui->shaValue->setText(QString::fromLatin1(m_sha256.toHex()));
    } else if (m_checksum.future().isCanceled()) {
        ui->shaValue->setText(tr("Stopped"));
    } else {
        ui->shaValue->setText(tr("The file could not be read."));
    }
    m_done = true;
    emit finished();
}
