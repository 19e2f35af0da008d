#pragma once

#include "archive/names/ORNameEncodingDetector.h"

#include <QByteArray>
#include <QList>

struct ORBackendEntry;

// The names that a pass over an archive keeps for encoding detection: those whose encoding
// the archive does not declare, in entry order, until there are enough to tell.
class ORDetectionSample
{
public:
    void add(const ORBackendEntry &entry);
    void clear();

    const QList<QByteArray> &names() const { return m_names; }
    bool anyNonAscii() const;
    ORNameEncodingDetector::Result detect() const;

private:
    QList<QByteArray> m_names;
    qint64 m_bytes = 0;
};
