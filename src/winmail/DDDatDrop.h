#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QWidget;

// The drop rule that the winmail pane's two drop targets share: exactly one local file
// whose extension (in any case) is a winmail one.
namespace DDDatDrop {

enum Verdict {
    NoFiles,  // the drag carries no file names: nothing happens
    Accepted, // one winmail file: path is set
    TooMany,  // more than one item
    Refused   // a folder, a file of another kind, or one that is not local
};

struct Decision
{
    Verdict verdict = NoFiles;
    QString path;
};

// "dat" and "eml".
QStringList defaultFormats();
Decision judge(const QMimeData *mime, const QStringList &formats);
// The short message for a refused drop ("ONLY preview one archive at a time" for
// several items), empty for the others.
QString messageFor(Verdict verdict);

// The event handling of both views: enter offers a copy of file names; a drop applies
// the rule, hands an accepted path to open, shows the message of a refusal on the view's
// window, and accepts or refuses the drop.
void dragEnter(QDragEnterEvent *event);
void drop(QWidget *view, QDropEvent *event, const QStringList &formats,
          const std::function<void(const QString &)> &open);
void showAlert(QWidget *view, const QString &text);

} // namespace DDDatDrop
