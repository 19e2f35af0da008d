/*
 * Holds a name's raw bytes with the detector's verdict and decodes them through OREncodings only
 * when asked, so one name can be tried in several encodings.
 */
#include "archive/names/ORRawName.h"

#include "archive/names/OREncodings.h"

#include <utility>

ORRawName::ORRawName(QByteArray bytes, quint32 detectedEncoding, float confidence,
                     QList<quint32> likelyEncodings)
    : m_bytes(std::move(bytes)), m_encoding(detectedEncoding), m_confidence(confidence),
      m_likely(std::move(likelyEncodings))
{
}

bool ORRawName::canDecodeWithEncoding(quint32 encoding) const
{
    return OREncodings::canDecode(m_bytes, encoding);
}

QString ORRawName::stringWithEncoding(quint32 encoding) const
{
    return OREncodings::decode(m_bytes, encoding);
}

QString ORRawName::string() const
{
    // A detected number that OREncodings cannot find also falls through to Latin-1.
    if (m_encoding != OREncodings::None && OREncodings::find(m_encoding))
        return stringWithEncoding(m_encoding);
    return QString::fromLatin1(m_bytes);
}
