#include "browser/ORArchiveTree.h"

#include "browser/ORUnarchiveWrapper.h"

#include <QHash>

ORTreeNode *ORTreeNode::addChild(std::unique_ptr<ORTreeNode> child)
{
    child->parent = this;
    child->row = int(children.size());
    children.push_back(std::move(child));
    return children.back().get();
}

namespace {

std::unique_ptr<ORTreeNode> madeUpFolder(const QString &path, const QString &name)
{
    auto node = std::make_unique<ORTreeNode>();
    node->madeUp = std::make_unique<ORArchiveItem>(path, name, true);
    node->item = node->madeUp.get();
    return node;
}

} // namespace

std::unique_ptr<ORTreeNode> ORArchiveTree::generateTree(const ORUnarchiveWrapper &wrapper)
{
    const QString listing = wrapper.listingFolder();
    auto top = madeUpFolder(listing, listing.section(QLatin1Char('/'), -1));
    // Nodes by their path below the listing folder.
    QHash<QString, ORTreeNode *> nodes;
    nodes.reserve(qsizetype(wrapper.archiveContents().size()));
    const qsizetype rootLength = listing.size() + 1;

    for (const auto &owned : wrapper.archiveContents()) {
        ORArchiveItem *item = owned.get();
        if (item->itemPath.size() <= rootLength)
            continue; // a name that leads outside: no placeholder, no row
        const QString relative = item->itemPath.mid(rootLength);
        if (relative.endsWith(QLatin1String(".DS_Store")) &&
            relative.section(QLatin1Char('/'), -1) == QLatin1String(".DS_Store"))
            continue;
        if (relative.contains(QLatin1String(".DS_Store/")))
            continue;

        // The folders on the way, made up when the archive has no entry for them.
        ORTreeNode *parent = top.get();
        bool blocked = false;
        for (qsizetype slash = relative.indexOf(QLatin1Char('/')); slash >= 0;
             slash = relative.indexOf(QLatin1Char('/'), slash + 1)) {
            const QString folder = relative.left(slash);
            ORTreeNode *node = nodes.value(folder);
            if (!node) {
                const qsizetype start = folder.lastIndexOf(QLatin1Char('/')) + 1;
                node = parent->addChild(
                    madeUpFolder(listing + QLatin1Char('/') + folder, folder.mid(start)));
                nodes.insert(folder, node);
            } else if (!node->item->isFolder) {
                blocked = true; // a file holds the place of this folder
                break;
            }
            parent = node;
        }
        if (blocked)
            continue;

        ORTreeNode *existing = nodes.value(relative);
        if (existing) {
            // A folder entry that comes after its contents takes over the made-up folder.
            if (existing->madeUp && item->isFolder) {
                existing->item = item;
                existing->madeUp.reset();
            }
            continue;
        }
        auto node = std::make_unique<ORTreeNode>();
        node->item = item;
        nodes.insert(relative, parent->addChild(std::move(node)));
    }

    // With a common top folder the tree starts there.
    const QString path = wrapper.tmpArchivePath();
    if (path.size() > rootLength) {
        ORTreeNode *start = nodes.value(path.mid(rootLength));
        if (start && start->parent == top.get() && top->children.size() == 1) {
            std::unique_ptr<ORTreeNode> root = std::move(top->children.front());
            root->parent = nullptr;
            root->row = 0;
            return root;
        }
    }
    return top;
}

std::vector<const ORTreeNode *> ORArchiveTree::subtree(const ORTreeNode *root)
{
    std::vector<const ORTreeNode *> nodes;
    if (!root)
        return nodes;
    std::vector<const ORTreeNode *> stack{root};
    while (!stack.empty()) {
        const ORTreeNode *node = stack.back();
        stack.pop_back();
        nodes.push_back(node);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            stack.push_back(it->get());
    }
    return nodes;
}
