#include "app/ORSingleInstance.h"
#include "app/ORSupportedFormats.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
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
    const ORSingleInstance::Request sent{3, {"/a/b c.zip", QString::fromUtf8("/ü/ß.rar")}};
    ORSingleInstance::Request got;
    ASSERT_TRUE(ORSingleInstance::decode(ORSingleInstance::encode(sent), &got));
    EXPECT_EQ(got.kind, 3);
    EXPECT_EQ(got.paths, sent.paths);
    for (const char *bad : {"", "not json", "[1,2]", "{\"kind\":1}", "{\"kind\":1,\"paths\":[3]}"})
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

} // namespace
