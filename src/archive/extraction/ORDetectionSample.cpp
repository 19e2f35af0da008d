/*
 * Gathers undeclared names up to a byte limit and passes them to the detector in one go.
 */
#include "archive/extraction/ORDetectionSample.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/names/ORArchiveNames.h"

namespace {

// Enough names to tell an encoding; more only cost memory.
constexpr qint64 detectionBytesLimit = 8 << 20;

} // namespace

void ORDetectionSample::add(const ORBackendEntry &entry)
{
    // The total is tested before the name is added, so the last name may overshoot: at 8,388,600
    // bytes a 100-byte name is still taken, and the next is not.
    if (entry.nameIsUnicode || m_bytes >= detectionBytesLimit)
        return;
    m_names.append(entry.name);
    m_bytes += entry.name.size();
}

void ORDetectionSample::clear()
{
    m_names.clear();
    m_bytes = 0;
}

bool ORDetectionSample::anyNonAscii() const
{
    for (const QByteArray &name : m_names) {
        if (!ORArchiveNames::isAscii(name))
            return true;
    }
    return false;
}

ORNameEncodingDetector::Result ORDetectionSample::detect() const
{
    return ORNameEncodingDetector::detect(m_names);
}
