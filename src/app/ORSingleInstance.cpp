#include "app/ORSingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

namespace {

constexpr int kTimeout = 5000;
const char kAccepted = 'A';

} // namespace

ORSingleInstance::ORSingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), name(serverName.isEmpty() ? defaultServerName() : serverName)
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

QByteArray ORSingleInstance::encode(const Request &request)
{
    QJsonObject object;
    object.insert(QStringLiteral("kind"), request.kind);
    object.insert(QStringLiteral("paths"), QJsonArray::fromStringList(request.paths));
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
    if (!kind.isDouble() || !paths.isArray())
        return false;
    request->kind = kind.toInt();
    request->paths.clear();
    for (const QJsonValue &path : paths.toArray()) {
        if (!path.isString())
            return false;
        request->paths << path.toString();
    }
    return true;
}

bool ORSingleInstance::handOffOrListen(const Request &request)
{
    QLockFile lock(name + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    lock.tryLock(kTimeout);
    if (send(encode(request)))
        return true;
    // Nobody answers: a socket left by a program that ended is in the way.
    QLocalServer::removeServer(name);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    server.listen(name);
    return false;
}

bool ORSingleInstance::send(const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kTimeout))
        return false;
    QDataStream out(&socket);
    out << message;
    if (!socket.waitForBytesWritten(kTimeout))
        return false;
    // The running program confirms, so that a request is never lost on the way. It took
    // the connection, so it is alive, though it may be busy for a while: wait as long as
    // the connection lasts. Giving up early would take its socket away and run the
    // request twice, here and there.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(-1))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kAccepted;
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
            Request request;
            const bool ok = decode(message, &request);
            socket->putChar(ok ? kAccepted : 'R');
            socket->flush();
            if (ok)
                emit requestReceived(request.kind, request.paths);
        });
    }
}
