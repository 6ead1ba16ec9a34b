#pragma once
#include <string>
#include <string_view>

namespace vimbrel {

/// Reads a typed number: leading blanks, an optional sign, digits, optionally "." and digits,
/// optionally "E"/"e" with an optional sign and digits. Text not of that form gives the digits
/// of its number part read so far as a whole number (sign, point and exponent ignored; 0 when
/// no digit was read), so "2x" is 2 and "1.00." is 100. Never fails; a result beyond the
/// range of the reals is left for the store to raise.
double textToNumber(std::string_view text);

/// Fixed notation: `decimals` (up to 60) decimals with "." as the point in every locale,
/// padded with leading blanks to `width`, never cut. Rounds half away from zero on the value;
/// negative zero reads as zero.
std::string fixedText(double value, int width, int decimals);

} // namespace vimbrel
