#include "winmail/ORWinmailNode.h"

#include "shared/ORUtilities.h"

#include <QCollator>
#include <QFileInfo>
#include <algorithm>

QString ORWinmailNode::name() const
{
    return QFileInfo(path).fileName();
}

int ORWinmailNode::row() const
{
    if (!parent)
        return 0;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this)
            return int(i);
    }
    return 0;
}

std::unique_ptr<ORWinmailNode> generateTreeFromPath(const QString &path)
{
    auto node = std::make_unique<ORWinmailNode>();
    node->path = path;
    node->folder = ORUtilities::isFolder(path);
    if (!node->folder) {
        node->size = ORUtilities::fileSizeForPath(path);
        return node;
    }
    const QStringList names = ORUtilities::contentsOfFolder(path).value_or(QStringList());
    for (const QString &name : names) {
        if (name == QLatin1String(".DS_Store"))
            continue;
        const QString child = path + QLatin1Char('/') + name;
        const QFileInfo info(child);
        // The decoder makes no links; one that is there is not followed.
        if (info.isSymLink())
            continue;
        std::unique_ptr<ORWinmailNode> built;
        if (info.isDir()) {
            if (ORUtilities::folderSizeForPath(child) <= 0)
                continue;
            built = generateTreeFromPath(child);
        } else {
            if (ORUtilities::fileSizeForPath(child) <= 0)
                continue;
            built = std::make_unique<ORWinmailNode>();
            built->path = child;
            built->size = ORUtilities::fileSizeForPath(child);
        }
        built->parent = node.get();
        node->size += built->size;
        node->children.push_back(std::move(built));
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(node->children.begin(), node->children.end(),
              [&collator](const auto &a, const auto &b) {
                  if (a->folder != b->folder)
                      return a->folder;
                  return collator.compare(a->name(), b->name()) < 0;
              });
    return node;
}
