#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// One running program per user and configuration. The running program holds a lock
// file beside the settings for as long as it runs and listens on a local socket; a
// later launch hands its request (the paths and the extraction kind) to it and ends.
//
// A running program that does not answer is waited for (bounded); once its lock is
// free the launch takes over as the running program. A live server is never removed.
class ORSingleInstance : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        int kind = 0; // 0: open the paths; 1-3: the extraction services
        QStringList paths;
        // The launch waits for the jobs it handed over and takes their exit status.
        bool wait = false;
    };

    enum class Role {
        Primary,   // this process is the running program now
        HandedOff, // the running program took the request
        Failed,    // neither (a running program that never answered and never ended)
    };

    // serverName: a full socket path, or empty for defaultServerName(). lockPath: the
    // lock file, or empty for defaultLockPath() (with a given serverName: serverName +
    // ".lock").
    explicit ORSingleInstance(const QString &serverName = QString(),
                              const QString &lockPath = QString(), QObject *parent = nullptr);
    ~ORSingleInstance() override;

    // A socket in the user's runtime folder, named after the configuration folder.
    static QString defaultServerName();
    // A lock file beside the settings: the same for every runtime folder of the user.
    static QString defaultLockPath();

    // Hands request to the running program or becomes it. With request.wait, a
    // hand-off returns only when the handed-over jobs are done; *status then takes
    // their exit status (0 when all succeeded). Messages about waiting or taking over
    // go to standard error.
    Role handOff(const Request &request, int *status = nullptr);
    // The older form: true when handed off.
    bool handOffOrListen(const Request &request) { return handOff(request) == Role::HandedOff; }

    bool isListening() const { return server.isListening(); }
    bool holdsLock() const { return lock && lock->isLocked(); }
    QString serverName() const { return name; }

    // How long a request may go unanswered before the launch says so and waits for
    // the lock, and how long it waits for the lock in all.
    void setTimeouts(int answerMs, int takeOverMs)
    {
        answerTimeout = answerMs;
        takeOverTimeout = takeOverMs;
    }

    // The running program's handling of a request; done(status) answers a launch that
    // waits. Without a handler, requestReceived is emitted instead.
    using Handler = std::function<void(const Request &, std::function<void(int)> done)>;
    void setRequestHandler(Handler handler) { requestHandler = std::move(handler); }

    static QByteArray encode(const Request &request);
    static bool decode(const QByteArray &message, Request *request);

signals:
    // A later launch's request, received by the running program.
    void requestReceived(int kind, const QStringList &paths);

private:
    bool becomePrimary();
    QString announcedServerName() const;
    void acceptConnections();
    void handleMessage(class QLocalSocket *socket, const QByteArray &message);

    QString name;
    QString lockPath;
    std::unique_ptr<QLockFile> lock;
    QLocalServer server;
    Handler requestHandler;
    int answerTimeout = 10000;
    int takeOverTimeout = 30000;
};
