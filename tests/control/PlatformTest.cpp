#include "control/Platform.h"

#include <gtest/gtest.h>

using vimbrel::choosePlatform;

struct PlatformCase {
    const char* chosen;  // QT_QPA_PLATFORM
    const char* x11;     // DISPLAY
    const char* wayland; // WAYLAND_DISPLAY
    const char* platform;
};

class Platform : public testing::TestWithParam<PlatformCase> {};

TEST_P(Platform, FollowsTheSession) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(choosePlatform(c.chosen, c.x11, c.wayland), c.platform);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, Platform,
    testing::Values(PlatformCase{nullptr, ":0", "wayland-0", "xcb"}, // XWayland beside Wayland
                    PlatformCase{nullptr, nullptr, "wayland-0", "wayland"},
                    PlatformCase{nullptr, ":0", nullptr, "xcb"},
                    PlatformCase{"", ":0", "wayland-0", "xcb"}, // set but empty: no choice
                    PlatformCase{nullptr, "", "wayland-0", "wayland"},
                    PlatformCase{"wayland", ":0", "wayland-0", ""}, // the user's choice stands
                    PlatformCase{"offscreen", nullptr, nullptr, ""},
                    PlatformCase{nullptr, nullptr, nullptr, ""}));
