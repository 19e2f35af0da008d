#include "archive/streams/ORStreamThreads.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace ORStreamThreads {

int count()
{
    // The cores of this process's affinity (taskset), not all of the machine's.
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
    if (cores <= 0)
        cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, 4);
}

} // namespace ORStreamThreads
