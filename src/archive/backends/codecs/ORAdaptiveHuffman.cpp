#include "archive/backends/codecs/ORAdaptiveHuffman.h"

#include <algorithm>

namespace {

// The root's count at which all counts are halved.
constexpr quint32 countLimit = 0x8000;

} // namespace

ORAdaptiveHuffman::ORAdaptiveHuffman(int symbols)
    : m_symbols(symbols), m_nodes(2 * symbols - 1), m_root(m_nodes - 1),
      m_count(size_t(m_nodes) + 1), m_child(size_t(m_nodes)), m_parent(size_t(m_nodes + symbols))
{
    for (int leaf = 0; leaf < m_symbols; ++leaf) {
        m_count[leaf] = 1;
        m_child[leaf] = leaf + m_nodes;
        m_parent[leaf + m_nodes] = leaf;
    }
    // Each inner node joins the next two nodes that have no parent yet.
    for (int first = 0, node = m_symbols; node <= m_root; first += 2, ++node) {
        m_count[node] = m_count[first] + m_count[first + 1];
        m_child[node] = first;
        m_parent[first] = m_parent[first + 1] = node;
    }
    m_count[m_nodes] = 0xffffffffu;
    m_parent[m_root] = 0;
}

int ORAdaptiveHuffman::decode(ORBitInput &bits)
{
    int node = m_child[m_root];
    while (node < m_nodes)
        node = m_child[node + int(bits.bits(1))];
    const int symbol = node - m_nodes;
    update(symbol);
    return symbol;
}

void ORAdaptiveHuffman::update(int symbol)
{
    if (m_count[m_root] >= countLimit)
        rebuild();
    int node = m_parent[symbol + m_nodes];
    do {
        const quint32 count = ++m_count[node];
        // The node moves past the nodes after it whose counts it now exceeds, to stay in
        // order; its subtree swaps places with that of the last of them.
        if (count > m_count[node + 1]) {
            int other = node + 1;
            while (count > m_count[other + 1])
                ++other;
            m_count[node] = m_count[other];
            m_count[other] = count;
            const int mine = m_child[node];
            m_parent[mine] = other;
            if (mine < m_nodes)
                m_parent[mine + 1] = other;
            const int theirs = m_child[other];
            m_child[other] = mine;
            m_parent[theirs] = node;
            if (theirs < m_nodes)
                m_parent[theirs + 1] = node;
            m_child[node] = theirs;
            node = other;
        }
        node = m_parent[node];
    } while (node != 0);
}

void ORAdaptiveHuffman::rebuild()
{
    // The leaves first, in their order, with half their counts (rounded up).
    int leaves = 0;
    for (int node = 0; node < m_nodes; ++node) {
        if (m_child[node] >= m_nodes) {
            m_count[leaves] = (m_count[node] + 1) / 2;
            m_child[leaves] = m_child[node];
            ++leaves;
        }
    }
    // Then each inner node, joining two nodes in turn, put where its count keeps the order.
    for (int first = 0, node = m_symbols; node < m_nodes; first += 2, ++node) {
        const quint32 count = m_count[first] + m_count[first + 1];
        int at = node;
        while (at > 0 && count < m_count[at - 1])
            --at;
        std::move_backward(m_count.begin() + at, m_count.begin() + node,
                           m_count.begin() + node + 1);
        std::move_backward(m_child.begin() + at, m_child.begin() + node,
                           m_child.begin() + node + 1);
        m_count[at] = count;
        m_child[at] = first;
    }
    for (int node = 0; node < m_nodes; ++node) {
        const int child = m_child[node];
        m_parent[child] = node;
        if (child < m_nodes)
            m_parent[child + 1] = node;
    }
}
