#pragma once

#include <QString>
#include <QStringList>

// Finding the volumes of a multi-volume archive from any one of them. Recognised names:
// name.partN.rar (any number of digits), name.rar + name.r00, name.r01 …,
// name.ext.001, name.ext.002 … (7z, zip or any other split), name.z01 … + name.zip.
namespace ORArchiveVolumes {

struct Set
{
    QString first;               // the first volume, in reading order (the path given when no set)
    QStringList volumes;         // every volume, in reading order, up to the first gap
    bool isVolumeSet = false;    // the name follows one of the volume schemes
    bool scanningFailed = false; // the folder could not be listed
    bool missingVolume = false;  // the first volume is absent, or numbering has a gap
    QString missingName;         // path of the first absent volume, when missingVolume
    QString nextName;            // path a volume after the last one would have (or empty)
};

// Any volume given finds the whole set: name.7z.002, name.z02, name.r09, name.part3.rar.
Set find(const QString &path);

} // namespace ORArchiveVolumes
