// The pane base, the colour view, the progress overlay and the tabbed window, driven
// as real widgets.
#include "mainwindow/ORTabbedWindowController.h"
#include "platform/ORAppearance.h"
#include "shared/ORBaseViewCter.h"
#include "shared/ORBasedViewCterDelegate.h"
#include "shared/ORColorView.h"
#include "shared/ORProgressOverlay.h"

#include <QAction>
#include <QDBusVariant>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <semaphore>

namespace {

void setScheme(uint scheme)
{
    ORAppearance::instance()->settingChanged(QStringLiteral("org.freedesktop.appearance"),
                                             QStringLiteral("color-scheme"),
                                             QDBusVariant(QVariant::fromValue(scheme)));
}

QColor centre(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

class RecordingDelegate : public ORBasedViewCterDelegate
{
public:
    void next(qint64 index) override { shown.append(index); }
    void butEnable(bool) override {}
    QList<qint64> shown;
};

class Pane : public ORBaseViewCter
{
public:
    explicit Pane(const QString &name) { setObjectName(name); }
    QString toolbarItemLabel() const override { return objectName(); }
};

} // namespace

TEST(PaneBase, InitNibOfTheBaseKeepsNoDelegate)
{
    RecordingDelegate maker;
    ORBaseViewCter pane;
    pane.initNib(QStringLiteral("ORBaseViewCter"), &maker);
    EXPECT_EQ(pane.delegate(), nullptr);
    pane.setDelegate(&maker);
    EXPECT_EQ(pane.delegate(), &maker);
}

TEST(ColorView, FollowsThePortalsColourSchemeWithoutBeingAsked)
{
    ORColorView view;
    view.resize(40, 30);
    setScheme(1);
    EXPECT_EQ(centre(&view), QColor(50, 59, 63));
    // The portal's signal alone repaints: no call on the view in between.
    setScheme(2);
    EXPECT_EQ(centre(&view), QColor(Qt::white));
    // Other settings of the portal change nothing.
    ORAppearance::instance()->settingChanged(QStringLiteral("org.freedesktop.appearance"),
                                             QStringLiteral("accent-color"),
                                             QDBusVariant(QVariant::fromValue(1u)));
    EXPECT_EQ(centre(&view), QColor(Qt::white));
}

TEST(ProgressOverlay, RunsTheWorkOnAWorkerAndTheCompletionOnTheMainThread)
{
    QWidget pane;
    pane.resize(300, 200);
    pane.show();
    ORProgressOverlay overlay(&pane);
    overlay.setLabel(QStringLiteral("Listing"));
    overlay.setCountText([](int n) { return QStringLiteral("%1 entries").arg(n); });
    std::binary_semaphore release(0);
    QThread *workerThread = nullptr;
    QThread *doneThread = nullptr;
    bool cancelled = true;
    overlay.run(
        [&](ORProgressOverlay::Progress &progress) {
            workerThread = QThread::currentThread();
            progress.setCount(42);
            release.acquire();
        },
        [&](bool wasCancelled) {
            doneThread = QThread::currentThread();
            cancelled = wasCancelled;
        });
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), pane.rect());
    auto *count = overlay.findChild<QLabel *>(QStringLiteral("progressCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == QLatin1String("42 entries"); }));
    release.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return doneThread != nullptr; }));
    EXPECT_NE(workerThread, QThread::currentThread());
    EXPECT_EQ(doneThread, QThread::currentThread());
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(overlay.isVisible());
}

TEST(ProgressOverlay, CancelTellsTheWorkAndTheCompletion)
{
    QWidget pane;
    pane.resize(300, 200);
    ORProgressOverlay overlay(&pane);
    std::atomic<int> rounds{0};
    std::optional<bool> cancelled;
    overlay.run(
        [&](ORProgressOverlay::Progress &progress) {
            while (!progress.isCancelled())
                ++rounds, QThread::msleep(1);
        },
        [&](bool wasCancelled) { cancelled = wasCancelled; });
    auto *button = overlay.findChild<QPushButton *>(QStringLiteral("progressCancelButton"));
    ASSERT_NE(button, nullptr);
    // Cancel once the work runs: on a busy machine its thread may start late, and a
    // fixed wait then cancelled work that had not begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rounds.load() > 0; }, 30000));
    button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled.has_value(); }, 30000));
    EXPECT_TRUE(*cancelled);
}

TEST(TabbedWindow, ShowsOnePaneAtATimeAndKeepsTheOthers)
{
    ORTabbedWindowController window;
    auto *extract = new Pane(QStringLiteral("Extract"));
    auto *compress = new Pane(QStringLiteral("Compress"));
    window.addPane(extract);
    window.addPane(compress);
    window.showWindow();
    EXPECT_EQ(window.currentPane(), extract);
    ASSERT_NE(window.tabAction(1), nullptr);
    EXPECT_EQ(window.tabAction(1)->text(), QStringLiteral("Compress"));
    window.tabAction(1)->trigger();
    EXPECT_EQ(window.currentPane(), compress);
    EXPECT_TRUE(window.tabAction(1)->isChecked());
    EXPECT_FALSE(window.tabAction(0)->isChecked());
    window.selectPane(7); // no such tab: nothing changes
    EXPECT_EQ(window.currentPane(), compress);
    // Showing the window again opens it on its first pane; the panes are the same objects.
    window.showWindow();
    EXPECT_EQ(window.currentPane(), extract);
    EXPECT_EQ(window.panes(), (QList<ORBaseViewCter *>{extract, compress}));
}
