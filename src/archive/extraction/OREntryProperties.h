#pragma once

#include "archive/names/ORRawName.h"

#include <QDateTime>

// What the reader tells its delegate about one entry.
struct OREntryProperties
{
    int index = -1;    // entry index in the archive, from 0
    ORRawName rawName; // the entry's path inside the archive, undecoded
    bool isDirectory = false;
    bool isResourceFork = false; // an AppleDouble "._" / __MACOSX companion
    bool isEncrypted = false;
    qint64 size = -1; // uncompressed size; -1 when unknown
    QDateTime modificationDate;
};
