/*
 * Each test gets a freshly built fixture: SetUp puts process-wide state (environment variables, a
 * preference, the desktop and notifier instances) in place before it creates the pane and shows
 * the window. A test then typically builds an archive with docsZip, loads it with listed, and
 * picks rows with select. What the pane hands to the program lands in whole, selected, tested and
 * preferences, which the test reads afterwards. TearDown takes the shared instances out again
 * while the recorders still exist.
 */
#pragma once

// The fixture that the pane's tests share: the browser pane in a real tabbed window, with
// recorders for the desktop, the notifications and what the pane hands to the program.
#include "../BrowserFixtures.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveOutlineView.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace browsertest {

class Pane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The environment belongs to the whole process, so both variables are set before the
        // preferences, window and pane are used below.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ORPrefsDefault::setListArchive(true);
        ORDesktop::setInstance(&desktop);
        ORNotifier::setInstance(&notifier);
        window.resize(700, 500);
        pane = new ORArchiveContentsViewController;
        pane->setTemporaryFolder(dir.filePath("program"));
        QDir().mkpath(dir.filePath("program"));
        pane->setApplication({[this](const QString &path) { whole << path; },
                              [this](const QString &path, const QList<int> &indexes) {
                                  // The path and its indexes stay paired, so a test can tell which
                                  // archive each request was for.
                                  selected << qMakePair(path, indexes);
                              },
                              [this] { ++preferences; },
                              [this](const QString &path) { tested << path; }});
        window.addPane(pane);
        window.show();
    }
    void TearDown() override
    {
        closeMessages();
        ORPreviewWindow::shared()->close();
        ORDesktop::setInstance(nullptr);
        ORNotifier::setInstance(nullptr);
        ORExtractionSession::shared().clearGlobalPassword();
    }

    bool waitFor(ORArchiveContentsViewController::State state)
    {
        // qWaitFor keeps processing events while it polls, and gives false if the state isn't
        // reached within 20 seconds.
        return QTest::qWaitFor([&] { return pane->state() == state; }, 20000);
    }
    void listed(const QString &archive)
    {
        pane->getArchiveContainerWithPath(archive);
        // A failed ASSERT returns only from this helper; the calling test carries on unless it
        // checks HasFatalFailure().
        ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    }
    // The view's row of a path of names below the archive's row.
    QModelIndex row(const QStringList &names) { return rowOf(pane->outlineView(), names); }
    void select(const QList<QStringList> &paths) { selectRows(pane->outlineView(), paths); }
    template <typename T> T *child(const char *name)
    {
        return pane->findChild<T *>(QString::fromLatin1(name));
    }
    QString docsZip(const QString &password = QString())
    {
        writeFile(dir.filePath("src/docs/a.txt"), "alpha");
        writeFile(dir.filePath("src/docs/sub/b.txt"), "beta");
        writeFile(dir.filePath("src/top.txt"), "top");
        // The two names let a plain and a locked archive sit side by side in one test.
        return zipOf(dir.path(), password.isEmpty() ? "docs.zip" : "locked.zip",
                     {"docs", "top.txt"}, password);
    }

    // Members are destroyed in reverse order, so the window goes before the recorders and these
    // directories.
    QTemporaryDir config, runtime, dir;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    ORTabbedWindowController window;
    ORArchiveContentsViewController *pane = nullptr;
    QStringList whole;
    QStringList tested;
    QList<QPair<QString, QList<int>>> selected;
    int preferences = 0;
};

} // namespace browsertest
