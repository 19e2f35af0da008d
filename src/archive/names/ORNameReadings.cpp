#include "archive/names/ORNameReadings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A reading at least this likely against the winner's is offered first when the user
// is asked, up to kMostLikely readings.
constexpr double kLikelyOdds = 0.02;
constexpr qsizetype kMostLikely = 6;

bool byTotal(const ORNameReading &a, const ORNameReading &b)
{
    return a.total() > b.total();
}

// A few characters say little, however clear they look. A byte of an alphabet is a
// whole letter, read together with the letters around it; the ASCII ones among
// those read the same in every candidate, so they pin the reading down even more
// (the French word around "é" in "Mémoire" says more than a third Cyrillic letter).
// A CJK character takes two bytes and is judged alone.
float evidenceCap(const ORNameReading &best)
{
    if (best.candidate->layout == ORNameCandidate::Layout::SingleByte)
        return float(1.0 - std::exp(-0.53 * double(best.bytes) - 0.7 * double(best.context)));
    return float(1.0 - std::exp(-0.38 * double(best.bytes)));
}

} // namespace

ORNameReadings::ORNameReadings(std::vector<ORNameReading> readings)
{
    std::stable_sort(readings.begin(), readings.end(), byTotal);
    for (ORNameReading &reading : readings) {
        const bool seen =
            std::any_of(m_distinct.begin(), m_distinct.end(),
                        [&](const ORNameReading &d) { return d.text == reading.text; });
        if (!seen)
            m_distinct.push_back(std::move(reading));
    }
}

void ORNameReadings::weighRest(const QByteArray &rest)
{
    // Check the leaders in order: once one decodes them all, nobody behind it can
    // overtake it.
    const size_t leaders = std::min<size_t>(3, m_distinct.size());
    for (size_t i = 0; i < leaders; ++i) {
        if (m_distinct[i].weighRest(rest) == 0)
            break;
    }
    std::sort(m_distinct.begin(), m_distinct.end(), byTotal);
}

float ORNameReadings::confidence() const
{
    const ORNameReading &best = this->best();
    // How much better the winner is than the other readings: a softmax over the
    // scores, which are log-likelihoods (the letter pairs of every script are scored
    // on one scale). A reading of different text within about 1.4 of the winner
    // keeps the confidence below 0.8, so the user is asked. Taken with and without
    // the priors, whichever is less sure: how common an encoding is may pick the
    // answer, but only the names themselves can make it certain.
    double withPriors = 0, namesAlone = 0;
    for (const ORNameReading &reading : m_distinct) {
        withPriors += std::exp(double(reading.total() - best.total()));
        namesAlone += std::exp(double(reading.score - best.score));
    }
    const double margin = 1.0 / std::max(withPriors, namesAlone);
    // How much the winner looks like real names at all.
    const double average = best.chars ? best.score / best.chars : -1.0;
    const double plausibility = std::clamp((average + 0.5) / 1.2, 0.0, 1.0);
    double confidence = margin * plausibility * evidenceCap(best);
    if (best.invalid > 0)
        confidence *= 0.25;
    return float(std::clamp(confidence, 0.0, 1.0));
}

QList<quint32> ORNameReadings::likely() const
{
    const ORNameReading &best = this->best();
    // Every reading that is not far less likely than the winner, by the names alone or
    // with the priors.
    QList<quint32> likely;
    for (const ORNameReading &reading : m_distinct) {
        const double odds = std::max(std::exp(double(reading.total() - best.total())),
                                     std::exp(double(reading.score - best.score)));
        if (reading.invalid == 0 && odds >= kLikelyOdds && likely.size() < kMostLikely)
            likely.append(reading.candidate->encoding);
    }
    if (likely.isEmpty() || likely.front() != best.candidate->encoding)
        likely.prepend(best.candidate->encoding);
    return likely;
}
