#include "core/Scene.h"
#include "core/FrameParams.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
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

// Every segment of the two lists, group by group, in table order.
TEST(Grid, EverySegmentOfBothLists) {
    std::vector<Segment> marks;
    auto add = [&](Point3 from, Point3 to) { marks.push_back({from, to}); };
    for (float y : {100, 95, 0, 5}) // lane edges
        add({0, y, 0}, {100000, y, 0});
    add({0, 0, 0}, {0, 100, 0}); // start line
    for (float z : {100,   200,   300,   400,   500,   600,   700,   800,   900,   1000,
                    2000,  3000,  4000,  5000,  6000,  7000,  8000,  9000,  10000, 20000,
                    30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000}) // height rungs
        add({0, 0, z}, {0, 100, z});
    for (float x : {100,  200,  300,  400,  500,  600,  700,  800,  900,  1000,
                    1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}) // distance lines
        add({x, 0, 0}, {x, 100, 0});
    for (float y : {0, 100}) // ladder rails
        add({0, y, 0}, {0, y, 100000});
    const std::pair<float, float> posts[] = {
        {1000, 1000},  {2000, 1000},  {3000, 1000},  {4000, 1000},   {5000, 1000},
        {6000, 1000},  {7000, 1000},  {8000, 1000},  {9000, 1000},   {10000, 10000},
        {20000, 1000}, {30000, 1000}, {40000, 1000}, {50000, 1000},  {60000, 1000},
        {70000, 1000}, {80000, 1000}, {90000, 1000}, {100000, 10000}};
    for (auto [x, h] : posts)
        add({x, 100, 0}, {x, 100, h});
    ASSERT_EQ(marks.size(), 74u);

    std::vector<Segment> walls;
    for (float z : {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000,
                    7000, 8000, 9000, 10000})
        walls.push_back({{0, 100, z}, {100000, 100, z}});

    const std::pair<std::span<const Segment>, const std::vector<Segment>*> lists[] = {
        {groundMarks(), &marks}, {wallLines(), &walls}};
    for (auto [got, want] : lists) {
        ASSERT_EQ(got.size(), want->size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Segment &g = got[i], &w = (*want)[i];
            EXPECT_TRUE(same(g.from, w.from.x, w.from.y, w.from.z) &&
                        same(g.to, w.to.x, w.to.y, w.to.z))
                << "segment " << i << " of " << want->size() << ": (" << g.from.x << ", "
                << g.from.y << ", " << g.from.z << ") to (" << g.to.x << ", " << g.to.y << ", "
                << g.to.z << ")";
        }
    }
}

TEST(Ground, BothFieldsInDrawingOrder) {
    ASSERT_EQ(groundFields.size(), 2u);
    const GroundField want[] = {{{0.1, 0.7, 0.7}, -10000, -10000, 100000, 10000},
                                {{0.1, 0.6, 0.6}, -100, -500, 100000, 1100}};
    for (int i = 0; i < 2; ++i) {
        const GroundField& g = groundFields[i];
        EXPECT_EQ((std::array{g.colour.red, g.colour.green, g.colour.blue}),
                  (std::array{want[i].colour.red, want[i].colour.green, want[i].colour.blue}))
            << "field " << i + 1;
        EXPECT_EQ((std::array{g.x1, g.y1, g.x2, g.y2}),
                  (std::array{want[i].x1, want[i].y1, want[i].x2, want[i].y2}))
            << "field " << i + 1;
    }
}

// The view's creation places the ball at the origin and the shadow just above the ground,
// and leaves eye and aim as they were.
TEST(FrameParams, AtTheViewsCreation) {
    vimbrel::FrameParams f;
    f.eyeX = 1, f.eyeY = 2, f.eyeZ = 3, f.aimX = 4, f.aimY = 5, f.aimZ = 6;
    f.ballX = 7, f.ballY = 8, f.ballZ = 9, f.shadowX = 10, f.shadowY = 11, f.shadowZ = 12;
    f.setAtViewCreation();
    const double got[12] = {f.eyeX,  f.eyeY,  f.eyeZ,  f.aimX,    f.aimY,    f.aimZ,
                            f.ballX, f.ballY, f.ballZ, f.shadowX, f.shadowY, f.shadowZ};
    const double want[12] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(got[i], want[i]) << "field " << i + 1;
    const vimbrel::FrameParams fresh = vimbrel::FrameParams::atViewCreation();
    EXPECT_EQ(fresh.eyeX, 0.0);
    EXPECT_EQ(fresh.shadowZ, 1.0);
}
