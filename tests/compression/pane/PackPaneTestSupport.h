#pragma once

// The fixture that the "Compress" pane's tests share: the pane on a few real items, with
// recorders for the desktop and the notifications and settings of the test's own.
#include "compression/ORPackFilesModel.h"
#include "compression/ORPackViewController.h"
#include "compression/ORTableCellView.h"
#include "compression/job/CompressionTestSupport.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORProgressOverlay.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace CompressionTest {

class RecordingDesktop : public ORDesktop
{
public:
    RecordingDesktop() { ORDesktop::setInstance(this); }
    ~RecordingDesktop() override { ORDesktop::setInstance(nullptr); }
    // Reports failure and records nothing, so code that asks for the trash takes its failure path
    // and the files stay on disk.
    bool moveToTrash(const QString &, const QStringList &) override { return false; }
    void openFolder(const QString &path) override { opened << path; }
    void revealItem(const QString &path) override { revealed << path; }
    // Shares its list with openFolder, so an entry in opened doesn't tell whether a file or a
    // folder was asked for.
    void openFile(const QString &path) override { opened << path; }
    QStringList opened, revealed;
};

class RecordingNotifier : public ORNotifier
{
public:
    RecordingNotifier() { ORNotifier::setInstance(this); }
    ~RecordingNotifier() override { ORNotifier::setInstance(nullptr); }
    void notify(const QString &summary, const QString &body, const QString &folder) override
    {
        // One entry per notification, in the order summary, body, folder: notes[0][1] is the first
        // one's body.
        notes << QStringList{summary, body, folder};
    }
    QList<QStringList> notes;
};

template <typename T> T *child(QWidget *pane, const char *name)
{
    T *widget = pane->findChild<T *>(QString::fromLatin1(name));
    // A missing widget fails the test but doesn't stop it, and the caller still receives null.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Drops mime on target the way a drag from a file manager ends; returns whether it was
// taken.
inline bool drop(QWidget *target, QMimeData *mime)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the drag, so no drop event is sent, just as in a real drag.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropEvent(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    return dropEvent.isAccepted();
}

inline QMimeData *uriList(const QStringList &paths)
{
    // Has no parent, and the drop events don't take it over, so it stays the caller's to delete.
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

// Settings of the test's own, made before the pane reads them.
struct ConfigHome
{
    // dir is a member, so it already exists when this body runs and its path is valid.
    ConfigHome() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
    QTemporaryDir dir;
};

class PackPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dest = dir.filePath(QStringLiteral("dest"));
        QDir().mkpath(dest);
        // Photos holds 3000 + 2000 = 5000 bytes over two levels, which shows whether a folder's
        // size includes its subfolders; report.txt adds 1500.
        writeFile(dir.filePath(QStringLiteral("items/Photos/a.jpg")), QByteArray(3000, 'a'));
        writeFile(dir.filePath(QStringLiteral("items/Photos/deep/b.jpg")), QByteArray(2000, 'b'));
        writeFile(dir.filePath(QStringLiteral("items/report.txt")), QByteArray(1500, 'r'));
        photos = dir.filePath(QStringLiteral("items/Photos"));
        report = dir.filePath(QStringLiteral("items/report.txt"));
        pane.resize(640, 460);
        pane.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // A running job must end before the pane and the temporary folder are destroyed.
        if (pane.progressOverlay())
            pane.progressOverlay()->waitForFinished();
        ORPreviewWindow::shared()->close();
    }

    ORPackFilesModel *model() { return qobject_cast<ORPackFilesModel *>(table()->model()); }
    ORTableView *table() { return child<ORTableView>(&pane, "arcTableView"); }
    void settle()
    {
        // Handling one event may post another, so a single pass might not be enough.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Waits until every listed item's size is known.
    void waitForSizes()
    {
        // A negative size means not known yet; zero counts as known. Each path gets its own 60
        // seconds.
        for (const QString &path : pane.filesArray())
            ASSERT_TRUE(QTest::qWaitFor([&] { return model()->sizeOf(path) >= 0; }, 60000));
    }
    // Presses Compress and answers the destination panel with folder.
    void compressInto(const QString &folder)
    {
        QPushButton *compress = child<QPushButton>(&pane, "btnExtract");
        ASSERT_TRUE(compress->isEnabled());
        QTest::mouseClick(compress, Qt::LeftButton);
        QFileDialog *panel = pane.destinationPanel();
        ASSERT_NE(panel, nullptr);
        // Holds only when the listed items come from the items folder, since the panel is expected
        // to start there.
        EXPECT_EQ(QDir(panel->directory()).absolutePath(), dir.filePath(QStringLiteral("items")));
        panel->setDirectory(folder);
        panel->selectFile(folder);
        // wait() below notices only a signal that arrives while it runs, so the job has to finish
        // from the event loop, not inside accept().
        QSignalSpy finished(&pane, &ORPackViewController::compressionFinished);
        // QFileDialog makes accept() protected while QDialog has it public; the call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog *>(panel)->accept();
        ASSERT_TRUE(finished.wait(120000));
    }
    QMessageBox *openAlert()
    {
        // Doesn't process events itself, so an alert still waiting to be shown is not found;
        // hidden boxes are skipped.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        return nullptr;
    }

    // Order matters: members are built top down and destroyed in reverse, so the pane, being last,
    // finds the settings path and recorders in place and is gone before they are.
    ConfigHome config;
    QTemporaryDir dir;
    QString dest, photos, report;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    ORPackViewController pane;
};

} // namespace CompressionTest
