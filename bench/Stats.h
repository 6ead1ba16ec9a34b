#pragma once
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace vimbrel::bench {

struct Summary {
    double min, median, p99, max;
};

inline Summary summarize(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
    };
    return {v.front(), at(0.5), at(0.99), v.back()};
}

/// One row of the benchmark table: name, median, p99, max, unit.
inline void row(const char* name, const Summary& s, const char* unit) {
    std::printf("ROW|%s|%.4g|%.4g|%.4g|%s\n", name, s.median, s.p99, s.max, unit);
}
inline void row(const char* name, double value, const char* unit) {
    std::printf("ROW|%s|%.4g|||%s\n", name, value, unit);
}

/// A field of /proc/self/status in KiB, such as "VmRSS:" or "VmHWM:".
inline long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

} // namespace vimbrel::bench
