#include "archive/ORNameEncodingDetector.h"

#include "archive/OREncodings.h"

// Interim: ASCII and valid UTF-8 only, until the statistical detector lands.
ORNameEncodingDetector::Result ORNameEncodingDetector::detect(const QList<QByteArray> &names)
{
    for (const QByteArray &name : names) {
        if (!OREncodings::canDecode(name, OREncodings::UTF8))
            return {};
    }
    return {OREncodings::UTF8, 1.0f};
}
