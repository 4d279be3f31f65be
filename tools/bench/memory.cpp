#include "tools/bench/memory.h"

#include "base/files.h"

#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <sstream>
#include <string>

namespace mj {

std::size_t heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double processAge() {
    // The start time is the 22nd field, counted after the name in brackets, which may hold spaces.
    const std::string stat = readFile("/proc/self/stat").value_or("");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 3; index < 22; ++index) fields >> field;
    unsigned long long ticks = 0;
    fields >> ticks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = static_cast<double>(ticks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6 - started;
}

} // namespace mj
