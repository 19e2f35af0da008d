#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class AppDelegate;

// The running program on the session bus, for scripts and file-manager plug-ins: the
// read-only property isRunning (true while any job exists) and methods that extract,
// test, list and compress the paths they are given. Paths must be absolute: the caller's
// working folder is not known here. Main thread only.
class ORDBusService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarnvale.Tarnvale")
    Q_PROPERTY(bool isRunning READ isRunning)
public:
    static constexpr const char *serviceName = "org.tarnvale.Tarnvale";
    static constexpr const char *objectPath = "/org/tarnvale/Tarnvale";

    explicit ORDBusService(AppDelegate *delegate, QObject *parent = nullptr);

    // Exports the object and takes the name; false when the bus is not there or another
    // program of this user holds the name.
    bool registerOn(QDBusConnection bus);

    bool isRunning() const;

    // Where List and Compress go once the browser and the compression pane are there;
    // until then the methods answer with the error NotAvailable.
    void setLister(std::function<void(const QString &)> lister) { list = std::move(lister); }
    void setCompressor(std::function<void(const QStringList &)> compressor)
    {
        compress = std::move(compressor);
    }

signals:
    // A call was taken (a program the bus started for it lives from now on by the usual
    // rule: while a job runs or a window shows).
    void requested();

public slots:
    void ExtractHere(const QStringList &paths);
    void ExtractToDesktop(const QStringList &paths);
    void ExtractTo(const QStringList &paths);
    void List(const QString &path);
    void Compress(const QStringList &paths);
    // Tests the archives in the queue (nothing is written).
    void Test(const QStringList &paths);

private:
    // Sends InvalidArgs and answers false when a path is not absolute.
    bool checkPaths(const QStringList &paths);
    void extract(const QStringList &paths, int kind);

    QPointer<AppDelegate> delegate;
    std::function<void(const QString &)> list;
    std::function<void(const QStringList &)> compress;
};
