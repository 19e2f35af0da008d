#pragma once

#include "archive/ORArchiveProperties.h"

#include <QByteArray>
#include <QDialog>
#include <QFutureWatcher>
#include <QString>
#include <memory>

namespace Ui {
class ORArchivePropertiesWindow;
}

// The Properties of the archive listed in the browser: what the listing counted, and what
// a worker reads of the archive's headers (format, methods, comment, what made it), then
// the SHA-256 of the file, with its progress and a Stop button. Escape closes the window
// (and stops the worker); Close is the default button.
class ORArchivePropertiesWindow : public QDialog
{
    Q_OBJECT
public:
    // What the browser's listing knows.
    struct Listing
    {
        QString path;
        int files = 0;
        int folders = 0;
        qint64 unpackedSize = -1; // -1 when a size is unknown
        int encryptedEntries = 0;
        bool namesEncrypted = false;
        QString password; // for a 7-Zip listing that needs it
    };

    explicit ORArchivePropertiesWindow(const Listing &listing, QWidget *parent = nullptr);
    ~ORArchivePropertiesWindow() override;

    // Reading the headers and the checksum (on a worker) have ended.
    bool isDone() const { return m_done; }
    QByteArray sha256() const { return m_sha256; }

signals:
    // The worker has ended: done, stopped or failed.
    void finished();

public slots:
    // Stops the checksum.
    void stopChecksum();

private:
    void showListing();
    void showSummary(const ORArchiveProperties::Summary &summary);
    void startChecksum();
    void checksumEnded();

    std::unique_ptr<Ui::ORArchivePropertiesWindow> ui;
    Listing m_listing;
    QFutureWatcher<ORArchiveProperties::Summary> m_summary;
    QFutureWatcher<QByteArray> m_checksum;
    QByteArray m_sha256;
    bool m_done = false;
};
