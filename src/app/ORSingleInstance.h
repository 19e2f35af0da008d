#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

// One running program per user and configuration: a later launch hands its request
// (the paths and the extraction kind) to the running one over a local socket and ends.
class ORSingleInstance : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        int kind = 0; // 0: open the paths; 1-3: the extraction services
        QStringList paths;
    };

    // serverName: a full socket path, or empty for defaultServerName().
    explicit ORSingleInstance(const QString &serverName = QString(), QObject *parent = nullptr);
    ~ORSingleInstance() override;

    // A socket in the user's runtime folder, named after the configuration folder.
    static QString defaultServerName();

    // Either hands request to the running program (true) or becomes the running
    // program and listens (false). Two launches at once are kept apart by a lock file.
    bool handOffOrListen(const Request &request);

    bool isListening() const { return server.isListening(); }
    QString serverName() const { return name; }

    static QByteArray encode(const Request &request);
    static bool decode(const QByteArray &message, Request *request);

signals:
    // A later launch's request, received by the running program.
    void requestReceived(int kind, const QStringList &paths);

private:
    bool send(const QByteArray &message);
    void acceptConnections();

    QString name;
    QLocalServer server;
};
