#include "archive/names/ORNameEncodingDetector.h"

#include "archive/names/OREncodings.h"
#include "archive/names/ORNameCandidate.h"
#include "archive/names/ORNameReading.h"
#include "archive/names/ORNameReadings.h"

#include <QString>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

// Detection reads at most this many bytes of names; the rest is only checked for
// decodability, which keeps big archives fast.
constexpr qsizetype kSampleBytes = 64 * 1024;

struct NameScan
{
    bool ascii = true;     // only 7-bit bytes
    bool validUtf8 = true; // well-formed UTF-8 (no overlongs, surrogates or C1 controls)
    int multiByte = 0;     // UTF-8 sequences of two or more bytes
};

NameScan scanName(const QByteArray &name)
{
    NameScan scan;
    const auto *p = reinterpret_cast<const uchar *>(name.constData());
    const auto *end = p + name.size();
    while (p < end) {
        const uchar b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        scan.ascii = false;
        int more;
        char32_t c;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            c = b & 0x07;
        } else {
            scan.validUtf8 = false;
            return scan;
        }
        if (end - p <= more) {
            scan.validUtf8 = false;
            return scan;
        }
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80) {
                scan.validUtf8 = false;
                return scan;
            }
            c = c << 6 | (p[k] & 0x3F);
        }
        if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF) || c <= 0x9F) {
            scan.validUtf8 = false;
            return scan;
        }
        ++scan.multiByte;
        p += more + 1;
    }
    return scan;
}

} // namespace

ORNameEncodingDetector::Result ORNameEncodingDetector::detect(const QList<QByteArray> &names)
{
    if (names.isEmpty())
        return {};

    // Unicode first: names that are all well-formed UTF-8 are taken as UTF-8 (a
    // legacy name set passes that test by chance only when it is tiny).
    QList<const QByteArray *> legacy;
    int utf8MultiByte = 0;
    bool anyEscape = false;
    for (const QByteArray &name : names) {
        const NameScan scan = scanName(name);
        if (scan.ascii) {
            anyEscape = anyEscape || name.contains('\x1b');
            continue;
        }
        if (scan.validUtf8)
            utf8MultiByte += scan.multiByte;
        else
            legacy.append(&name);
    }
    if (legacy.isEmpty()) {
        if (utf8MultiByte == 0) {
            if (anyEscape) {
                // 7-bit ISO-2022-JP names.
                QByteArray all = names.join('\n');
                if (OREncodings::canDecode(all, OREncodings::ISO2022JP) &&
                    OREncodings::decode(all, OREncodings::ISO2022JP) != QString::fromLatin1(all))
                    return {OREncodings::ISO2022JP, 0.9f, {OREncodings::ISO2022JP}};
            }
            return {OREncodings::UTF8, 1.0f, {OREncodings::UTF8}};
        }
        return {OREncodings::UTF8,
                utf8MultiByte >= 3   ? 0.99f
                : utf8MultiByte == 2 ? 0.93f
                                     : 0.85f,
                {OREncodings::UTF8}};
    }
    // Names mixing UTF-8 and a legacy set: the well-formed UTF-8 ones say nothing
    // about the legacy set, so only the others are weighed.

    // Sample the legacy names evenly when there are many of them.
    qsizetype legacyBytes = 0;
    for (const QByteArray *name : std::as_const(legacy))
        legacyBytes += name->size() + 1;
    const qsizetype stride = std::max<qsizetype>(1, legacyBytes / kSampleBytes + 1);
    QByteArray sample;
    QByteArray rest;
    sample.reserve(std::min(legacyBytes, kSampleBytes + 1024));
    for (qsizetype i = 0; i < legacy.size(); ++i) {
        QByteArray &to = (i % stride == 0) ? sample : rest;
        to.append(*legacy.at(i));
        to.append('\n');
    }

    const std::span<const ORNameCandidate> candidates = ORNameCandidate::all();
    std::vector<ORNameReading> readings;
    readings.reserve(candidates.size());
    for (const ORNameCandidate &candidate : candidates)
        readings.push_back(ORNameReading::of(candidate, sample));
    ORNameReadings distinct(std::move(readings));
    if (!rest.isEmpty())
        distinct.weighRest(rest);
    return {distinct.best().candidate->encoding, distinct.confidence(), distinct.likely()};
}
