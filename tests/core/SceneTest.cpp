#include "core/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vimbrel;

namespace {
bool same(const Point3& p, float x, float y, float z) {
    return p.x == x && p.y == y && p.z == z;
}
} // namespace

TEST(Grid, GroundMarksInTableOrder) {
    auto s = groundMarks();
    ASSERT_EQ(s.size(), 74u);
    // lane edges
    EXPECT_TRUE(same(s[0].from, 0, 100, 0) && same(s[0].to, 100000, 100, 0));
    EXPECT_TRUE(same(s[3].from, 0, 5, 0));
    // start line
    EXPECT_TRUE(same(s[4].from, 0, 0, 0) && same(s[4].to, 0, 100, 0));
    // 28 height rungs: 100..1000, 2000..10000, 20000..100000
    EXPECT_TRUE(same(s[5].from, 0, 0, 100));
    EXPECT_TRUE(same(s[14].to, 0, 100, 1000));
    EXPECT_TRUE(same(s[15].from, 0, 0, 2000));
    EXPECT_TRUE(same(s[32].to, 0, 100, 100000));
    // 20 distance lines, x = 1000 twice
    EXPECT_TRUE(same(s[33].from, 100, 0, 0));
    EXPECT_TRUE(same(s[42].from, 1000, 0, 0));
    EXPECT_TRUE(same(s[43].from, 1000, 0, 0));
    EXPECT_TRUE(same(s[52].to, 10000, 100, 0));
    // ladder rails
    EXPECT_TRUE(same(s[53].to, 0, 0, gridFar));
    EXPECT_TRUE(same(s[54].to, 0, 100, gridFar));
    // 19 posts on the far lane edge
    EXPECT_TRUE(same(s[55].from, 1000, 100, 0) && same(s[55].to, 1000, 100, 1000));
    EXPECT_TRUE(same(s[64].to, 10000, 100, 10000));
    EXPECT_TRUE(same(s[65].to, 20000, 100, 1000));
    EXPECT_TRUE(same(s[73].from, 100000, 100, 0) && same(s[73].to, 100000, 100, 10000));
}

TEST(Grid, WallLinesRunTheWholeLength) {
    auto s = wallLines();
    ASSERT_EQ(s.size(), 19u);
    for (const auto& seg : s) {
        EXPECT_EQ(seg.from.x, 0);
        EXPECT_EQ(seg.to.x, gridFar);
        EXPECT_EQ(seg.from.y, 100);
        EXPECT_EQ(seg.from.z, seg.to.z);
    }
    EXPECT_EQ(s[0].from.z, 100);
    EXPECT_EQ(s[9].from.z, 1000);
    EXPECT_EQ(s[10].from.z, 2000);
    EXPECT_EQ(s[18].from.z, 10000);
}
