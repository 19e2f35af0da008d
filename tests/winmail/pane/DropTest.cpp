// The winmail drop targets: exactly one local file with a winmail extension in any case;
// several items or other files are refused with a short message.
#include "winmail/DDDatDrop.h"
#include "winmail/DDDatDropDelegate.h"
#include "winmail/DDDatDropImageView.h"
#include "winmail/DDDatDropView.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Tests the drop rule twice: directly, by judging prepared mime data, and through drag events sent
// to the two views. The fixture creates empty files in a temporary folder and wraps their paths as
// file URLs. A recording delegate puts the callbacks of both views into one list, so the tests see
// which view called, with which path and in what order. Refusals are read back from the message
// box under the views' window.
class DropRecorder : public DDDatDropDelegate
{
public:
    void getFilePath(const QString &path) override { calls << "view:" + path; }
    void getFilePathImage(const QString &path) override { calls << "image:" + path; }
    QStringList calls;
};

// The result has no parent, so the caller owns it: the rule test holds it in a unique_ptr, while
// drop() deletes what it is given.
QMimeData *filesMime(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

class WinmailDrop : public ::testing::Test
{
protected:
    // Returns the full path of a new empty file. Files without content are enough, because
    // acceptance in these tests depends on the name, the kind and the number of items.
    QString touch(const QString &name)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
    // Drops mime on view; true when the drop was accepted.
    static bool drop(QWidget *view, QMimeData *mime)
    {
        // The enter event has to come first, because Qt passes a drop on to the widget that
        // accepted the drag. Both events keep only a pointer to mime, so it is deleted after the
        // second one.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
        delete mime;
        return event.isAccepted();
    }
    // Returns an empty string when no alert is open. Otherwise the box is deleted at once after
    // its text is copied, so the next call can find only a newer alert.
    static QString alertText(QWidget *view)
    {
        QMessageBox *box = view->window()->findChild<QMessageBox *>();
        if (!box)
            return QString();
        const QString text = box->informativeText();
        box->done(0);
        delete box;
        return text;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(WinmailDrop, TheRule)
{
    const QString dat = touch(QStringLiteral("winmail.dat"));
    const QString upper = touch(QStringLiteral("WINMAIL.DAT"));
    const QString mixed = touch(QStringLiteral("winmail.Dat"));
    const QString eml = touch(QStringLiteral("message.EmL"));
    const QString text = touch(QStringLiteral("notes.txt"));
    const QString bare = touch(QStringLiteral("winmail"));
    // A folder with a matching extension, and below a path that does not exist, show that the name
    // alone is not enough.
    QDir(dir.path()).mkdir(QStringLiteral("folder.dat"));
    const QString folder = dir.filePath(QStringLiteral("folder.dat"));
    const QStringList formats = DDDatDrop::defaultFormats();

    // The two files in the last case would each be accepted alone, so only their number leads to
    // TooMany.
    const struct
    {
        QStringList paths;
        DDDatDrop::Verdict verdict;
    } cases[] = {
        {{dat}, DDDatDrop::Accepted},     {{upper}, DDDatDrop::Accepted},
        {{mixed}, DDDatDrop::Accepted},   {{eml}, DDDatDrop::Accepted},
        {{text}, DDDatDrop::Refused},     {{bare}, DDDatDrop::Refused},
        {{folder}, DDDatDrop::Refused},   {{dir.filePath("missing.dat")}, DDDatDrop::Refused},
        {{dat, eml}, DDDatDrop::TooMany},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paths.join(' ').toStdString());
        std::unique_ptr<QMimeData> mime(filesMime(c.paths));
        const DDDatDrop::Decision decision = DDDatDrop::judge(mime.get(), formats);
        EXPECT_EQ(decision.verdict, c.verdict);
        // The path is filled in only for an accepted drop and is empty for the other verdicts.
        EXPECT_EQ(decision.path, c.verdict == DDDatDrop::Accepted ? c.paths.first() : QString());
    }
    // Text that merely looks like a file name counts as no file at all. A web address below does
    // count as an item, but is refused because it is not local.
    QMimeData textOnly;
    textOnly.setText(QStringLiteral("winmail.dat"));
    EXPECT_EQ(DDDatDrop::judge(&textOnly, formats).verdict, DDDatDrop::NoFiles);
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/winmail.dat"))});
    EXPECT_EQ(DDDatDrop::judge(&remote, formats).verdict, DDDatDrop::Refused);
    // A replaced list is used as it is.
    std::unique_ptr<QMimeData> tnef(filesMime({touch(QStringLiteral("x.TNEF"))}));
    // The same file fails with the default list and passes with one that names its extension. The
    // entry is lower case and has no dot, yet it matches "x.TNEF".
    EXPECT_EQ(DDDatDrop::judge(tnef.get(), formats).verdict, DDDatDrop::Refused);
    EXPECT_EQ(DDDatDrop::judge(tnef.get(), {QStringLiteral("tnef")}).verdict, DDDatDrop::Accepted);
}

TEST_F(WinmailDrop, BothViewsHandTheFileToTheirOperation)
{
    QWidget window;
    auto *view = new DDDatDropView(&window);
    // The image view lies inside the other view, so both share one window, and alertText(view)
    // also finds an alert raised by a drop on the image.
    auto *image = new DDDatDropImageView(view);
    DropRecorder recorder;
    view->setDelegate(&recorder);
    image->setDelegate(&recorder);
    window.show();

    const QString dat = touch(QStringLiteral("winmail.Dat"));
    const QString text = touch(QStringLiteral("notes.txt"));
    EXPECT_TRUE(drop(view, filesMime({dat})));
    EXPECT_TRUE(drop(image, filesMime({dat})));
    EXPECT_EQ(recorder.calls, (QStringList{"view:" + dat, "image:" + dat}));
    EXPECT_EQ(alertText(view), QString());

    // The first of the two files is valid, but it must not be opened on its own when several are
    // dropped.
    EXPECT_FALSE(drop(view, filesMime({dat, text})));
    EXPECT_EQ(alertText(view), QStringLiteral("ONLY preview one archive at a time"));
    EXPECT_FALSE(drop(image, filesMime({text})));
    EXPECT_EQ(alertText(view),
              QStringLiteral("Only winmail.dat files and mail files (.eml) can be opened here."));
    EXPECT_EQ(recorder.calls.size(), 2) << "nothing more was opened";

    // Without a delegate the drop is still judged, and nothing is called.
    view->setDelegate(nullptr);
    EXPECT_TRUE(drop(view, filesMime({dat})));
    EXPECT_EQ(recorder.calls.size(), 2);
}
