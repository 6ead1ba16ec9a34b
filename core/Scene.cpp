#include "core/Scene.h"

namespace vimbrel {
namespace {

constexpr std::array<Segment, 74> makeGroundMarks() {
    std::array<Segment, 74> s{};
    int n = 0;
    auto add = [&](float x1, float y1, float z1, float x2, float y2, float z2) {
        s[n++] = Segment{{x1, y1, z1}, {x2, y2, z2}};
    };
    for (float y : {100.f, 95.f, 0.f, 5.f})
        add(0, y, 0, 100000, y, 0); // lane edges
    add(0, 0, 0, 0, 100, 0);        // start line
    for (int z = 100; z <= 1000; z += 100)
        add(0, 0, z, 0, 100, z); // height rungs
    for (int z = 2000; z <= 10000; z += 1000)
        add(0, 0, z, 0, 100, z);
    for (int z = 20000; z <= 100000; z += 10000)
        add(0, 0, z, 0, 100, z);
    for (int x = 100; x <= 1000; x += 100)
        add(x, 0, 0, x, 100, 0); // distance lines
    for (int x = 1000; x <= 10000; x += 1000)
        add(x, 0, 0, x, 100, 0);
    for (float y : {0.f, 100.f})
        add(0, y, 0, 0, y, gridFar); // ladder rails
    for (int x = 1000; x <= 9000; x += 1000)
        add(x, 100, 0, x, 100, 1000); // posts
    add(10000, 100, 0, 10000, 100, 10000);
    for (int x = 20000; x <= 90000; x += 10000)
        add(x, 100, 0, x, 100, 1000);
    add(100000, 100, 0, 100000, 100, 10000);
    return n == 74 ? s : throw "ground marks: wrong count";
}

constexpr std::array<Segment, 19> makeWallLines() {
    std::array<Segment, 19> s{};
    int n = 0;
    for (int z = 100; z <= 1000; z += 100)
        s[n++] = {{0, 100, float(z)}, {gridFar, 100, float(z)}};
    for (int z = 2000; z <= 10000; z += 1000)
        s[n++] = {{0, 100, float(z)}, {gridFar, 100, float(z)}};
    return n == 19 ? s : throw "wall lines: wrong count";
}

constexpr auto groundMarkTable = makeGroundMarks();
constexpr auto wallLineTable = makeWallLines();

} // namespace

std::span<const Segment> groundMarks() {
    return groundMarkTable;
}
std::span<const Segment> wallLines() {
    return wallLineTable;
}

} // namespace vimbrel
