#pragma once
// This process's memory, for the tests and the benchmarks.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace vimbrel::test {

/// A field of /proc/self/status in KiB, such as "VmRSS:" (resident now) or "VmHWM:" (peak);
/// -1 when it cannot be read.
inline long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

} // namespace vimbrel::test
