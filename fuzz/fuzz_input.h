// What the fuzz targets share: quiet standard streams.
#pragma once

#include <cstdio>
#include <cstdlib>

// The decoder reports on stdout and stderr for nearly every input; its stdio
// streams go to /dev/null unless TNEF_FUZZ_VERBOSE is set. libFuzzer and the
// sanitizers write to the file descriptor, so their reports still show.
inline void quiet_decoder_output()
{
    if (getenv("TNEF_FUZZ_VERBOSE") == nullptr) {
        stdout = fopen("/dev/null", "w");
        stderr = fopen("/dev/null", "w");
    }
}
