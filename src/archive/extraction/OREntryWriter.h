#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/extraction/OREntryProperties.h"

#include <QString>
#include <QStringList>

class OREntryData;
class ORExtractionCallbacks;
class ORExtractionNames;
class ORExtractionTarget;

// Writes one entry into the target: a folder, a file with its data, a symbolic or hard link,
// each with its metadata; the delegate hears of it before its data is written.
class OREntryWriter
{
public:
    // destination: the folder whose free space large files are held against.
    OREntryWriter(ORExtractionTarget &target, const QString &destination,
                  ORExtractionCallbacks &callbacks, ORExtractionNames &names, OREntryData &data);

    // name: the entry's decoded path; path receives the item made (empty when none is).
    int write(const ORBackendEntry &entry, const OREntryProperties &properties, const QString &name,
              QString *path);

private:
    // A hard link that carries the data of all its names. LinkTargetMissing: it must become
    // a file of its own.
    int writeLinkWithData(const ORBackendEntry &entry, const OREntryProperties &properties,
                          const QStringList &components, const QStringList &linkComponents,
                          QString *path);
    int writeFile(const ORBackendEntry &entry, const OREntryProperties &properties,
                  const QStringList &components, QString *path);

    ORExtractionTarget &m_target;
    QString m_destination;
    ORExtractionCallbacks &m_callbacks;
    ORExtractionNames &m_names;
    OREntryData &m_data;
};
