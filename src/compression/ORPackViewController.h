#pragma once

#include "compression/ORCompressionOptions.h"
#include "compression/ORCompressionResult.h"
#include "compression/ORDropFilesImageView.h"
#include "compression/ORDropFilesView.h"
#include "compression/ORTableView.h"
#include "shared/ORBaseViewCter.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <memory>

class ORPackFilesModel;
class ORProgressOverlay;
class ORWriterProgress;
class QTimer;
namespace Ui {
class ORPackViewController;
}

// The "Compress" pane: files and folders dropped on it (or given with --compress) are
// listed with their sizes; the user picks the kind, for zip and 7z a password (typed
// twice), the archive's name, the options (level; for 7z solid and encrypted names; zip
// and 7z in volumes; names left out), then a destination, and the items are compressed on
// a worker behind a progress overlay with Cancel. The options are remembered. Failures are shown
// with the item and the cause; a finished archive can be shown in its folder.
class ORPackViewController : public ORBaseViewCter,
                             public ORDropFilesViewDelegate,
                             public ORDropFilesImageViewDelegate,
                             public ExtendedTableViewDelegate
{
    Q_OBJECT
public:
    explicit ORPackViewController(QWidget *parent = nullptr);
    ~ORPackViewController() override;

    void initNib(const QString &layoutName, ORBasedViewCterDelegate *delegate) override;
    QString identifier() const override { return QStringLiteral("Compress"); }
    QString toolbarItemLabel() const override { return tr("Compress"); }
    QIcon toolbarItemImage() const override;

    // Adds items to the list (drops, --compress): each path not yet listed, in order.
    void obtainFilesPath(const QStringList &paths) override;
    void obtainFilesPathImage(const QStringList &paths) override;
    void tableViewDidClickedRow(ORTableView *table, qint64 row) override;
    // Schedules a refresh of the list and the controls (not waiting).
    void reloadTableViewData();

    // The state others (and tests) look at.
    QStringList filesArray() const;
    QString archiveExtension() const { return m_archiveExtension; }
    QString destArchivePath() const { return m_destArchivePath; }
    // The destination panel, or the panel of Add, while it is open.
    QFileDialog *destinationPanel() const { return m_panel; }
    ORProgressOverlay *progressOverlay() const { return m_overlay; }
    // How the last compression ended (empty archives while none ran or it failed).
    const ORCompressionResult &lastResult() const { return m_lastResult; }
    // The options a compression of the current kind would be made with.
    ORCompressionOptions compressionOptions() const;

public slots:
    // Asks for files and folders (one panel takes both) and adds them.
    void toggleAddItems();
    void toggleAchive();
    void toggleClearAll();
    void toggleSelectArchiveKind();
    void closeButton(int row);
    void previewItem(int row);
    void removeSelectedRows();
    void showResultInFolder();

signals:
    // A compression has ended (written, failed or cancelled).
    void compressionFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reloadDData();
    void loadFilesPath(const QStringList &paths);
    void measure(const QString &path);
    void updateArchiveName();
    void updateOptions();
    void restoreOptions();
    void levelChosen();
    void updatePasswordState();
    void updateCompressButton();
    void archive();
    void executeArchive();
    void showProgress();
    void compressionDone(bool cancelled);
    bool passwordsMatch() const;

    std::unique_ptr<Ui::ORPackViewController> ui;
    ORPackFilesModel *model;
    QString m_archiveExtension;
    QString m_password;
    QString m_destArchivePath;
    bool m_nameEdited = false;
    QPointer<QFileDialog> m_panel;
    QPointer<ORProgressOverlay> m_overlay;
    std::shared_ptr<ORWriterProgress> m_progress;
    std::shared_ptr<ORCompressionResult> m_result;
    ORCompressionResult m_lastResult;
    QTimer *progressTimer;
    QElapsedTimer elapsed;
};
