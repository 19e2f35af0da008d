#pragma once

#include "archive/writers/ORCompressionLevel.h"

#include <QStringList>
#include <QtGlobal>
#include <optional>

// The choices a compression is made with beyond the kind and the password. Left as they
// are, the archives come out as they always have.
struct ORCompressionOptions
{
    // Unset: the kind's usual level (ORCompressionJob::defaultLevel).
    std::optional<ORCompressionLevel> level;
    // 7z: one solid block for all files, and (with a password) the names encrypted too.
    bool solid = true;
    bool encryptNames = true;
    // zip and 7z: cut the archive into volumes of this many bytes; 0 for one file.
    qint64 volumeSize = 0;
    // Names (with * and ?) of files and folders that are left out wherever they are.
    QStringList excluded;
};
