#pragma once

#include <locale.h>

// Makes the calling thread's character type locale UTF-8 for its lifetime, so that
// libarchive converts the names that a format declares as Unicode into UTF-8 and passes
// stored bytes through unchanged. Only this thread is affected, never the program's locale.
class ORUtf8LocaleScope
{
public:
    ORUtf8LocaleScope();
    ~ORUtf8LocaleScope();
    ORUtf8LocaleScope(const ORUtf8LocaleScope &) = delete;
    ORUtf8LocaleScope &operator=(const ORUtf8LocaleScope &) = delete;

private:
    locale_t m_previous = nullptr;
};
