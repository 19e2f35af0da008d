#include "app/ORSingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

const char kAccepted = 'A';
const char kRefused = 'R';
const char kStatus = 'S';

void say(const QString &text)
{
    std::fprintf(stderr, "tarnvale: %s\n", qUtf8Printable(text));
    std::fflush(stderr);
}

// The status of the jobs a waiting launch handed over; 1 when the running program
// ended before it could tell.
int waitForStatus(QLocalSocket &socket)
{
    while (socket.bytesAvailable() < 2) {
        if (socket.state() != QLocalSocket::ConnectedState || !socket.waitForReadyRead(-1)) {
            if (socket.bytesAvailable() >= 2)
                break;
            say(QStringLiteral("the running program ended before the archives were done."));
            return 1;
        }
    }
    char marker = 0, status = 0;
    socket.getChar(&marker);
    socket.getChar(&status);
    return marker == kStatus ? int(static_cast<unsigned char>(status)) : 1;
}

} // namespace

ORSingleInstance::ORSingleInstance(const QString &serverName, const QString &lockFile,
                                   QObject *parent)
    : QObject(parent), name(serverName.isEmpty() ? defaultServerName() : serverName),
      lockPath(!lockFile.isEmpty()    ? lockFile
               : serverName.isEmpty() ? defaultLockPath()
                                      : serverName + QStringLiteral(".lock"))
{
    connect(&server, &QLocalServer::newConnection, this, &ORSingleInstance::acceptConnections);
}

ORSingleInstance::~ORSingleInstance() = default;

QString ORSingleInstance::defaultServerName()
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    // Settings decide how archives are extracted, so each configuration folder has its
    // own running program (tests run with their own folders beside the user's program).
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray tag =
        QCryptographicHash::hash(config.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir(runtime).filePath(
        QStringLiteral("tarnvale-%1-%2").arg(uint(::getuid())).arg(QString::fromLatin1(tag)));
}

QString ORSingleInstance::defaultLockPath()
{
    // Beside the settings, whose list of temporary folders the lock guards.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/tarnvale/instance.lock");
}

QByteArray ORSingleInstance::encode(const Request &request)
{
    QJsonObject object;
    object.insert(QStringLiteral("kind"), request.kind);
    object.insert(QStringLiteral("paths"), QJsonArray::fromStringList(request.paths));
    if (request.wait)
        object.insert(QStringLiteral("wait"), true);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool ORSingleInstance::decode(const QByteArray &message, Request *request)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QJsonValue kind = object.value(QStringLiteral("kind"));
    const QJsonValue paths = object.value(QStringLiteral("paths"));
    const QJsonValue wait = object.value(QStringLiteral("wait"));
    if (!kind.isDouble() || !paths.isArray() || !(wait.isUndefined() || wait.isBool()))
        return false;
    request->kind = kind.toInt();
    request->wait = wait.toBool(false);
    request->paths.clear();
    for (const QJsonValue &path : paths.toArray()) {
        if (!path.isString())
            return false;
        request->paths << path.toString();
    }
    return true;
}

QString ORSingleInstance::announcedServerName() const
{
    // The running program writes its socket's path beside the lock, so that a launch
    // with another runtime folder still finds it.
    QFile file(lockPath + QStringLiteral(".server"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString announced = QString::fromUtf8(file.readAll()).trimmed();
        if (!announced.isEmpty())
            return announced;
    }
    return name;
}

ORSingleInstance::Role ORSingleInstance::handOff(const Request &request, int *status)
{
    if (status)
        *status = 0;
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    lock = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: only a lock whose process has ended is taken over.
    lock->setStaleLockTime(0);

    const QByteArray message = encode(request);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QLocalSocket> pending; // a request sent and not answered yet
    qint64 sentAt = 0;
    bool warned = false;
    for (;;) {
        if (!pending) {
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(announcedServerName());
            if (socket->waitForConnected(1000)) {
                QDataStream out(socket.get());
                out << message;
                if (socket->waitForBytesWritten(1000)) {
                    pending = std::move(socket);
                    sentAt = clock.elapsed();
                }
            }
        }
        if (pending) {
            if (pending->bytesAvailable() < 1)
                pending->waitForReadyRead(200);
            if (pending->bytesAvailable() >= 1) {
                char answer = 0;
                pending->getChar(&answer);
                if (answer != kAccepted) {
                    say(QStringLiteral("the running program refused the request."));
                    return Role::Failed;
                }
                if (warned)
                    say(QStringLiteral("the running program answered after all."));
                if (request.wait) {
                    const int result = waitForStatus(*pending);
                    if (status)
                        *status = result;
                }
                return Role::HandedOff;
            }
            // It went away without answering: ask again (or take over) below.
            if (pending->state() != QLocalSocket::ConnectedState)
                pending.reset();
        }

        // A request that was taken is waited for (the program may be busy); the lock is
        // tried when nobody took it or it went unanswered for too long.
        const bool overdue = !pending || clock.elapsed() - sentAt >= answerTimeout;
        if (overdue && !lock->tryLock(0) &&
            (lock->error() == QLockFile::PermissionError ||
             lock->error() == QLockFile::UnknownError)) {
            // The lock cannot be made at all (a read-only configuration folder): run
            // without it rather than not at all.
            say(QStringLiteral("cannot create %1; running without the single-program lock.")
                    .arg(lockPath));
            pending.reset();
            becomePrimary();
            return Role::Primary;
        }
        if (overdue && lock->isLocked()) {
            pending.reset();
            if (warned)
                say(QStringLiteral("the running program has ended; this one takes over."));
            becomePrimary();
            return Role::Primary;
        }
        if (!warned && clock.elapsed() >= answerTimeout) {
            qint64 pid = 0;
            QString host, app;
            lock->getLockInfo(&pid, &host, &app);
            say(QStringLiteral("the running program (process %1) does not answer; waiting up "
                               "to %2 seconds for it to end.")
                    .arg(pid)
                    .arg(takeOverTimeout / 1000));
            warned = true;
        }
        if (clock.elapsed() >= qint64(answerTimeout) + takeOverTimeout) {
            say(QStringLiteral("the running program neither answers nor ends; giving up."));
            return Role::Failed;
        }
        if (!pending)
            QThread::msleep(100);
    }
}

bool ORSingleInstance::becomePrimary()
{
    // This process holds the lock, so no other running program listens at this name;
    // a socket file there was left by one that ended. Something that still answers
    // there is not ours to remove.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(500)) {
        probe.abort();
        say(QStringLiteral("another program listens at %1; later launches cannot hand their "
                           "archives over.")
                .arg(name));
        return false;
    }
    QLocalServer::removeServer(name);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) {
        say(QStringLiteral("cannot listen at %1 (%2); later launches cannot hand their "
                           "archives over.")
                .arg(name, server.errorString()));
        return false;
    }
    QSaveFile announce(lockPath + QStringLiteral(".server"));
    if (announce.open(QIODevice::WriteOnly)) {
        announce.write(name.toUtf8());
        announce.commit();
    }
    return true;
}

void ORSingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QByteArray message;
            in >> message;
            if (!in.commitTransaction())
                return; // not all there yet
            handleMessage(socket, message);
        });
    }
}

void ORSingleInstance::handleMessage(QLocalSocket *socket, const QByteArray &message)
{
    Request request;
    const bool ok = decode(message, &request);
    socket->putChar(ok ? kAccepted : kRefused);
    socket->flush();
    if (!ok)
        return;
    if (!requestHandler) {
        emit requestReceived(request.kind, request.paths);
        return;
    }
    const QPointer<QLocalSocket> waiting = request.wait ? socket : nullptr;
    requestHandler(request, [waiting](int status) {
        if (!waiting)
            return;
        waiting->putChar(kStatus);
        waiting->putChar(char(status & 0xff));
        waiting->flush();
        waiting->disconnectFromServer();
    });
}
