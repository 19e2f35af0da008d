#pragma once

// The fixture that the program's end-to-end tests share: the real program, started as a
// user would start it, in a fresh configuration.
#include "app/ORSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const char *dir : {"config", "cache", "runtime", "work"})
            ASSERT_TRUE(QDir(home.path()).mkdir(dir));
        QFile::setPermissions(home.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        // The program follows the desktop's language: these tests read its English.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", "en_US.UTF-8");
    }

    QString work(const QString &name = QString()) const
    {
        return name.isEmpty() ? home.filePath("work") : home.filePath("work/" + name);
    }

    void tool(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.setWorkingDirectory(work());
        process.start(program, args);
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_EQ(process.exitCode(), 0) << program.toStdString();
    }

    void writeFile(const QString &name, const QByteArray &data)
    {
        QDir(work()).mkpath(QFileInfo(work(name)).path());
        QFile file(work(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Runs the program to its end and returns its exit code.
    int run(const QStringList &args, QByteArray *output = nullptr, QByteArray *errors = nullptr,
            const QString &program = TARNVALE_PROGRAM, const QByteArray &input = QByteArray())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work());
        process.start(program, args);
        if (!input.isNull()) {
            process.write(input);
            process.closeWriteChannel();
        }
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return -1;
        }
        if (output)
            *output = process.readAllStandardOutput();
        if (errors)
            *errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // A zip of one file name.txt, made by the zip tool (encrypted with a password).
    void makeZip(const QString &name, const QString &password = QString())
    {
        const QString base = QFileInfo(name).completeBaseName();
        writeFile(base + ".txt", "content of " + base.toUtf8() + "\n");
        QStringList args{"-q", "-m"};
        if (!password.isEmpty())
            args << "-P" << password;
        tool("zip", args << name << base + ".txt");
    }

    // Starts the program without --batch, as the running program, and waits until it
    // listens.
    void startRunning(QProcess &running, const QStringList &args = {})
    {
        running.setProcessEnvironment(environment);
        running.setWorkingDirectory(work());
        running.start(TARNVALE_PROGRAM, args);
        ASSERT_TRUE(running.waitForStarted());
        qputenv("XDG_CONFIG_HOME", environment.value("XDG_CONFIG_HOME").toUtf8());
        qputenv("XDG_RUNTIME_DIR", environment.value("XDG_RUNTIME_DIR").toUtf8());
        const QString socket = ORSingleInstance::defaultServerName();
        ASSERT_TRUE(socket.startsWith(home.filePath("runtime")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 30000));
    }

    void stop(QProcess &running)
    {
        running.terminate();
        if (!running.waitForFinished(10000)) {
            running.kill();
            running.waitForFinished();
        }
    }

    QStringList entries(const QString &folder) const
    {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
};
