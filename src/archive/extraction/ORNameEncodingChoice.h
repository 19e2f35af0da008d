#pragma once

#include "archive/names/ORNameEncodingDetector.h"
#include "archive/names/ORRawName.h"

#include <QString>

class ORExtractionCallbacks;

// The encoding that an extraction decodes undeclared names with: the one the delegate chose,
// else the detected one, else Latin-1. The delegate's first answer holds for every later name
// that it can decode.
class ORNameEncodingChoice
{
public:
    explicit ORNameEncodingChoice(ORExtractionCallbacks &callbacks) : m_callbacks(callbacks) {}

    void setDetection(const ORNameEncodingDetector::Result &detection) { m_detection = detection; }
    // The name with what detection said of all names.
    ORRawName detected(const QByteArray &bytes) const;

    // The encoding for one name: the chosen one when it fits, else the delegate is asked.
    quint32 encodingFor(const ORRawName &raw);
    // Decoded without asking.
    QString decode(const QByteArray &bytes) const;

private:
    ORExtractionCallbacks &m_callbacks;
    ORNameEncodingDetector::Result m_detection;
    quint32 m_chosen = 0;
};
