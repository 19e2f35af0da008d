#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

// Watches the files that the browser wrote out for another program to open, and tells
// when one of them was changed there: saved in place, or replaced by a new file of its
// name (as many editors save). It tells a little after the last write, once per change.
class ORStagedEditWatch : public QObject
{
    Q_OBJECT
public:
    explicit ORStagedEditWatch(QObject *parent = nullptr);

    // Watches file, written for the entry entryName (a cleaned name inside the archive).
    void watch(const QString &file, const QString &entryName);
    // The file as it is now counts as unchanged (it was just put into the archive, or the
    // user did not want it there).
    void acknowledge(const QString &file);
    // Forgets every file (another archive is shown).
    void clear();
    bool isWatching(const QString &file) const { return files.contains(file); }
    // The entry that file was written for.
    QString entryOf(const QString &file) const { return files.value(file).entry; }
    QStringList watchedFiles() const { return files.keys(); }

signals:
    void fileChanged(const QString &file, const QString &entryName);

private:
    struct State
    {
        QString entry;
        qint64 size = -1;
        qint64 modified = -1; // nanoseconds
    };
    static State stateOf(const QString &file);
    void check();

    QFileSystemWatcher watcher;
    QTimer settle;
    QHash<QString, State> files;
};
