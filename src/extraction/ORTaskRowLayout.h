#pragma once

#include <QString>
#include <QStyle>

class QLabel;
class QWidget;

// How the sub-views of an extraction row are sized and decorated.
namespace ORTaskRowLayout {

// Remembers the height a sub-view has in its layout file: the least it takes in the row.
void keepBaseHeight(QWidget *view);
int baseHeight(const QWidget *view);
void setBaseHeight(QWidget *view, int height);
// The height the sub-view's texts need at width, never less than its base height.
int fittedHeight(QWidget *view, int width);
// The archive's icon, or one of the style's, at the label's size.
void setArchiveIcon(QLabel *label, const QString &archivePath);
void setStandardIcon(QLabel *label, QStyle::StandardPixmap which);

} // namespace ORTaskRowLayout
