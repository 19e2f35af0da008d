#pragma once

#include "archive/writers/ORWriteResult.h"

#include <QString>
#include <QStringList>

// What a compression run left in the destination, or why it left nothing.
struct ORCompressionResult
{
    ORWriteResult::Status status = ORWriteResult::Written;
    QStringList archives; // the archives written, in the order made (empty unless Written)
    QString item;         // what failed: an item's path or an archive's name
    QString cause;
    QString message; // the failure for the user, naming the item and the cause

    bool ok() const { return status == ORWriteResult::Written; }
};
