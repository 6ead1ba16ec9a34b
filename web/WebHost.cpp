// The page's side of the core: RunHost over the page's controls (vimbrel.js, reached as
// Module.page), and the handlers and scene tables the page calls. The one file to adapt
// when RunHost changes.
#include "core/BallRun.h"
#include "core/Scene.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>

// The page's functions by name, each call checked (host-calls.js): what went wrong is kept
// for takeFault().
// clang-format off
EM_JS(void, js_call, (const char* method), { callPage(UTF8ToString(method), []); });
EM_JS(int, js_int, (const char* method), { return callPage(UTF8ToString(method), []) | 0; });
EM_JS(void, js_setInt, (const char* method, int value), {
    callPage(UTF8ToString(method), [value]);
});
EM_JS(void, js_setText, (const char* method, const char* text), {
    callPage(UTF8ToString(method), [UTF8ToString(text)]);
});
EM_JS(void, js_setTexts, (const char* method, const char* a, const char* b), {
    callPage(UTF8ToString(method), [UTF8ToString(a), UTF8ToString(b)]);
});
// A text from the page, or an error text (null for none), in memory the caller frees.
EM_JS(char*, js_text, (const char* method, int arg), {
    return newText(callPage(UTF8ToString(method), [arg]));
});
EM_JS(char*, js_textOf, (const char* method, const char* arg), {
    return newText(callPage(UTF8ToString(method), [UTF8ToString(arg)]));
});
EM_JS(void, js_remoteFrame, (const double* frame), {
    callPage("remoteFrame", [HEAPF64.subarray(frame >> 3, (frame >> 3) + 12)]);
});
// What went wrong in the calls since the last time, or null.
EM_JS(char*, js_takeFault, (), {
    const fault = pageFault;
    pageFault = null;
    return newText(fault);
});
// clang-format on

namespace vimbrel {
namespace {

std::string takeText(char* p) {
    std::string s = p ? p : "";
    std::free(p);
    return s;
}

/// An error text from the page becomes the error the core's caller shows.
void raise(char* error) {
    if (error) throw std::runtime_error(takeText(error));
}

/// `value`, once the calls that made it went right.
template <class T> T checked(T value) {
    raise(js_takeFault());
    return value;
}
void checked() {
    raise(js_takeFault());
}

class PageHost : public RunHost, public FrameView {
public:
    bool timerEnabled() const override { return checked(js_int("timerEnabled")); }
    void setTimerEnabled(bool on) override {
        js_setInt("setTimerEnabled", on);
        checked();
    }
    void setTimerInterval(int ms) override {
        js_setInt("setTimerInterval", ms);
        checked();
    }
    void setGoCaptions(std::string_view button, std::string_view menuItem) override {
        js_setTexts("setGoCaptions", std::string(button).c_str(), std::string(menuItem).c_str());
        checked();
    }
    Settings settings() const override {
        Settings s;
        s.camera = js_int("cameraIndex");
        s.sound = js_int("soundChecked");
        s.gravityItem = js_int("gravityIndex");
        s.gravityText = takeText(js_text("gravityText", 0));
        const int heightItem = js_int("heightIndex");
        s.heightText = heightItem >= 0 ? takeText(js_text("heightItemText", heightItem))
                                       : takeText(js_text("heightText", 0));
        s.bounce = js_int("bouncePosition");
        return checked(s);
    }
    void setBoxTexts(const std::string& gravity, const std::string& height) override {
        js_setText("setGravityText", gravity.c_str());
        js_setText("setHeightText", height.c_str());
        checked();
    }
    void setStartValues(const StartValues& v) override {
        js_setInt("selectCameraItem", v.camera);
        js_setInt("setBouncePosition", v.bounce);
        js_setInt("selectGravityItem", v.gravityItem);
        js_setInt("selectHeightItem", v.heightItem);
        js_setInt("setSoundChecked", v.sound);
        checked();
    }
    void showReadouts(const std::string& height, const std::string& velocity) override {
        js_setText("setHeightReadout", height.c_str());
        js_setText("setVelocityReadout", velocity.c_str());
        checked();
    }
    void openSound(const std::string& fileName) override {
        char* const error = js_textOf("openSound", fileName.c_str());
        checked();
        raise(error);
    }
    void playSound() override {
        char* const error = js_text("playSound", 0);
        checked();
        raise(error);
    }
    void closeSound() override {
        js_call("closeSound");
        checked();
    }

    FrameParams& frame() override { return params; }
    void showFrame() override;

    FrameParams params;
};

RunState state;
PageHost host;
FrameParams& frame = host.params;
BallRun run(state, host, host);
std::array<double, 12> frameValues;

void PageHost::showFrame() {
    const FrameParams& f = params;
    frameValues = {f.eyeX,  f.eyeY,  f.eyeZ,  f.aimX,    f.aimY,    f.aimZ,
                   f.ballX, f.ballY, f.ballZ, f.shadowX, f.shadowY, f.shadowZ};
    js_remoteFrame(frameValues.data());
    checked();
}

// clang-format off
EM_JS(void, js_errorBox, (const char* message), { Module.page.errorBox(UTF8ToString(message)); });
// clang-format on

/// Every handler the page calls runs through here: an error that escapes it ends it and is
/// shown in the error box, and the page carries on.
template <class Handler> void guard(Handler handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        js_errorBox(e.what());
    }
}

/// The scene's tables as the page draws them: each segment as six floats, each ground field
/// as its colour and two corners.
std::array<float, 14> groundFieldValues() {
    std::array<float, 14> v{};
    for (std::size_t i = 0; i < groundFields.size(); ++i) {
        const GroundField& g = groundFields[i];
        const float row[] = {float(g.colour.red),
                             float(g.colour.green),
                             float(g.colour.blue),
                             g.x1,
                             g.y1,
                             g.x2,
                             g.y2};
        std::copy(std::begin(row), std::end(row), v.begin() + 7 * i);
    }
    return v;
}
const std::array<float, 14> fieldTable = groundFieldValues();
const std::array<float, 12> paletteTable = {
    float(skyColour.red),    float(skyColour.green),    float(skyColour.blue),
    float(gridColour.red),   float(gridColour.green),   float(gridColour.blue),
    float(shadowColour.red), float(shadowColour.green), float(shadowColour.blue),
    float(ballColour.red),   float(ballColour.green),   float(ballColour.blue)};

} // namespace
} // namespace vimbrel

using namespace vimbrel;

extern "C" {

// Start-up once the page's controls and view exist.
EMSCRIPTEN_KEEPALIVE void vimbrel_startUp() {
    guard([] {
        startUpProgram(state, []() -> BallRun& {
            frame.setAtViewCreation();
            return run;
        });
    });
}
EMSCRIPTEN_KEEPALIVE void vimbrel_go() {
    guard([] { run.goOrStop(); });
}
/// A change of the gravity or the height box.
EMSCRIPTEN_KEEPALIVE void vimbrel_restart() {
    guard([] { run.restart(); });
}
EMSCRIPTEN_KEEPALIVE void vimbrel_tick() {
    guard([] { run.tick(); });
}
EMSCRIPTEN_KEEPALIVE void vimbrel_cameraClick(int item) {
    guard([item] { run.setCamera(item); });
}
/// The units switch: item 0 feet, any other metres.
EMSCRIPTEN_KEEPALIVE void vimbrel_setUnit(int item) {
    switchUnit(state, item);
}

EMSCRIPTEN_KEEPALIVE const char* vimbrel_gravityItem(int i) {
    return gravityItems[i].data(); // literals: each ends in a NUL
}
EMSCRIPTEN_KEEPALIVE int vimbrel_gravityItemCount() {
    return gravityItemCount;
}
EMSCRIPTEN_KEEPALIVE const char* vimbrel_heightItem(int i) {
    return heightItems[i].data();
}
EMSCRIPTEN_KEEPALIVE int vimbrel_heightItemCount() {
    return heightItemCount;
}

/// List 2 (ground marks) or 3 (wall lines): six floats a segment.
EMSCRIPTEN_KEEPALIVE const float* vimbrel_segments(int list) {
    const auto s = list == int(groundMarksList) ? groundMarks() : wallLines();
    return &s.data()->from.x;
}
EMSCRIPTEN_KEEPALIVE int vimbrel_segmentCount(int list) {
    return int((list == int(groundMarksList) ? groundMarks() : wallLines()).size());
}
EMSCRIPTEN_KEEPALIVE const float* vimbrel_groundFields() {
    return fieldTable.data();
}
EMSCRIPTEN_KEEPALIVE int vimbrel_groundFieldCount() {
    return int(groundFields.size());
}
/// Sky, grid, shadow and ball, three channels each.
EMSCRIPTEN_KEEPALIVE const float* vimbrel_palette() {
    return paletteTable.data();
}
}
