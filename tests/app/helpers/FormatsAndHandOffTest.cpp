#include "app/ORSingleInstance.h"
#include "shared/ORSupportedFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(SupportedFormats, ExtensionsAreComparedExactly)
{
    const QStringList &list = ORSupportedFormats::fileFormatArray();
    EXPECT_EQ(list.size(), 95);
    EXPECT_EQ(list.first(), "z01");
    EXPECT_EQ(list.last(), "tlz");
    const struct
    {
        const char *path;
        bool supported;
    } cases[] = {
        {"/x/a.zip", true},         {"/x/A.ZIP", false},       {"/x/notes.txt", false},
        {"/x/backup.r05", true},    {"/x/backup.r09", false},  {"/x/photos", false},
        {"/x/photos.tar.gz", true}, {"/x/s.part01.rar", true}, {"/x/a.z02", false},
        {"/x.zip/inside", false},   {"/x/a.7z", true},         {"/x/archive.", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORSupportedFormats::isSupportedPath(c.path), c.supported) << c.path;
    EXPECT_EQ(ORSupportedFormats::filterSupportedPaths({"b.rar", "c.TXT", "a.zip"}),
              (QStringList{"b.rar", "a.zip"}));
}

TEST(HandOff, RequestsSurviveTheTripAndRubbishIsRefused)
{
    for (bool wait : {false, true}) {
        const ORSingleInstance::Request sent{
            3, {"/a/b c.zip", QString::fromUtf8("/ü/ß.rar")}, wait};
        ORSingleInstance::Request got;
        ASSERT_TRUE(ORSingleInstance::decode(ORSingleInstance::encode(sent), &got));
        EXPECT_EQ(got.kind, 3);
        EXPECT_EQ(got.paths, sent.paths);
        EXPECT_EQ(got.wait, wait);
    }
    ORSingleInstance::Request got;
    for (const char *bad : {"", "not json", "[1,2]", "{\"kind\":1}", "{\"kind\":1,\"paths\":[3]}",
                            "{\"kind\":1,\"paths\":[],\"wait\":3}"})
        EXPECT_FALSE(ORSingleInstance::decode(bad, &got)) << bad;
}

TEST(HandOff, BusyRunningProgramGetsTheRequestAndKeepsItsSocket)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("running");
    // The running program: it takes the connection at once but is busy for longer than
    // a launch used to wait before it took the socket over.
    QByteArray received;
    std::thread running([&name, &received] {
        QLocalServer server;
        ASSERT_TRUE(server.listen(name));
        ASSERT_TRUE(server.waitForNewConnection(30000));
        QLocalSocket *socket = server.nextPendingConnection();
        ASSERT_NE(socket, nullptr);
        ASSERT_TRUE(socket->waitForReadyRead(30000));
        std::this_thread::sleep_for(std::chrono::seconds(6));
        received = socket->readAll();
        socket->putChar('A');
        socket->waitForBytesWritten(30000);
        socket->waitForDisconnected(30000);
    });
    // Connects only once the running program listens.
    ASSERT_TRUE(QTest::qWaitFor([&name] { return QFileInfo::exists(name); }, 30000));

    ORSingleInstance launch(name);
    const ORSingleInstance::Request request{1, {"/a/b.zip"}};
    EXPECT_TRUE(launch.handOffOrListen(request)) << "handed to the running program";
    EXPECT_FALSE(launch.isListening()) << "no second running program";
    running.join();
    EXPECT_TRUE(received.contains("/a/b.zip"));
}

TEST(HandOff, LockHeldByAProgramThatNeverAnswersEndsInFailureAfterTheWait)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("running");
    // A running program that holds the lock and never listens.
    QLockFile held(name + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    ORSingleInstance launch(name);
    launch.setTimeouts(200, 600);
    EXPECT_EQ(launch.handOff({1, {"/a/b.zip"}}), ORSingleInstance::Role::Failed);
    EXPECT_FALSE(launch.isListening());
    EXPECT_FALSE(launch.holdsLock());

    // Once the lock is free, the next launch is the running program.
    held.unlock();
    ORSingleInstance next(name);
    EXPECT_EQ(next.handOff({1, {"/a/b.zip"}}), ORSingleInstance::Role::Primary);
    EXPECT_TRUE(next.isListening());
    EXPECT_TRUE(next.holdsLock());
    ORSingleInstance third(name);
    third.setTimeouts(200, 600);
    EXPECT_NE(third.handOff({1, {}}), ORSingleInstance::Role::Primary) << "one at a time";
}

TEST(HandOff, ALiveServerIsNeverRemoved)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("running");
    // Something listens at the name without holding the lock, and never answers.
    QLocalServer foreign;
    ASSERT_TRUE(foreign.listen(name));
    ORSingleInstance launch(name);
    launch.setTimeouts(200, 600);
    EXPECT_EQ(launch.handOff({1, {"/a/b.zip"}}), ORSingleInstance::Role::Primary);
    EXPECT_TRUE(launch.holdsLock());
    EXPECT_FALSE(launch.isListening()) << "its name is taken";
    QLocalSocket probe;
    probe.connectToServer(name);
    EXPECT_TRUE(probe.waitForConnected(2000)) << "the live server still answers at its name";
}

TEST(HandOff, SocketLeftByAProgramThatEndedIsTakenOver)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("running");
    {
        // A socket file with nobody behind it.
        QLocalServer ended;
        ended.setSocketOptions(QLocalServer::UserAccessOption);
        ASSERT_TRUE(ended.listen(name));
        ended.close();
    }
    QFile leftover(name);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly)); // recreate a stale file in its place
    leftover.close();
    ORSingleInstance launch(name);
    EXPECT_EQ(launch.handOff({1, {}}), ORSingleInstance::Role::Primary);
    EXPECT_TRUE(launch.isListening());
}

} // namespace
