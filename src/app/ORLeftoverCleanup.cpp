#include "app/ORLeftoverCleanup.h"

#include "archive/core/ORArchiveFiles.h"
#include "platform/ORProcessIdentity.h"
#include "platform/ORTempFolder.h"
#include "shared/ORPrefsDefault.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QtConcurrent>

namespace ORLeftoverCleanup {

namespace {

// Files dragged out of an archive or opened from it are kept this long.
constexpr int stagingDays = 3;

} // namespace

bool isTemporaryFolderPath(const QString &path)
{
    // An extraction's folder, or the hidden folder a compression writes its archive in.
    static const QRegularExpression name(
        QStringLiteral("^(\\.Tarnvale[0-9]+|\\.tarnvale-(compress|test)-[A-Za-z0-9]{6})$"));
    const QFileInfo info(path);
    return info.isAbsolute() && name.match(info.fileName()).hasMatch();
}

void clearTempFolders(QObject *context, std::function<void()> done)
{
    // Only folders whose owner has ended: another running program (or a job of this
    // user's command-line tools) may be extracting into its own right now.
    QList<ORPrefsDefault::TempDirectory> gone;
    for (const ORPrefsDefault::TempDirectory &entry : ORPrefsDefault::tempDirectories()) {
        if (!ORProcessIdentity::isTokenAlive(entry.owner))
            gone.append(entry);
    }
    // A left-behind tree may be big: deleted off the main thread, forgotten afterwards.
    auto *watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, gone, done] {
        watcher->deleteLater();
        for (const ORPrefsDefault::TempDirectory &entry : gone)
            ORPrefsDefault::forgetTempDirectory(entry.path, entry.owner);
        done();
    });
    watcher->setFuture(QtConcurrent::run([gone] {
        for (const ORPrefsDefault::TempDirectory &entry : gone) {
            // Any other name in the list is forgotten, never deleted.
            if (isTemporaryFolderPath(entry.path))
                ORArchiveFiles::removeItem(entry.path);
        }
        ORTempFolder::removeOldStagingFolders(stagingDays);
    }));
}

} // namespace ORLeftoverCleanup
