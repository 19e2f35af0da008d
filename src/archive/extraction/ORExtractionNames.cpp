/*
 * Decides for each entry name whether it can be decoded now or has to wait for detection. For each
 * entry rawNameFor() comes before decodedName(), since it is what switches deferring on or starts
 * the header scan. While provisional() holds, names go to m_deferred; finishPass() then detects
 * from m_passNames and has them renamed.
 */
#include "archive/extraction/ORExtractionNames.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"
#include "archive/names/ORProvisionalNames.h"

ORExtractionNames::ORExtractionNames(ORExtractionCallbacks &callbacks, HeaderScan scanAllHeaders)
    : m_callbacks(callbacks), m_scanAllHeaders(std::move(scanAllHeaders)), m_choice(callbacks)
{
}

void ORExtractionNames::takeHeaderNames(const ORDetectionSample &names)
{
    const bool anyNonAscii = names.anyNonAscii();
    if (anyNonAscii)
        m_choice.setDetection(names.detect());
    // Stays false when all header names are ASCII, so a later name that is not can still start
    // detection.
    m_detectionDone = anyNonAscii;
}

void ORExtractionNames::startPass(bool testing)
{
    m_testing = testing;
    // m_detectionDone is not reset here, so a result from the header pass carries over and nothing
    // is deferred.
    m_deferring = false;
    m_deferred.clear();
    m_passNames.clear();
}

void ORExtractionNames::noteEntry(const ORBackendEntry &entry)
{
    m_passNames.add(entry);
}

ORRawName ORExtractionNames::rawNameFor(const ORBackendEntry &entry)
{
    if (entry.nameIsUnicode)
        return ORRawName(entry.name, OREncodings::UTF8, 1.0f);
    const bool ascii = ORArchiveNames::isAscii(entry.name);
    // A test writes no names: they are only reported, and decoded as they come.
    if (!m_detectionDone && !ascii && !m_deferring && !m_testing) {
        // Backslashes can only be told from the second byte of a double-byte character
        // once the name is decoded: such names are detected from a pass of their own.
        if (entry.backslashSeparates) {
            // Set before the scan and whatever it returns, so the scan runs at most once.
            m_detectionDone = true;
            if (m_scanAllHeaders) {
                if (const auto detection = m_scanAllHeaders())
                    m_choice.setDetection(*detection);
            }
        } else {
            m_deferring = true;
        }
    }
    // Without a detection a name that is not ASCII is reported with no encoding and zero
    // confidence.
    if (!m_detectionDone)
        return ascii ? ORRawName(entry.name, OREncodings::ASCII, 1.0f)
                     : ORRawName(entry.name, OREncodings::None, 0.0f);
    return m_choice.detected(entry.name);
}

QString ORExtractionNames::decodedName(const ORBackendEntry &entry, const ORRawName &raw)
{
    QString name;
    if (entry.nameIsUnicode)
        name = QString::fromUtf8(entry.name);
    else if (ORArchiveNames::isAscii(entry.name))
        name = QString::fromLatin1(entry.name);
    else if (provisional())
        name = m_deferred.defer(entry.name);
    else
        name = OREncodings::decode(entry.name, m_choice.encodingFor(raw));
    // Replaced after decoding: in Shift JIS a character such as 0x95 0x5C ends in the backslash
    // byte, and replacing raw bytes would break it.
    if (entry.backslashSeparates)
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

QString ORExtractionNames::decodedLink(const ORBackendEntry &entry)
{
    const QByteArray &target = entry.linkTarget;
    if (ORArchiveNames::isAscii(target))
        return QString::fromLatin1(target);
    // The Unicode flag is believed for the target only if its bytes are valid UTF-8; otherwise it
    // is decoded like an undeclared name.
    if (entry.nameIsUnicode && ORArchiveNames::isValidUtf8(target))
        return QString::fromUtf8(target);
    if (provisional())
        return ORProvisionalNames::provisional(target);
    return m_choice.decode(target);
}

int ORExtractionNames::finishPass(ORExtractionTarget &target, QStringList *items)
{
    // The detection must be in m_choice before m_deferred.finish() asks it for each name's
    // encoding.
    m_choice.setDetection(m_passNames.detect());
    m_detectionDone = true;
    m_deferring = false;
    return m_deferred.finish(m_choice, target, items, m_callbacks);
}
