#pragma once

#include <QString>

// What the winmail drop targets hand a dropped file to (the winmail pane).
class DDDatDropDelegate
{
public:
    virtual ~DDDatDropDelegate() = default;
    // A file dropped on the drop area.
    virtual void getFilePath(const QString &path) = 0;
    // A file dropped on the image inside it.
    virtual void getFilePathImage(const QString &path) = 0;
};
