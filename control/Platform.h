#pragma once
#include "core/Message.h"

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

/// The one line to print when the toolkit cannot start its platform, from what its plugin
/// loader said first ("Could not find the Qt platform plugin "wayland" in ..."): what is
/// missing and the Debian package that brings it.
inline Message platformFailureMessage(std::string_view loaderSaid) {
    auto named = [loaderSaid](std::string_view lead) -> std::string {
        const std::size_t at = loaderSaid.find(lead);
        if (at == std::string_view::npos) return {};
        const std::size_t from = at + lead.size(), to = loaderSaid.find('"', from);
        return std::string(loaderSaid.substr(from, to == std::string_view::npos ? 0 : to - from));
    };
    if (const std::string name = named("Could not find the Qt platform plugin \""); !name.empty()) {
        const bool wayland = name.starts_with("wayland");
        //: A line on standard error before the windows open; %1: the plugin, %2: a package
        return {"vimbrel::Startup",
                QT_TRANSLATE_NOOP("vimbrel::Startup",
                                  "vimbrel: Qt's \"%1\" platform plugin is missing; install the "
                                  "package %2."),
                {name, wayland ? "qt6-wayland" : "libqt6gui6"}};
    }
    if (const std::string name = named("Could not load the Qt platform plugin \""); !name.empty())
        //: A line on standard error before the windows open; %1: the plugin
        return {"vimbrel::Startup",
                QT_TRANSLATE_NOOP("vimbrel::Startup",
                                  "vimbrel: Qt's \"%1\" platform plugin could not reach the "
                                  "display."),
                {name}};
    //: A line on standard error before the windows open
    return {"vimbrel::Startup",
            QT_TRANSLATE_NOOP("vimbrel::Startup", "vimbrel: Qt could not start on this display.")};
}

/// Sets the choice for this process, before the toolkit starts. Windows has one platform,
/// whatever DISPLAY says (Wine passes its own through).
inline void choosePlatformForSession() {
#ifndef _WIN32
    const std::string_view platform = choosePlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!platform.empty()) setenv("QT_QPA_PLATFORM", std::string(platform).c_str(), 1);
#endif
}

} // namespace vimbrel
