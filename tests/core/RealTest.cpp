#include "core/Real.h"

#include <gtest/gtest.h>

#include <limits>

using vimbrel::FloatOverflow;
using vimbrel::Real;

TEST(Real, HoldsValuesUpToTheBound) {
    Real r = Real::maxMagnitude;
    EXPECT_EQ(double(r), 1.7014118346046923e38);
    r = -Real::maxMagnitude;
    EXPECT_EQ(double(r), -1.7014118346046923e38);
}

TEST(Real, EveryStoreBeyondTheBoundRaisesTheOverflow) {
    const double beyond = std::nextafter(Real::maxMagnitude, 1e300);
    Real r = 1e37;
    EXPECT_THROW(r = beyond, FloatOverflow);
    EXPECT_EQ(double(r), 1e37) << "a failed store keeps the old value";
    EXPECT_THROW(r = -beyond, FloatOverflow);
    EXPECT_THROW(r = std::numeric_limits<double>::infinity(), FloatOverflow);
    EXPECT_THROW(r = std::numeric_limits<double>::quiet_NaN(), FloatOverflow);
    EXPECT_THROW(r *= 32, FloatOverflow);
    EXPECT_THROW(Real{1e39}, FloatOverflow);
}

TEST(Real, OverflowCarriesTheRunTimesMessage) {
    try {
        Real r = 1e300;
        (void)r;
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}
