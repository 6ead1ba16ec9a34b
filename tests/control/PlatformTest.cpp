#include "control/Platform.h"

#include <gtest/gtest.h>

using vimbrel::choosePlatform;
using vimbrel::english;
using vimbrel::platformFailureMessage;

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

struct FailureCase {
    const char* loaderSaid; // the plugin loader's warnings before it gave up
    const char* line;
};

class PlatformFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PlatformFailure, SaysWhatIsMissingInOneLine) {
    EXPECT_EQ(english(platformFailureMessage(GetParam().loaderSaid)), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    LoaderWords, PlatformFailure,
    testing::Values(
        FailureCase{"Could not find the Qt platform plugin \"wayland\" in \"\"\n",
                    "vimbrel: Qt's \"wayland\" platform plugin is missing; install the package "
                    "qt6-wayland."},
        FailureCase{"Could not find the Qt platform plugin \"wayland-egl\" in \"/x\"\n",
                    "vimbrel: Qt's \"wayland-egl\" platform plugin is missing; install the "
                    "package qt6-wayland."},
        FailureCase{"Could not find the Qt platform plugin \"xcb\" in \"\"\n",
                    "vimbrel: Qt's \"xcb\" platform plugin is missing; install the package "
                    "libqt6gui6."},
        // Found, but its display could not be reached.
        FailureCase{"Could not load the Qt platform plugin \"wayland\" in \"\" even though it "
                    "was found.\n",
                    "vimbrel: Qt's \"wayland\" platform plugin could not reach the display."},
        FailureCase{"", "vimbrel: Qt could not start on this display."},
        FailureCase{"Could not find the Qt platform plugin \"", // cut short
                    "vimbrel: Qt could not start on this display."}));
