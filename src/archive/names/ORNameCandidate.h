#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// A legacy encoding that an archive's names may be written in, and what its text should
// look like.
struct ORNameCandidate
{
    // The language model its decoded text is judged by.
    enum class Model {
        Japanese,
        Simplified,
        Traditional,
        Korean,
        Cyrillic,
        Latin,
        Greek,
        Hebrew,
        Arabic,
        Thai
    };
    // How the candidate lays out its multi-byte codes (for the frequency tiers of CJK sets).
    enum class Layout { SingleByte, ShiftJIS, EUCJP, GBK, Big5, UHC };

    quint32 encoding;
    Model model;
    Layout layout;
    // Log prior: breaks ties between decodings that look equally good, in favour of
    // what archives are most often written in. Of candidates that decode a name set
    // to the very same text, only the best-scored one is kept.
    float prior;

    // Every candidate the detector weighs; on equal scores the earlier one wins.
    static std::span<const ORNameCandidate> all();

    // Decodes with ICU, undecodable sequences as U+FFFD, keeping in offsets (when given)
    // for each UTF-16 unit the offset of its first byte. False when ICU cannot decode
    // this encoding at all.
    bool decode(const QByteArray &bytes, QString &text, std::vector<int32_t> *offsets) const;
};
