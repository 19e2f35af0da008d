// Dates of szDATE attributes: seven little-endian 16-bit words, kept as stored.
#pragma once

#include <cstdint>

namespace tnef {

struct TnefAttribute;

struct TnefDate
{
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t hour;
    uint16_t min;
    uint16_t sec;
    uint16_t dow;
};

// "Sun" ... "Sat"; a weekday outside 0-6 gives the empty text.
const char *dow_str(int dow);

// Fills all seven fields. An attribute that is not a date of at least 14 bytes
// gives the zero date.
void copy_date_from_attr(const TnefAttribute *attr, TnefDate *dt);

// "Www yyyy/mm/dd hh:mm:ss" in a buffer that the next call overwrites.
const char *date_to_string(const TnefDate *dt);

} // namespace tnef
