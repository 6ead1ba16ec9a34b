#pragma once
#include <cstdlib>
#include <string>
#include <string_view>

namespace vimbrel {

/// The toolkit platform to ask for, from the session: the user's own choice
/// (QT_QPA_PLATFORM) stands; otherwise X11 wherever it is offered, since the windows are
/// placed at fixed screen positions and only X11 honours client positions (on a Wayland
/// desktop that is XWayland); native Wayland where it is the only display. Empty: leave the
/// toolkit to its default.
inline std::string_view choosePlatform(const char* chosen, const char* x11Display,
                                       const char* waylandDisplay) {
    auto given = [](const char* v) { return v && *v; };
    if (given(chosen)) return {};
    if (given(x11Display)) return "xcb";
    if (given(waylandDisplay)) return "wayland";
    return {};
}

/// Sets the choice for this process, before the toolkit starts.
inline void choosePlatformForSession() {
    const std::string_view platform = choosePlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!platform.empty()) setenv("QT_QPA_PLATFORM", std::string(platform).c_str(), 1);
}

} // namespace vimbrel
