#pragma once

#include "archive/names/ORNameCandidate.h"

#include <QByteArray>
#include <QString>

// One candidate's reading of the sampled names, and how much it looks like real names
// in the languages of its model.
struct ORNameReading
{
    // What an undecodable sequence or a character no real name holds costs.
    static constexpr float InvalidScore = -15.0f;

    const ORNameCandidate *candidate = nullptr;
    QString text;
    float score = 0;     // without the prior
    int chars = 0;       // non-ASCII characters scored
    qsizetype bytes = 0; // their bytes
    int invalid = 0;     // undecodable sequences and impossible characters
    int context = 0;     // ASCII letters next to the non-ASCII ones (alphabets only)
    float total() const { return score + candidate->prior; }

    // Decodes the sample (names joined by newlines) and scores the text.
    static ORNameReading of(const ORNameCandidate &candidate, const QByteArray &sample);
    // Weighs names outside the sample, which are only checked for what the candidate
    // cannot decode. Returns how many such characters they hold.
    int weighRest(const QByteArray &rest);
};
