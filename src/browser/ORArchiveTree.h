#pragma once

#include "browser/ORArchiveItem.h"

#include <deque>
#include <memory>
#include <span>
#include <vector>

class ORUnarchiveWrapper;
struct ORTreeStorage;

// One node of the contents tree: an entry's item (owned by the lister), or a made-up
// folder (owned by the tree). The root owns every other node, so that a tree of a
// million entries costs no million allocations.
struct ORTreeNode
{
    ORTreeNode();
    ~ORTreeNode();
    ORTreeNode(const ORTreeNode &) = delete;
    ORTreeNode &operator=(const ORTreeNode &) = delete;

    ORArchiveItem *item = nullptr;
    ORTreeNode *parent = nullptr;
    std::span<ORTreeNode *> children;
    int row = 0; // position among the parent's children
    int childCount = 0;
    // The root's: the other nodes, the made-up folders and the names' text.
    std::unique_ptr<ORTreeStorage> storage;
};

struct ORTreeStorage
{
    std::shared_ptr<const ORListingText> text;
    std::deque<ORTreeNode> nodes;
    std::deque<ORArchiveItem> madeUp;
    std::vector<ORTreeNode *> children; // every node's children, one range a node
};

// Builds the tree of a listed archive from its items' paths below the listing folder: a
// table from path to node finds each entry's folder at once, so building takes time in
// proportion to the entries. Folders without an entry of their own are made up; entries
// that share a path are shown once, with the first entry; names that lead outside the
// listing folder and ".DS_Store" are not shown.
namespace ORArchiveTree {

// The root stands for the lister's tmpArchivePath.
std::unique_ptr<ORTreeNode> generateTree(const ORUnarchiveWrapper &wrapper);
// Every node below root, root included, depth first.
std::vector<const ORTreeNode *> subtree(const ORTreeNode *root);

} // namespace ORArchiveTree
