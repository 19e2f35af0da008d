#include "winmail/lib/date.h"

#include "winmail/lib/attr.h"
#include "winmail/lib/tnef.h"

#include <cstdio>
#include <cstring>

namespace tnef {

const char *dow_str(int dow)
{
    static const char *const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Stored weekdays are input: an impossible one prints as nothing rather
    // than stopping the process.
    if (dow < 0 || dow > 6) {
        return "";
    }
    return names[dow];
}

void copy_date_from_attr(const TnefAttribute *attr, TnefDate *dt)
{
    TNEF_ASSERT(attr);
    TNEF_ASSERT(dt);
    memset(dt, 0, sizeof *dt);
    if (attr->type != szDATE || attr->len < 14 || attr->data == nullptr) {
        return;
    }
    const unsigned char *p = attr->data;
    dt->year = get_u16(p);
    dt->month = get_u16(p + 2);
    dt->day = get_u16(p + 4);
    dt->hour = get_u16(p + 6);
    dt->min = get_u16(p + 8);
    dt->sec = get_u16(p + 10);
    dt->dow = get_u16(p + 12);
}

const char *date_to_string(const TnefDate *dt)
{
    TNEF_ASSERT(dt);
    static thread_local char buffer[64];
    // Fields print as signed 16-bit numbers, as the format stores them.
    snprintf(buffer, sizeof buffer, "%s %04d/%02d/%02d %02d:%02d:%02d", dow_str(dt->dow),
             static_cast<int16_t>(dt->year), static_cast<int16_t>(dt->month),
             static_cast<int16_t>(dt->day), static_cast<int16_t>(dt->hour),
             static_cast<int16_t>(dt->min), static_cast<int16_t>(dt->sec));
    return buffer;
}

} // namespace tnef
