// The real notifier and file-manager calls, talking to stand-in services on a private
// session bus started for this test program.
#include "platform/ORDesktop.h"
#include "platform/ORFreedesktop.h"
#include "platform/ORNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// Stands in for a notification daemon.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public slots:
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints,
                int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        calls << QStringList{app, summary, body, actions.join('|')};
        return 7;
    }

public:
    QList<QStringList> calls;
};

// Stands in for a file manager.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId);
        shown << uris;
    }

public:
    QStringList shown;
};

// Receives the URLs that the program opens with QDesktopServices.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

class RecordingDesktop : public ORFreedesktop
{
public:
    void openFolder(const QString &path) override { opened << path; }
    QStringList opened;
};

class DesktopBus : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        daemon = new QProcess;
        daemon->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon->waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([] { return daemon->canReadLine(); }, 20000));
        address = QString::fromUtf8(daemon->readLine()).trimmed();
        // Before anything in this process connects to a session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    }
    static void TearDownTestSuite()
    {
        daemon->kill();
        daemon->waitForFinished();
        delete daemon;
    }

    // A second client of the bus, as a separate service process would be.
    QDBusConnection service(const QString &name)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        EXPECT_TRUE(bus.isConnected());
        return bus;
    }

    static QProcess *daemon;
    static QString address;
};

QProcess *DesktopBus::daemon = nullptr;
QString DesktopBus::address;

TEST_F(DesktopBus, NotificationOffersOpenFolderAndTheActionOpensIt)
{
    QDBusConnection bus = service("notifications");
    FakeNotifications fake;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/Notifications", &fake,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService("org.freedesktop.Notifications"));
    RecordingDesktop desktop;
    ORDesktop::setInstance(&desktop);

    ORNotifier::instance()->notify("Extracted \u201cphotos.zip\u201d", "In /home/u/photos",
                                   "/home/u/photos");
    ORNotifier::instance()->notify("\u201cbad.zip\u201d could not be extracted", "Damaged.",
                                   QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls.size() == 2; }, 20000));
    EXPECT_EQ(fake.calls.at(0).at(1), "Extracted \u201cphotos.zip\u201d");
    EXPECT_EQ(fake.calls.at(0).at(2), "In /home/u/photos");
    EXPECT_EQ(fake.calls.at(0).at(3), "open-folder|Open folder");
    EXPECT_EQ(fake.calls.at(1).at(3), "") << "nothing to open after a failure";
    // While a notification offers its action the program has a reason to stay.
    EXPECT_TRUE(QTest::qWaitFor([] { return ORNotifier::instance()->hasOpenActions(); }, 20000));

    // The user clicks the action of notification 7. (The service sends this after its
    // replies, and the bus keeps one sender's messages in order.)
    const auto signal = [&bus](const char *name, uint id, const QVariant &argument) {
        QDBusMessage message = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                          "org.freedesktop.Notifications", name);
        message << id << argument;
        EXPECT_TRUE(bus.send(message));
    };
    signal("ActionInvoked", 7, QString("open-folder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.opened.isEmpty(); }, 20000));
    EXPECT_EQ(desktop.opened, QStringList{"/home/u/photos"});

    // Another notification's action, and the action of one that was closed, open
    // nothing; a new notification's does.
    signal("ActionInvoked", 8, QString("open-folder"));
    signal("NotificationClosed", 7, uint(2));
    EXPECT_TRUE(QTest::qWaitFor([] { return !ORNotifier::instance()->hasOpenActions(); }, 20000))
        << "closed: no action is left open";
    signal("ActionInvoked", 7, QString("open-folder"));
    ORNotifier::instance()->notify("Extracted \u201cb.zip\u201d", "In /home/u/b", "/home/u/b");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls.size() == 3; }, 20000));
    signal("ActionInvoked", 7, QString("open-folder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.opened.size() >= 2; }, 20000));
    EXPECT_EQ(desktop.opened, QStringList({"/home/u/photos", "/home/u/b"}));

    ORDesktop::setInstance(nullptr);
    bus.unregisterService("org.freedesktop.Notifications");
    QDBusConnection::disconnectFromBus("notifications");
}

TEST_F(DesktopBus, RevealAsksTheFileManagerElseOpensTheFolder)
{
    UrlRecorder urls;
    QDesktopServices::setUrlHandler("file", &urls, "open");
    ORFreedesktop desktop;

    // No file manager on the bus: the folder that holds the item is opened instead.
    desktop.revealItem("/data/reports/q1.pdf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !urls.opened.isEmpty(); }, 20000));
    EXPECT_EQ(urls.opened, QList<QUrl>{QUrl::fromLocalFile("/data/reports")});

    QDBusConnection bus = service("filemanager");
    FakeFileManager fake;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/FileManager1", &fake,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService("org.freedesktop.FileManager1"));
    desktop.revealItem("/data/reports/q2.pdf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.shown.isEmpty(); }, 20000));
    EXPECT_EQ(fake.shown, QStringList{"file:///data/reports/q2.pdf"});
    QTest::qWait(100);
    EXPECT_EQ(urls.opened.size(), 1) << "no fallback when the file manager answered";

    QDesktopServices::unsetUrlHandler("file");
    bus.unregisterService("org.freedesktop.FileManager1");
    QDBusConnection::disconnectFromBus("filemanager");
}

} // namespace

#include "DesktopBusTest.moc"
