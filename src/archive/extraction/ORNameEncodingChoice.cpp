/*
 * Settles which encoding turns a name's bytes into text; encodingFor() may ask the delegate and
 * keeps the answer in m_chosen, while decode() only uses what is already known.
 */
#include "archive/extraction/ORNameEncodingChoice.h"

#include "archive/extraction/ORExtractionCallbacks.h"
#include "archive/names/OREncodings.h"

ORRawName ORNameEncodingChoice::detected(const QByteArray &bytes) const
{
    return ORRawName(bytes, m_detection.encoding, m_detection.confidence, m_detection.likely);
}

quint32 ORNameEncodingChoice::encodingFor(const ORRawName &raw)
{
    // A choice that cannot decode this name leads to a new question, and that answer then replaces
    // it.
    if (m_chosen != OREncodings::None && raw.canDecodeWithEncoding(m_chosen))
        return m_chosen;
    if (ORArchiveExtractorDelegate *delegate = m_callbacks.delegate()) {
        const quint32 answer = OREncodings::encodingForName(
            delegate->encodingNameForRawName(m_callbacks.extractor(), raw));
        // An answer of None is not kept, so the next name asks again.
        if (answer != OREncodings::None) {
            m_chosen = answer;
            return answer;
        }
    }
    if (raw.encoding() != OREncodings::None && OREncodings::find(raw.encoding()))
        return raw.encoding();
    return OREncodings::ISOLatin1;
}

QString ORNameEncodingChoice::decode(const QByteArray &bytes) const
{
    quint32 encoding = m_chosen;
    if (encoding == OREncodings::None)
        encoding = m_detection.encoding;
    // Unlike encodingFor(), this does not test whether the bytes fit the encoding.
    if (encoding == OREncodings::None || !OREncodings::find(encoding))
        encoding = OREncodings::ISOLatin1;
    return OREncodings::decode(bytes, encoding);
}
