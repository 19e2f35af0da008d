#pragma once

#include "archive/backends/codecs/ORBitInput.h"

#include <vector>

// The adaptive Huffman code of LZHUF (and of the LZ77 compressors after it, such as Freeze):
// every symbol starts with a count of one, each symbol read adds one to its count and moves
// its node up the tree so that the tree stays ordered by count, and when the root's count
// reaches the limit every count is halved and the tree built again from the leaves.
class ORAdaptiveHuffman
{
public:
    explicit ORAdaptiveHuffman(int symbols);

    // The next symbol read through bits (first bit the highest), after which the code is
    // updated for it.
    int decode(ORBitInput &bits);

private:
    void update(int symbol);
    void rebuild();

    int m_symbols; // leaves
    int m_nodes;   // leaves and inner nodes
    int m_root;
    std::vector<quint32> m_count; // by node, in order; one more, a stop for the search
    std::vector<int> m_child;     // by node: the first of two children, or leaf + m_nodes
    std::vector<int> m_parent;    // by node, then by leaf + m_nodes
};
