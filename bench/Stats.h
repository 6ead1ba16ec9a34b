#pragma once
#include <algorithm>
#include <cstdio>
#include <vector>

namespace vimbrel::bench {

struct Summary {
    double min, median, p99, max;
};

/// The value below which the fraction q of a sorted, non-empty v lies.
inline double quantile(const std::vector<double>& sorted, double q) {
    return sorted[std::min(sorted.size() - 1, std::size_t(q * double(sorted.size())))];
}

inline Summary summarize(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), quantile(v, 0.5), quantile(v, 0.99), v.back()};
}

/// One row of the benchmark table: name, median, p99, max, unit.
inline void row(const char* name, const Summary& s, const char* unit) {
    std::printf("ROW|%s|%.4g|%.4g|%.4g|%s\n", name, s.median, s.p99, s.max, unit);
}
inline void row(const char* name, double value, const char* unit) {
    std::printf("ROW|%s|%.4g|||%s\n", name, value, unit);
}

} // namespace vimbrel::bench
