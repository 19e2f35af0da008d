#include "browser/ORArchiveTree.h"

#include "browser/ORUnarchiveWrapper.h"

#include <QHashFunctions>
#include <QString>

ORTreeNode::ORTreeNode() = default;
ORTreeNode::~ORTreeNode() = default;

namespace {

// Nodes by their path below the listing folder: open addressing over a power of two,
// the node's place in the storage (plus one; 0 is free) a slot.
class NodeTable
{
public:
    NodeTable(const std::deque<ORTreeNode> &nodes, size_t expected) : m_nodes(nodes)
    {
        size_t size = 16;
        while (size < expected + expected / 2)
            size *= 2;
        m_slots.assign(size, 0);
        m_tags.assign(size, 0);
    }
    ORTreeNode *find(QByteArrayView path) const
    {
        const size_t hash = qHash(path);
        const quint8 tag = tagOf(hash);
        for (size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i] == 0)
                return nullptr;
            // Most slots are told apart by their tag, without a look at the node, which
            // lies anywhere in memory.
            if (m_tags[i] != tag)
                continue;
            const ORTreeNode &node = m_nodes[m_slots[i] - 1];
            if (node.item->relativePath() == path)
                return const_cast<ORTreeNode *>(&node);
        }
    }
    // The node last added to the storage.
    void insertLast()
    {
        if (++m_used * 3 > m_slots.size() * 2)
            grow();
        place(quint32(m_nodes.size()));
    }

private:
    static quint8 tagOf(size_t hash) { return quint8(hash >> (sizeof(size_t) * 8 - 8)); }
    void place(quint32 slot)
    {
        const size_t hash = qHash(m_nodes[slot - 1].item->relativePath());
        size_t i = hash & (m_slots.size() - 1);
        while (m_slots[i] != 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = slot;
        m_tags[i] = tagOf(hash);
    }
    void grow()
    {
        std::vector<quint32> old(m_slots.size() * 2, 0);
        old.swap(m_slots);
        m_tags.assign(m_slots.size(), 0);
        for (quint32 slot : old) {
            if (slot != 0)
                place(slot);
        }
    }

    const std::deque<ORTreeNode> &m_nodes;
    std::vector<quint32> m_slots; // node index + 1, 0 for an empty slot
    std::vector<quint8> m_tags;   // the top bits of each slot's hash
    size_t m_used = 0;
};

bool isDsStore(QByteArrayView relative)
{
    const qsizetype slash = relative.lastIndexOf('/');
    return relative.sliced(slash + 1) == ".DS_Store" || relative.contains(".DS_Store/");
}

} // namespace

std::unique_ptr<ORTreeNode> ORArchiveTree::generateTree(const ORUnarchiveWrapper &wrapper)
{
    auto top = std::make_unique<ORTreeNode>();
    top->storage = std::make_unique<ORTreeStorage>();
    ORTreeStorage &storage = *top->storage;
    storage.text = wrapper.listingText();
    const ORListingText *text = storage.text.get();
    if (!text)
        return top;
    // The top stands for the listing folder; its name begins the text.
    const auto topName =
        quint32(ORUnarchiveWrapper::listingFolderName(wrapper.archivePath()).size());
    top->item = &storage.madeUp.emplace_back(text, 0, topName, 0, 0, true);

    const std::vector<ORArchiveItem> &items = wrapper.archiveContents();
    NodeTable nodes(storage.nodes, items.size());
    const auto addNode = [&](ORTreeNode *parent, ORArchiveItem *item) {
        ORTreeNode *node = &storage.nodes.emplace_back();
        node->item = item;
        node->parent = parent;
        node->row = parent->childCount++;
        nodes.insertLast();
        return node;
    };

    for (const ORArchiveItem &constItem : items) {
        auto *item = const_cast<ORArchiveItem *>(&constItem);
        const QByteArrayView relative = item->relativePath();
        if (relative.isEmpty() || isDsStore(relative))
            continue; // a name that leads outside: no row
        // Where the path lies in the text: a name's folders are ranges of it.
        const quint32 offset = item->relativeOffset();

        // The folders on the way, made up when the archive has no entry for them.
        ORTreeNode *parent = top.get();
        bool blocked = false;
        for (qsizetype slash = relative.indexOf('/'); slash >= 0;
             slash = relative.indexOf('/', slash + 1)) {
            const QByteArrayView folder = relative.first(slash);
            ORTreeNode *node = nodes.find(folder);
            if (!node) {
                const qsizetype start = folder.lastIndexOf('/') + 1;
                ORArchiveItem *madeUp = &storage.madeUp.emplace_back(text, offset + quint32(start),
                                                                     quint32(slash - start), offset,
                                                                     quint32(slash), true);
                node = addNode(parent, madeUp);
            } else if (!node->item->isFolder) {
                blocked = true; // a file holds the place of this folder
                break;
            }
            parent = node;
        }
        if (blocked)
            continue;

        if (ORTreeNode *existing = nodes.find(relative)) {
            // A folder entry that comes after its contents takes over the made-up folder.
            if (existing->item->isMadeUp() && item->isFolder)
                existing->item = item;
            continue;
        }
        addNode(parent, item);
    }

    // Every node's children in one array, in the order they were found.
    storage.children.resize(storage.nodes.size());
    size_t next = 0;
    const auto giveRange = [&](ORTreeNode &node) {
        node.children =
            std::span<ORTreeNode *>(storage.children.data() + next, size_t(node.childCount));
        next += size_t(node.childCount);
    };
    giveRange(*top);
    for (ORTreeNode &node : storage.nodes)
        giveRange(node);
    for (ORTreeNode &node : storage.nodes)
        node.parent->children[size_t(node.row)] = &node;

    // With a common top folder the tree starts there.
    const QString path = wrapper.tmpArchivePath();
    const qsizetype rootLength = wrapper.listingFolder().size() + 1;
    if (path.size() > rootLength) {
        ORTreeNode *start = nodes.find(path.mid(rootLength).toUtf8());
        if (start && start->parent == top.get() && top->children.size() == 1) {
            auto root = std::make_unique<ORTreeNode>();
            root->item = start->item;
            root->children = start->children;
            root->childCount = start->childCount;
            for (ORTreeNode *child : root->children)
                child->parent = root.get();
            root->storage = std::move(top->storage);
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
            stack.push_back(*it);
    }
    return nodes;
}
