#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

struct ORNameReading;

// Double-byte code pages of Chinese, Japanese and Korean: each character is judged on its
// own, by how frequent it is in the language and where its code lies in the code page.
namespace ORCjkScores {

// Adds the score of reading.text, decoded from sample with offsets (the offset of the
// first byte of each UTF-16 unit).
void score(ORNameReading &reading, const QByteArray &sample, const std::vector<int32_t> &offsets);

} // namespace ORCjkScores
