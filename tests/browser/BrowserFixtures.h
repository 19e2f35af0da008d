#pragma once

// Archives for the browser's tests, made by real tools (zip, 7zz, Python's tarfile and
// zipfile for names that the command-line tools will not write).
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <gtest/gtest.h>

namespace browsertest {

inline void runTool(const QString &folder, const QString &program, const QStringList &args,
                    const QByteArray &input = QByteArray())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, args);
    ASSERT_TRUE(process.waitForStarted()) << program.toStdString();
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << process.readAllStandardError().toStdString();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A zip of the files under folder/src (relative paths as given), made with zip -r.
inline QString zipOf(const QString &folder, const QString &name, const QStringList &paths,
                     const QString &password = QString())
{
    QStringList args{"-q", "-r"};
    if (!password.isEmpty())
        args << "-P" << password;
    args << QDir(folder).filePath(name) << paths;
    runTool(QDir(folder).filePath("src"), "zip", args);
    return QDir(folder).filePath(name);
}

// An archive written by a Python script; {out} in the script is the archive's path.
inline QString pythonArchive(const QString &folder, const QString &name, QString script)
{
    const QString out = QDir(folder).filePath(name);
    script.replace("{out}", out);
    runTool(folder, "python3", {"-c", script});
    return out;
}

// A zip of one small file whose name is stored as the bytes given, not flagged as UTF-8, as
// old zip programs write names in their code page.
inline QString rawNameZip(const QString &folder, const QString &name, const QByteArray &raw)
{
    return pythonArchive(folder, name,
                         QString(R"(
import zipfile
raw = bytes.fromhex('%1')
class RawName(zipfile.ZipInfo):
    __slots__ = ()
    def _encodeFilenameFlags(self):
        return raw, self.flag_bits
with zipfile.ZipFile('{out}', 'w') as z:
    z.writestr(RawName('placeholder'), b'hello')
)")
                             .arg(QString::fromLatin1(raw.toHex())));
}

// The desktop and the notifications, recorded.
class RecordingDesktop : public ORDesktop
{
public:
    bool moveToTrash(const QString &, const QStringList &) override { return true; }
    void openFolder(const QString &path) override { folders << path; }
    void revealItem(const QString &) override {}
    void openFile(const QString &path) override { files << path; }
    bool canOpenFile(const QString &) override { return openable; }
    QStringList folders, files;
    bool openable = true;
};

class RecordingNotifier : public ORNotifier
{
public:
    void notify(const QString &summary, const QString &body, const QString &folder) override
    {
        notes << QStringList{summary, body, folder};
    }
    QList<QStringList> notes;
};

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Message boxes open now, their informative texts.
inline QStringList openMessages()
{
    QSet<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        for (QMessageBox *box : w->findChildren<QMessageBox *>())
            boxes.insert(box);
        if (auto *box = qobject_cast<QMessageBox *>(w))
            boxes.insert(box);
    }
    QStringList texts;
    for (QMessageBox *box : boxes) {
        if (box->isVisible())
            texts << box->informativeText();
    }
    return texts;
}

inline void closeMessages()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        for (QMessageBox *box : w->findChildren<QMessageBox *>())
            box->done(0);
    }
}

// The view's row of a path of names below the archive's row.
inline QModelIndex rowOf(QTreeView *view, const QStringList &names)
{
    QAbstractItemModel *model = view->model();
    QModelIndex at = model->index(0, 0);
    for (const QString &name : names) {
        QModelIndex found;
        for (int r = 0; r < model->rowCount(at) && !found.isValid(); ++r) {
            if (model->index(r, 0, at).data().toString() == name)
                found = model->index(r, 0, at);
        }
        EXPECT_TRUE(found.isValid()) << name.toStdString();
        at = found;
    }
    return at;
}

// Selects the rows of the paths, the first one current.
inline void selectRows(QTreeView *view, const QList<QStringList> &paths)
{
    QItemSelectionModel *selection = view->selectionModel();
    selection->clearSelection();
    if (!paths.isEmpty())
        selection->setCurrentIndex(rowOf(view, paths.first()), QItemSelectionModel::NoUpdate);
    for (const QStringList &path : paths)
        selection->select(rowOf(view, path),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace browsertest
