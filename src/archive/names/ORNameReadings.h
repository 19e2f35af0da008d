#pragma once

#include "archive/names/ORNameReading.h"

#include <QByteArray>
#include <QList>

#include <vector>

// The distinct readings of one archive's names, most likely first, and how sure the
// best of them is.
class ORNameReadings
{
public:
    // readings: one per candidate, in the candidates' order. Keeps one per distinct text:
    // the one whose model likes it best, and of those under one model the most usual
    // encoding (GBK also reads 0x80 as €, but only a European code page's model knows
    // what a € does in a name).
    explicit ORNameReadings(std::vector<ORNameReading> readings);

    // The names outside the sample must decode too.
    void weighRest(const QByteArray &rest);

    const ORNameReading &best() const { return m_distinct.front(); }
    // 0 to 1.
    float confidence() const;
    // The readings worth offering first when the user is asked, the best one first.
    QList<quint32> likely() const;

private:
    std::vector<ORNameReading> m_distinct;
};
