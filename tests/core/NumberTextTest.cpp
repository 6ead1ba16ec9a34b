#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using vimbrel::fixedText;
using vimbrel::textToNumber;

struct ConversionCase {
    const char* text;
    double value;
};

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ReadsTheTypedNumber) {
    EXPECT_DOUBLE_EQ(textToNumber(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(WellFormed, Conversion,
                         testing::Values(ConversionCase{"50", 50}, ConversionCase{"2.5", 2.5},
                                         ConversionCase{"-3", -3}, ConversionCase{"1e3", 1000},
                                         ConversionCase{"   50", 50}, ConversionCase{"+7", 7},
                                         ConversionCase{"1.5E-2", 0.015},
                                         ConversionCase{"-1e35", -1e35},
                                         ConversionCase{"0.160", 0.16},
                                         ConversionCase{"       50", 50}));

// Malformed text: the digits of the number part read so far, as a whole number.
INSTANTIATE_TEST_SUITE_P(Malformed, Conversion,
                         testing::Values(ConversionCase{"abc", 0}, ConversionCase{"", 0},
                                         ConversionCase{"2x", 2}, ConversionCase{"1.00.", 100},
                                         ConversionCase{"-3x", 3}, ConversionCase{"2.5x", 25},
                                         ConversionCase{"50 ", 50}, ConversionCase{"-", 0},
                                         ConversionCase{"1e", 1}, ConversionCase{"1e5x", 1},
                                         ConversionCase{"5.", 5}, ConversionCase{".5", 0},
                                         ConversionCase{"Earth ( 1 g)", 0}));

// At the edges of the form: an exponent with no digits, a point with none after it, a sign
// or blanks alone. Each is malformed, so the digits read so far count, point ignored.
INSTANTIATE_TEST_SUITE_P(
    Edges, Conversion,
    testing::Values(ConversionCase{"1e+", 1}, ConversionCase{"1e-", 1}, ConversionCase{"1E", 1},
                    ConversionCase{"1.5e", 15}, ConversionCase{"2.5e+", 25},
                    ConversionCase{"2.5E-x", 25}, ConversionCase{"5.e3", 5}, ConversionCase{".", 0},
                    ConversionCase{"-.5", 0}, ConversionCase{"+", 0}, ConversionCase{"+.", 0},
                    ConversionCase{"   ", 0}, ConversionCase{"- 5", 0}, ConversionCase{" 1 ", 1},
                    ConversionCase{"5-", 5},
                    // and well-formed at the edges
                    ConversionCase{"   -2.5e1", -25}, ConversionCase{"1E+2", 100},
                    ConversionCase{"1e-3", 0.001}, ConversionCase{"00012", 12},
                    ConversionCase{"0.0", 0}, ConversionCase{"+0.5e0", 0.5}));

TEST(Conversion, LeavesHugeValuesToTheStore) {
    EXPECT_TRUE(std::isinf(textToNumber("1e400")));
    EXPECT_EQ(textToNumber("1e-400"), 0.0);
    EXPECT_TRUE(std::isinf(textToNumber(std::string(400, '9') + "x")));
    EXPECT_EQ(textToNumber("-1e400"), -HUGE_VAL);
    EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(textToNumber("0.001e312"), HUGE_VAL);
    EXPECT_EQ(textToNumber("1000e-330"), 0.0);
    EXPECT_EQ(textToNumber("1e99999999999999999999"), HUGE_VAL) << "an exponent beyond long";
    EXPECT_EQ(textToNumber("1e-99999999999999999999"), 0.0);
}

struct FormatCase {
    double value;
    int width, decimals;
    const char* text;
};

class Format : public testing::TestWithParam<FormatCase> {};

TEST_P(Format, WritesFixedNotation) {
    const auto& c = GetParam();
    EXPECT_EQ(fixedText(c.value, c.width, c.decimals), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Format,
    testing::Values(FormatCase{50, 9, 3, "   50.000"}, FormatCase{0, 9, 3, "    0.000"},
                    FormatCase{0, 5, 3, "0.000"}, FormatCase{0.32, 5, 3, "0.320"},
                    FormatCase{12.5, 5, 3, "12.500"}, FormatCase{100000, 9, 3, "100000.000"},
                    FormatCase{1, 5, 3, "1.000"}, FormatCase{0.16, 5, 3, "0.160"},
                    FormatCase{100, 5, 3, "100.000"}, FormatCase{50, 9, 0, "       50"},
                    FormatCase{2.5, 9, 0, "        3"}, FormatCase{3.5, 0, 0, "4"},
                    FormatCase{-2.5, 0, 0, "-3"}, FormatCase{0.0625, 0, 3, "0.063"},
                    FormatCase{-0.0625, 0, 3, "-0.063"}, FormatCase{-0.0, 5, 3, "0.000"},
                    FormatCase{-0.32, 5, 3, "-0.320"}, FormatCase{0.2725, 5, 3, "0.273"},
                    // ties round away from zero; a value just off a tie rounds to nearest
                    FormatCase{0.5, 0, 0, "1"}, FormatCase{1.5, 0, 0, "2"},
                    FormatCase{-0.5, 0, 0, "-1"}, FormatCase{0.125, 0, 2, "0.13"},
                    FormatCase{0.375, 0, 2, "0.38"}, FormatCase{-0.125, 0, 2, "-0.13"},
                    FormatCase{std::nextafter(0.0625, 0.0), 0, 3, "0.062"},
                    FormatCase{std::nextafter(0.0625, 1.0), 0, 3, "0.063"},
                    FormatCase{2.4999999999999996, 9, 0, "        2"},
                    // the width is a minimum: exactly met, one more, negative values
                    FormatCase{12.5, 6, 3, "12.500"}, FormatCase{12.5, 7, 3, " 12.500"},
                    FormatCase{-1.5, 9, 0, "       -2"}, FormatCase{-50, 9, 3, "  -50.000"},
                    FormatCase{1.7014118346046923e38, 9, 0,
                               "170141183460469231731687303715884105728"}));

// The toolkit sets the C library's locale from the user's; a decimal comma there must change
// neither what is written nor what is read.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        previous = setlocale(LC_ALL, nullptr);
        if (!setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not generated";
        ASSERT_STREQ(localeconv()->decimal_point, ",");
    }
    void TearDown() override { setlocale(LC_ALL, previous.c_str()); }

private:
    std::string previous;
};

TEST_F(CommaLocale, WritesAPoint) {
    const FormatCase cases[] = {{50, 9, 3, "   50.000"},
                                {0.16, 5, 3, "0.160"},
                                {2.5, 9, 0, "        3"},
                                {-0.32, 5, 3, "-0.320"},
                                {0.2725, 5, 3, "0.273"}};
    for (const FormatCase& c : cases)
        EXPECT_EQ(fixedText(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST_F(CommaLocale, ReadsOnlyAPoint) {
    const ConversionCase cases[] = {
        {"0.160", 0.16}, {"   1.5E-2", 0.015}, {"2,5", 2}, {"1.000", 1}};
    for (const ConversionCase& c : cases)
        EXPECT_DOUBLE_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}
