/*
 * Switches the calling thread to a UTF-8 character type locale and back, using one locale object
 * that all scopes share.
 */
#include "archive/core/ORUtf8LocaleScope.h"

#include <initializer_list>

namespace {

locale_t utf8Locale()
{
    // Made once and kept for the life of the process.
    static const locale_t locale = [] {
        for (const char *name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            if (locale_t l = ::newlocale(LC_CTYPE_MASK, name, locale_t(nullptr)))
                return l;
        }
        return locale_t(nullptr);
    }();
    return locale;
}

} // namespace

ORUtf8LocaleScope::ORUtf8LocaleScope()
{
    // With none of the three locales installed, m_previous stays null and the destructor restores
    // nothing.
    if (locale_t l = utf8Locale())
        m_previous = ::uselocale(l);
}

ORUtf8LocaleScope::~ORUtf8LocaleScope()
{
    if (m_previous)
        ::uselocale(m_previous);
}
