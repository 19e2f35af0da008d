#include "archive/zip/ORDosTimeConverter.h"

#include <ctime>

namespace {

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The UTC offset that local time has at the instant t.
qint64 offsetAtInstant(qint64 t)
{
    const time_t when = time_t(t);
    struct tm parts;
    if (!::localtime_r(&when, &parts))
        return 0;
    return parts.tm_gmtoff;
}

} // namespace

ORDosTimeConverter::ORDosTimeConverter()
{
    // Read the time zone now; localtime_r() does not read it again.
    ::tzset();
}

qint64 ORDosTimeConverter::daysFromCivil(int year, int month, int day)
{
    // Months beyond the year's (a DOS month of 0 or 13..15) carry into the years, as
    // mktime() would take them.
    qint64 y = year + floorDiv(month - 1, 12);
    const qint64 m = (month - 1) - floorDiv(month - 1, 12) * 12 + 1; // 1..12
    y -= m <= 2 ? 1 : 0;
    const qint64 era = floorDiv(y, 400);
    const qint64 yearOfEra = y - era * 400;
    const qint64 dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + (day - 1);
}

qint64 ORDosTimeConverter::offsetAt(qint64 localHour)
{
    const auto found = m_offsets.constFind(localHour);
    if (found != m_offsets.cend())
        return *found;
    // The instant whose local time is the hour: guess with the offset at the hour read as
    // UTC, then correct once with the offset found there.
    const qint64 local = localHour * 3600;
    const qint64 first = offsetAtInstant(local);
    qint64 offset = offsetAtInstant(local - first);
    if (offset != first && offsetAtInstant(local - offset) != offset)
        offset = first; // an hour that the clock skips: the offset before the change
    m_offsets.insert(localHour, offset);
    return offset;
}

qint64 ORDosTimeConverter::toSeconds(quint16 date, quint16 time)
{
    const int year = 1980 + (date >> 9);
    const int month = (date >> 5) & 0x0F;
    const int day = date & 0x1F;
    const qint64 local = daysFromCivil(year, month, day) * 86400 + qint64(time >> 11) * 3600 +
                         qint64((time >> 5) & 0x3F) * 60 + qint64(time & 0x1F) * 2;
    return local - offsetAt(floorDiv(local, 3600));
}
