#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace vimbrel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtod in the "C" locale: the toolkit sets the user's locale, whose decimal point may be ",".
double parseC(const std::string& s) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(s.c_str(), nullptr, c);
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
    if (wellFormed && i == n) return parseC(std::string(text.substr(start)));
    return digits.empty() ? 0.0 : parseC(digits);
}

std::string fixedText(double value, int width, int decimals) {
    if (value == 0.0) value = 0.0; // drops the sign of -0
    // A value exactly halfway between two results has |value| * 2^(decimals+1) odd (it is
    // (2k+1) / (2 * 10^decimals)); printf rounds such ties to even, so step one ulp away
    // from zero, which rounds the same way as the exact tie should and crosses no boundary.
    const double scaled = std::ldexp(std::fabs(value), decimals + 1);
    if (std::fmod(scaled, 2.0) == 1.0)
        value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
    // to_chars writes "." whatever the locale, which the toolkit sets from the user's.
    char buf[400]; // the longest double in fixed notation is 309 digits and its decimals
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                         std::min(decimals, 60));
    const std::string digits(buf, ec == std::errc() ? end : buf);
    const std::size_t padding = width > int(digits.size()) ? width - digits.size() : 0;
    return std::string(padding, ' ') + digits;
}

} // namespace vimbrel
