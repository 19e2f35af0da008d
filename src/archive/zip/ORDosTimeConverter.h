#pragma once

#include <QHash>
#include <QtGlobal>

// Turns MS-DOS dates and times (local time, two-second steps, as zip stores them) into
// seconds since the epoch. The time zone is read once, when the converter is made; each
// distinct hour then costs one lookup of its offset from UTC, so a directory of a million
// entries does not ask the system about its time zone a million times.
class ORDosTimeConverter
{
public:
    ORDosTimeConverter();

    // date and time as in a zip header (date: year-1980, month, day; time: hours, minutes,
    // seconds / 2).
    qint64 toSeconds(quint16 date, quint16 time);
    // The UTC offset in seconds of local time at the hour that begins at localHour (local
    // wall-clock seconds counted as if they were UTC, divided by 3600).
    qint64 offsetAt(qint64 localHour);

    // Days from 1970-01-01 to the date (proleptic Gregorian calendar).
    static qint64 daysFromCivil(int year, int month, int day);

private:
    QHash<qint64, qint64> m_offsets; // by local hour
};
