#pragma once

#include <QString>

// How writing an archive ended. On failure, item names what failed: an item being read
// (its path), or the archive itself when writing it failed (archiveFailed).
struct ORWriteResult
{
    enum Status { Written, Failed, Cancelled };

    Status status = Written;
    QString item;
    QString cause;
    bool archiveFailed = false;

    bool ok() const { return status == Written; }

    static ORWriteResult failure(const QString &item, const QString &cause)
    {
        return {Failed, item, cause, false};
    }
    static ORWriteResult archiveFailure(const QString &cause) { return {Failed, {}, cause, true}; }
    static ORWriteResult cancelled() { return {Cancelled, {}, {}, false}; }
};
