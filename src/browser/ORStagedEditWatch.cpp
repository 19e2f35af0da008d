#include "browser/ORStagedEditWatch.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

ORStagedEditWatch::ORStagedEditWatch(QObject *parent) : QObject(parent)
{
    // Editors write in several steps; the file is looked at once they are done.
    settle.setSingleShot(true);
    settle.setInterval(400);
    connect(&settle, &QTimer::timeout, this, &ORStagedEditWatch::check);
    connect(&watcher, &QFileSystemWatcher::fileChanged, &settle, qOverload<>(&QTimer::start));
    connect(&watcher, &QFileSystemWatcher::directoryChanged, &settle, qOverload<>(&QTimer::start));
}

ORStagedEditWatch::State ORStagedEditWatch::stateOf(const QString &file)
{
    State state;
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        state.size = st.st_size;
        state.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return state;
}

void ORStagedEditWatch::watch(const QString &file, const QString &entryName)
{
    State state = stateOf(file);
    state.entry = entryName;
    files.insert(file, state);
    watcher.addPath(file);
    // A file replaced by a new one under its name is seen through its folder.
    watcher.addPath(QFileInfo(file).path());
}

void ORStagedEditWatch::acknowledge(const QString &file)
{
    auto it = files.find(file);
    if (it == files.end())
        return;
    const QString entry = it->entry;
    *it = stateOf(file);
    it->entry = entry;
}

void ORStagedEditWatch::clear()
{
    settle.stop();
    files.clear();
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    if (!watcher.directories().isEmpty())
        watcher.removePaths(watcher.directories());
}

void ORStagedEditWatch::check()
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        const State now = stateOf(it.key());
        // A file saved as a new one is watched anew.
        if (now.size >= 0 && !watcher.files().contains(it.key()))
            watcher.addPath(it.key());
        if (now.size < 0 || (now.size == it->size && now.modified == it->modified))
            continue;
        it->size = now.size;
        it->modified = now.modified;
        emit fileChanged(it.key(), it->entry);
    }
}
