#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vimbrel {
namespace {

// libc++ (the WebAssembly build's) has std::from_chars and std::to_chars for integers only.
// There the C library's strtod and snprintf stand in: that build never leaves the C locale.
#ifdef _LIBCPP_VERSION
/// Well-formed number text to double; beyond the range of double, strtod itself gives the
/// infinity or zero the caller wants.
bool readDouble(std::string_view s, double& value) {
    value = std::strtod(std::string(s).c_str(), nullptr);
    return true;
}
/// Fixed notation with `decimals` decimals into `buf`; the characters written.
std::size_t writeFixed(char* buf, std::size_t size, double value, int decimals) {
    const int n = std::snprintf(buf, size, "%.*f", decimals, value);
    return n > 0 && std::size_t(n) < size ? std::size_t(n) : 0;
}
#else
/// False for text beyond the range of double, whose value the caller then decides.
bool readDouble(std::string_view s, double& value) {
    return std::from_chars(s.data(), s.data() + s.size(), value).ec !=
           std::errc::result_out_of_range;
}
std::size_t writeFixed(char* buf, std::size_t size, double value, int decimals) {
    const auto [end, ec] =
        std::to_chars(buf, buf + size, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::size_t(end - buf) : 0;
}
#endif

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether well-formed number text beyond the range of double is too large rather than too
// small: its first nonzero digit stands before the point once the exponent has moved it.
bool beyondOne(std::string_view s) {
    const std::size_t e = std::min(s.find_first_of("eE"), s.size());
    const std::string_view mantissa = s.substr(0, e);
    long exponent = 0;
    if (e < s.size()) {
        std::string_view digits = s.substr(e + 1);
        if (digits.front() == '+') digits.remove_prefix(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec !=
            std::errc())
            return digits.front() != '-'; // an exponent beyond long decides alone
    }
    const std::size_t first = mantissa.find_first_not_of("0.");
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    // first < point: that many digits stand before the point; else the zeros after it.
    const long place = first < point ? long(point - first) : -long(first - point - 1);
    return place + exponent > 0;
}

// Reads well-formed text with "." as the point whatever the locale (the toolkit sets the
// user's); beyond the range of double, infinity or zero with the text's sign, as strtod gives.
double parseNumber(std::string_view s) {
    const bool negative = s.front() == '-';
    if (s.front() == '+' || negative) s.remove_prefix(1);
    double value = 0;
    if (!readDouble(s, value)) value = beyondOne(s) ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

} // namespace

double textToNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;

    std::string digits; // the mantissa's digits, for malformed text
    auto readDigits = [&] {
        const std::size_t from = i;
        while (i < n && isDigit(text[i]))
            digits += text[i++];
        return i > from;
    };

    bool wellFormed = readDigits();
    if (wellFormed && i < n && text[i] == '.') {
        ++i;
        wellFormed = readDigits();
    }
    if (wellFormed && i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t from = i;
        while (i < n && isDigit(text[i]))
            ++i;
        wellFormed = i > from;
    }
    if (wellFormed && i == n) return parseNumber(text.substr(start));
    return digits.empty() ? 0.0 : parseNumber(digits);
}

std::string fixedText(double value, int width, int decimals) {
    if (value == 0.0) value = 0.0; // drops the sign of -0
    // A value exactly halfway between two results has |value| * 2^(decimals+1) odd (it is
    // (2k+1) / (2 * 10^decimals)); printf rounds such ties to even, so step one ulp away
    // from zero, which rounds the same way as the exact tie should and crosses no boundary.
    const double scaled = std::ldexp(std::fabs(value), decimals + 1);
    if (std::fmod(scaled, 2.0) == 1.0)
        value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
    // Written with "." whatever the locale, which the toolkit sets from the user's.
    char buf[400]; // the longest double in fixed notation is 309 digits and its decimals
    const std::string digits(buf, writeFixed(buf, sizeof buf, value, std::min(decimals, 60)));
    const std::size_t padding = width > int(digits.size()) ? width - digits.size() : 0;
    return std::string(padding, ' ') + digits;
}

} // namespace vimbrel
