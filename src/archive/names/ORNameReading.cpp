/*
 * Scores how well one candidate encoding explains a batch of raw name bytes. The sample is decoded
 * and passed to the alphabet or CJK scorer by layout; weighRest() then adds penalties to that same
 * reading.
 */
#include "archive/names/ORNameReading.h"

#include "archive/names/ORAlphabetScores.h"
#include "archive/names/ORCjkScores.h"
#include "archive/names/ORNameCharacters.h"

#include <utility>
#include <vector>

ORNameReading ORNameReading::of(const ORNameCandidate &candidate, const QByteArray &sample)
{
    ORNameReading reading;
    // Only the address is kept, so the candidate must outlive the reading.
    reading.candidate = &candidate;
    std::vector<int32_t> offsets;
    const bool alphabetic = candidate.layout == ORNameCandidate::Layout::SingleByte;
    if (!candidate.decode(sample, reading.text, alphabetic ? nullptr : &offsets)) {
        reading.invalid = 1;
        reading.score = InvalidScore;
        return reading;
    }
    if (alphabetic)
        ORAlphabetScores::score(reading, sample);
    else
        ORCjkScores::score(reading, sample, offsets);
    return reading;
}

int ORNameReading::weighRest(const QByteArray &rest)
{
    QString decoded;
    int found = 0;
    if (!candidate->decode(rest, decoded, nullptr)) {
        // A failed decode counts each byte: 20 bytes add 20 to invalid and -300 to score.
        found = int(rest.size());
    } else {
        for (QChar ch : std::as_const(decoded)) {
            const char16_t c = ch.unicode();
            if (c != u'\n' && c >= 0x80 && ORNameCharacters::isInvalid(c))
                ++found;
        }
    }
    invalid += found;
    score += InvalidScore * float(found);
    return found;
}
