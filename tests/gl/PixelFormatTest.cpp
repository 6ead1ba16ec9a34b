#include "gl/PixelFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vimbrel;

TEST(PixelFormat, DefaultRequestIsDoubleBufferedRgba) {
    const auto r = pixelFormatRequest(PixelFormatFlags{});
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
    PixelFormatFlags flags;
    flags.wantDoubleBuffer = false;
    flags.wantColorIndex = true;
    EXPECT_EQ(setupPixelFormat(dc, flags), 0u);
    EXPECT_EQ(dc.requested.dwFlags, 0x24u);
    EXPECT_EQ(dc.requested.iPixelType, PFD_TYPE_COLORINDEX);
    EXPECT_TRUE(flags.wantDoubleBuffer);
    EXPECT_FALSE(flags.wantColorIndex);
    setupPixelFormat(dc, flags);
    EXPECT_EQ(dc.requested.dwFlags, 0x25u);
    EXPECT_EQ(dc.requested.iPixelType, PFD_TYPE_RGBA);
    EXPECT_EQ(dc.calls,
              (std::vector<std::string>{"choose", "set", "describe", "choose", "set", "describe"}))
        << "a format without NEED_PALETTE makes no palette";
}

TEST(Palette, ThreeThreeTwo) {
    FakeDc dc;
    PixelFormatFlags flags;
    dc.described.dwFlags = PFD_NEED_PALETTE;
    dc.described.cColorBits = 8;
    dc.described.cRedBits = 3;
    dc.described.cRedShift = 0;
    dc.described.cGreenBits = 3;
    dc.described.cGreenShift = 3;
    dc.described.cBlueBits = 2;
    dc.described.cBlueShift = 6;
    EXPECT_EQ(setupPixelFormat(dc, flags), 7u);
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
    PixelFormatFlags flags;
    dc.described.dwFlags = PFD_NEED_PALETTE;
    dc.described.cColorBits = 4;
    dc.described.cRedBits = 0; // a channel without bits reads 0 instead of dividing by zero
    dc.paletteResult = 0;
    EXPECT_EQ(setupPixelFormat(dc, flags), 0u);
    EXPECT_EQ(dc.calls.back(), "create palette");
    EXPECT_EQ(dc.madePalette.palPalEntry.size(), 16u);
    EXPECT_EQ(dc.madePalette.palPalEntry[15].peRed, 0);
}
