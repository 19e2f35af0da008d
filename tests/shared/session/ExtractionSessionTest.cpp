#include "shared/ORExtractionSession.h"
#include "shared/ORSecret.h"

#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The session keeps a password of its own: wiping the text it was given leaves it, and
// clearing it overwrites the characters that every copy read from it shares.
TEST(ExtractionSession, PasswordIsItsOwnCopyAndClearingWipesIt)
{
    ORExtractionSession session;
    EXPECT_TRUE(session.globalPassword().isNull());
    EXPECT_EQ(session.globalPasswordEncoding(), 0u);

    QString typed = QStringLiteral("correct horse");
    typed.detach();
    session.setGlobalPassword(typed, 8);
    ORSecret::wipe(typed);
    EXPECT_EQ(session.globalPassword(), "correct horse");
    EXPECT_EQ(session.globalPasswordEncoding(), 8u);

    // A second password replaces the first and wipes it.
    QString first = session.globalPassword();
    session.setGlobalPassword(QStringLiteral("battery"), 0);
    EXPECT_EQ(first, QString(13, QChar(0)));
    EXPECT_EQ(session.globalPassword(), "battery");
    EXPECT_EQ(session.globalPasswordEncoding(), 0u);

    session.setGlobalPassword(QStringLiteral("staple"), 4);
    QString read = session.globalPassword();
    session.clearGlobalPassword();
    EXPECT_TRUE(session.globalPassword().isNull());
    EXPECT_EQ(session.globalPasswordEncoding(), 0u);
    EXPECT_EQ(read, QString(6, QChar(0)));
}

// A session that ends takes its password with it.
TEST(ExtractionSession, EndingTheSessionWipesThePassword)
{
    auto session = std::make_unique<ORExtractionSession>();
    session->setGlobalPassword(QStringLiteral("hunter2"), 0);
    QString read = session->globalPassword();
    session.reset();
    EXPECT_EQ(read, QString(7, QChar(0)));
}

// The entry selection is kept as given, for each session on its own; the program's
// session is one object, reachable from any thread.
TEST(ExtractionSession, SelectionIsKeptPerSessionAndTheProgramHasOne)
{
    ORExtractionSession session;
    EXPECT_TRUE(session.entrySelectionList().isEmpty());
    session.setEntrySelectionList({7, 2, 5});
    EXPECT_EQ(session.entrySelectionList(), QList<int>({7, 2, 5}));

    ORExtractionSession &program = ORExtractionSession::shared();
    program.setEntrySelectionList({1});
    EXPECT_EQ(session.entrySelectionList(), QList<int>({7, 2, 5}));
    ORExtractionSession *seen = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        seen = &ORExtractionSession::shared();
        seen->setEntrySelectionList({4, 4});
    }));
    thread->start();
    ASSERT_TRUE(thread->wait(10000));
    EXPECT_EQ(seen, &program);
    EXPECT_EQ(program.entrySelectionList(), QList<int>({4, 4}));
    program.setEntrySelectionList({});
    EXPECT_TRUE(program.entrySelectionList().isEmpty());
    session.setEntrySelectionList({});
    EXPECT_TRUE(session.entrySelectionList().isEmpty());
}

} // namespace
