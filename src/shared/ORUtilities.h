#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Answers about files, sizes, dates and the desktop's appearance that every pane asks.
// None of them reports errors: what cannot be read gives false, 0 or nothing.
class ORUtilities
{
public:
    ORUtilities() = delete;

    // The desktop prefers a dark appearance: the portal's colour scheme when it states
    // one, otherwise whether the application palette's window colour is dark.
    static bool isDarkMode();
    // Something exists at path and it is a directory (a link to one counts).
    static bool isFolder(const QString &path);
    // Names of the directory's direct entries, hidden ones included, in the order the
    // file system gives them; nothing when path is not a readable directory.
    static std::optional<QStringList> contentsOfFolder(const QString &path);
    // The item's own size (a link is not followed); 0 when it cannot be examined.
    static qint64 fileSizeForPath(const QString &path);
    // The sum of fileSizeForPath over every item below path, at every depth.
    static qint64 folderSizeForPath(const QString &path);
    // "1024 B", "1.00 KB", "1024.00 KB", "1.00 MB", … (each unit strictly above the
    // limit of the unit below it).
    static QString sizeFormatForNumber(qint64 bytes);
    static bool isImageForPath(const QString &path);
    // "yyyy/MM/dd HH:mm" in local time, with the calendar year.
    static QString stringLongFromDate(const QDateTime &date);
};
