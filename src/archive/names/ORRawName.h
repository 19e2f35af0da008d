#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A file name (or password) as the archive stores it, before its bytes are decoded.
// Names that the format declares as Unicode carry UTF-8 with confidence 1.
class ORRawName
{
public:
    ORRawName() = default;
    ORRawName(QByteArray bytes, quint32 detectedEncoding, float confidence,
              QList<quint32> likelyEncodings = {});

    const QByteArray &bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }

    // Detected platform encoding number, 0 when none.
    quint32 encoding() const { return m_encoding; }
    // Detector's confidence, 0 to 1.
    float confidence() const { return m_confidence; }
    // The encodings that read the name set best, the detected one first; empty when
    // the detector gave no ranking (Unicode names, names not detected yet).
    const QList<quint32> &likelyEncodings() const { return m_likely; }

    bool canDecodeWithEncoding(quint32 encoding) const;
    QString stringWithEncoding(quint32 encoding) const;
    // Decoded with the detected encoding, or as Latin-1 when none was detected.
    QString string() const;

private:
    QByteArray m_bytes;
    quint32 m_encoding = 0;
    float m_confidence = 0;
    QList<quint32> m_likely;
};
