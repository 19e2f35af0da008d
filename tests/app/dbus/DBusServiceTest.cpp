// The real delegate exported on a private session bus, driven by a second client
// connection as a script or a file-manager plug-in would.
#include "app/AppDelegate.h"
#include "app/ORDBusService.h"
#include "app/ORTaskQueueObject.h"
#include "extraction/DDTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "platform/ORNotifier.h"
#include "shared/ORPrefsDefault.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SilentNotifier : public ORNotifier
{
public:
    void notify(const QString &, const QString &, const QString &) override {}
};

class DBusService : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        daemon = new QProcess;
        daemon->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon->waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([] { return daemon->canReadLine(); }, 20000));
        address = QString::fromUtf8(daemon->readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    }
    static void TearDownTestSuite()
    {
        daemon->kill();
        daemon->waitForFinished();
        delete daemon;
    }

    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && work.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORNotifier::setInstance(&notifier);
        delegate = std::make_unique<AppDelegate>();
        delegate->awakeFromNib();
        service = std::make_unique<ORDBusService>(delegate.get());
        ASSERT_TRUE(service->registerOn(QDBusConnection::sessionBus()));
        client = QDBusConnection::connectToBus(address, "client");
        ASSERT_TRUE(client.isConnected());
    }
    void TearDown() override
    {
        QDBusConnection::sessionBus().unregisterService(ORDBusService::serviceName);
        QDBusConnection::sessionBus().unregisterObject(ORDBusService::objectPath);
        service.reset();
        delegate.reset();
        QDBusConnection::disconnectFromBus("client");
        ORNotifier::setInstance(nullptr);
    }

    // Calls a method of the program from the other connection; the reply arrives while
    // this thread's event loop runs the service.
    QDBusMessage call(const QString &interface, const QString &method,
                      const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            ORDBusService::serviceName, ORDBusService::objectPath, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = client.asyncCall(message);
        EXPECT_TRUE(QTest::qWaitFor([&pending] { return pending.isFinished(); }, 20000));
        return pending.reply();
    }

    bool isRunningOnTheBus()
    {
        const QDBusMessage reply =
            call("org.freedesktop.DBus.Properties", "Get", {"org.tarnvale.Tarnvale", "isRunning"});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
    }

    QString makeZip(const QString &name)
    {
        QFile file(work.filePath("a.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a\n");
        file.close();
        QProcess zip;
        zip.setWorkingDirectory(work.path());
        zip.start("zip", {"-q", "-m", name, "a.txt"});
        EXPECT_TRUE(zip.waitForFinished(30000));
        return work.filePath(name);
    }

    bool waitForIdle()
    {
        return QTest::qWaitFor(
            [this] {
                return !delegate->isRunning() && delegate->setupQueue()->isEmpty() &&
                       delegate->extractQueue()->isEmpty();
            },
            60000);
    }

    static QProcess *daemon;
    static QString address;
    QTemporaryDir config, work;
    SilentNotifier notifier;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ORDBusService> service;
    QDBusConnection client{QString()};
};

QProcess *DBusService::daemon = nullptr;
QString DBusService::address;

TEST_F(DBusService, IsRunningWhileAJobExists)
{
    EXPECT_FALSE(isRunningOnTheBus());

    // A job that waits for its destination exists until the question is answered.
    delegate->extractToOthersWithPasteboard({makeZip("held.zip")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->destinationPanel(); }, 20000));
    EXPECT_TRUE(isRunningOnTheBus());

    delegate->destinationPanel()->reject();
    ASSERT_TRUE(waitForIdle());
    EXPECT_FALSE(isRunningOnTheBus());

    // The property cannot be written.
    const QDBusMessage set =
        call("org.freedesktop.DBus.Properties", "Set",
             {"org.tarnvale.Tarnvale", "isRunning", QVariant::fromValue(QDBusVariant(true))});
    EXPECT_EQ(set.type(), QDBusMessage::ErrorMessage);
}

TEST_F(DBusService, ExtractHereExtractsNextToTheArchive)
{
    const QString archive = makeZip("here.zip");
    const QDBusMessage reply = call("org.tarnvale.Tarnvale", "ExtractHere", {QStringList{archive}});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QFile::exists(work.filePath("a.txt")));
}

TEST_F(DBusService, TestChecksTheArchivesAndTellsInTheirRows)
{
    const QString archive = makeZip("checked.zip");
    const QDBusMessage reply = call("org.tarnvale.Tarnvale", "Test", {QStringList{archive}});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"checked.zip"})
        << "a test writes nothing";
    // The row stays with the result until it is read.
    const QList<DDTaskView *> rows = delegate->taskListsView()->taskViews();
    ASSERT_EQ(rows.size(), 1);
    auto *result = rows.first()->findChild<QLabel *>("openerrorfield");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->text().startsWith("checked.zip: ")) << result->text().toStdString();
    EXPECT_TRUE(result->text().contains("intact")) << result->text().toStdString();
    EXPECT_EQ(call("org.tarnvale.Tarnvale", "Test", {QStringList{"relative.zip"}}).errorName(),
              "org.freedesktop.DBus.Error.InvalidArgs");
}

TEST_F(DBusService, RelativePathsAndMissingPanesAreReportedAsErrors)
{
    const struct
    {
        const char *method;
        QVariant argument;
        const char *error;
    } cases[] = {
        {"ExtractHere", QStringList{"relative.zip"}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"List", QString("relative.zip"), "org.freedesktop.DBus.Error.InvalidArgs"},
        {"List", QString("/abs/a.zip"), "org.tarnvale.Tarnvale.Error.NotAvailable"},
        {"Compress", QStringList{"/abs/a"}, "org.tarnvale.Tarnvale.Error.NotAvailable"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method);
        const QDBusMessage reply = call("org.tarnvale.Tarnvale", c.method, {c.argument});
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), c.error);
    }
    EXPECT_FALSE(delegate->isRunning()) << "no job for a refused call";

    // Once the panes are there the calls reach them.
    QStringList listed, compressed;
    service->setLister([&listed](const QString &path) { listed << path; });
    service->setCompressor([&compressed](const QStringList &paths) { compressed << paths; });
    EXPECT_EQ(call("org.tarnvale.Tarnvale", "List", {QString("/abs/a.zip")}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(call("org.tarnvale.Tarnvale", "Compress", {QStringList{"/abs/a", "/abs/b"}}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(listed, QStringList{"/abs/a.zip"});
    EXPECT_EQ(compressed, (QStringList{"/abs/a", "/abs/b"}));
}

} // namespace
