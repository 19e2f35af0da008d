#pragma once

#include "browser/ORArchiveItem.h"

#include <QCollatorSortKey>
#include <memory>
#include <optional>
#include <vector>

class ORUnarchiveWrapper;

// One node of the contents tree: an entry's item (owned by the lister), or a made-up
// folder that the node owns.
struct ORTreeNode
{
    ORArchiveItem *item = nullptr;
    std::unique_ptr<ORArchiveItem> madeUp;
    ORTreeNode *parent = nullptr;
    std::vector<std::unique_ptr<ORTreeNode>> children;
    int row = 0; // position among the parent's children
    // Kept once the name has been compared (natural order, case ignored).
    mutable std::optional<QCollatorSortKey> sortKey;

    ORTreeNode *addChild(std::unique_ptr<ORTreeNode> child);
};

// Builds the tree of a listed archive from its placeholders' paths: a hash from path
// to node finds each entry's folder at once, so building takes time in proportion to
// the entries. Folders without an entry of their own are made up; entries that share a
// placeholder are shown once, with the first entry; names that lead outside the listing
// folder and ".DS_Store" are not shown.
namespace ORArchiveTree {

// The root stands for the lister's tmpArchivePath.
std::unique_ptr<ORTreeNode> generateTree(const ORUnarchiveWrapper &wrapper);
// Every node below root, root included, depth first.
std::vector<const ORTreeNode *> subtree(const ORTreeNode *root);

} // namespace ORArchiveTree
