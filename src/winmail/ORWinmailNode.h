#pragma once

#include <QString>
#include <memory>
#include <vector>

// One item of a decoded message's output folder as the winmail pane lists it.
struct ORWinmailNode
{
    QString path;
    bool folder = false;
    qint64 size = 0;      // a file's size, or the sum below a folder
    bool damaged = false; // made from data that failed its checksum
    ORWinmailNode *parent = nullptr;
    std::vector<std::unique_ptr<ORWinmailNode>> children;

    QString name() const;
    int row() const;
};

// The tree below path: folders and non-empty files, sorted by name (folders first);
// empty files (a body that could not be read) and empty folders are left out.
std::unique_ptr<ORWinmailNode> generateTreeFromPath(const QString &path);
