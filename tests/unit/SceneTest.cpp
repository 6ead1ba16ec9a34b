#include "view/Scene.h"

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

TEST(PixelFormat, DefaultRequestIsDoubleBufferedRgba) {
    const auto r = pixelFormatRequest();
    EXPECT_EQ(r.nSize, 40);
    EXPECT_EQ(r.nVersion, 1);
    EXPECT_EQ(r.dwFlags, 0x25u);
    EXPECT_EQ(r.iPixelType, PFD_TYPE_RGBA);
    EXPECT_EQ(r.cColorBits, 24);
    EXPECT_EQ(r.cDepthBits, 24);
    EXPECT_EQ(r.cStencilBits, 8);
    EXPECT_EQ(r.iLayerType, PFD_MAIN_PLANE);
    EXPECT_EQ(r.cRedBits + r.cAlphaBits + r.cAccumBits + r.cAuxBuffers, 0);
}

namespace {
struct FakeDc : PixelFormatTarget {
    PixelFormatDescriptor requested, described;
    std::uintptr_t paletteResult = 7;
    std::vector<std::string> calls;
    LogPalette madePalette;
    int choosePixelFormat(const PixelFormatDescriptor& r) override {
        requested = r;
        calls.push_back("choose");
        return 3;
    }
    void setPixelFormat(int, const PixelFormatDescriptor&) override { calls.push_back("set"); }
    void describePixelFormat(int, PixelFormatDescriptor& out) override {
        calls.push_back("describe");
        out = described;
    }
    std::uintptr_t createPalette(const LogPalette& p) override {
        calls.push_back("create palette");
        madePalette = p;
        return paletteResult;
    }
    void selectAndRealizePalette(std::uintptr_t) override { calls.push_back("realize"); }
};
} // namespace

TEST(PixelFormat, FlagsApplyToOneSetUpOnly) {
    FakeDc dc;
    wantDoubleBuffer = false;
    wantColorIndex = true;
    EXPECT_EQ(setupPixelFormat(dc), 0u);
    EXPECT_EQ(dc.requested.dwFlags, 0x24u);
    EXPECT_EQ(dc.requested.iPixelType, PFD_TYPE_COLORINDEX);
    EXPECT_TRUE(wantDoubleBuffer);
    EXPECT_FALSE(wantColorIndex);
    setupPixelFormat(dc);
    EXPECT_EQ(dc.requested.dwFlags, 0x25u);
    EXPECT_EQ(dc.requested.iPixelType, PFD_TYPE_RGBA);
    EXPECT_EQ(dc.calls,
              (std::vector<std::string>{"choose", "set", "describe", "choose", "set", "describe"}))
        << "a format without NEED_PALETTE makes no palette";
}

TEST(Palette, ThreeThreeTwo) {
    FakeDc dc;
    dc.described.dwFlags = PFD_NEED_PALETTE;
    dc.described.cColorBits = 8;
    dc.described.cRedBits = 3;
    dc.described.cRedShift = 0;
    dc.described.cGreenBits = 3;
    dc.described.cGreenShift = 3;
    dc.described.cBlueBits = 2;
    dc.described.cBlueShift = 6;
    EXPECT_EQ(setupPixelFormat(dc), 7u);
    EXPECT_EQ(dc.calls.back(), "realize");
    const auto& e = dc.madePalette.palPalEntry;
    ASSERT_EQ(e.size(), 256u);
    EXPECT_EQ(dc.madePalette.palVersion, 0x300);
    auto rgb = [&](int i) {
        return std::vector<int>{e[i].peRed, e[i].peGreen, e[i].peBlue, e[i].peFlags};
    };
    EXPECT_EQ(rgb(0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(rgb(1), (std::vector<int>{36, 0, 0, 0}));
    EXPECT_EQ(rgb(64), (std::vector<int>{0, 0, 85, 0}));
    EXPECT_EQ(rgb(255), (std::vector<int>{255, 255, 255, 0}));
}

TEST(Palette, FailedCreationSkipsRealizing) {
    FakeDc dc;
    dc.described.dwFlags = PFD_NEED_PALETTE;
    dc.described.cColorBits = 4;
    dc.described.cRedBits = 0; // a channel without bits reads 0 instead of dividing by zero
    dc.paletteResult = 0;
    EXPECT_EQ(setupPixelFormat(dc), 0u);
    EXPECT_EQ(dc.calls.back(), "create palette");
    EXPECT_EQ(dc.madePalette.palPalEntry.size(), 16u);
    EXPECT_EQ(dc.madePalette.palPalEntry[15].peRed, 0);
}
