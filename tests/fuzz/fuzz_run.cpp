// Fuzzes the run set-up and the ticks with any texts in the two boxes (or a picked item), any
// slider position, unit and camera. Either the set-up raises the overflow, or every real of
// the run stays finite and in range; a gravity of 0 or more never takes the ball below the
// ground; a run that ends does so at rest.
#include "support/FakeHost.h"

#include "core/Real.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vimbrel;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool inRange(double v) {
    return std::isfinite(v) && std::fabs(v) <= Real::maxMagnitude;
}

void checkState(const RunState& s, const FrameParams& f) {
    for (double v : {double(s.grav), double(s.startHt), double(s.vel), double(s.velStep),
                     double(s.bounceFac), double(s.xStep), double(s.ht), double(s.launchX)})
        check(inRange(v));
    for (double v : {double(f.eyeX), double(f.eyeY), double(f.eyeZ), double(f.aimX), double(f.aimY),
                     double(f.aimZ), double(f.ballX), double(f.ballY), double(f.ballZ),
                     double(f.shadowX), double(f.shadowY), double(f.shadowZ)})
        check(inRange(v));
    check(s.bounceFac >= 0 && s.bounceFac <= 0.98);
    check(s.xStep >= 1.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    test::StartedProgram p;
    const std::uint8_t flags = data[0];
    p.host.bounce = 2 + data[1] % 99;
    p.state.unitCode = (flags & 1) ? "M" : "E";
    p.host.camera = data[2] % 3;
    const int ticks = 1 + data[3] * 16; // up to about four thousand
    const std::string rest(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::size_t cut = rest.find('\n');
    const std::string gravity = rest.substr(0, cut);
    const std::string height = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    if (flags & 2)
        p.host.gravityItem =
            static_cast<std::uint8_t>(gravity.empty() ? 0 : gravity[0]) % gravityItemCount;
    else
        p.host.typeGravity(gravity);
    if (flags & 4)
        p.host.heightItem =
            static_cast<std::uint8_t>(height.empty() ? 0 : height[0]) % heightItemCount;
    else
        p.host.typeHeight(height);

    try {
        p.run.goOrStop();
    } catch (const FloatOverflow&) {
        check(!p.host.enabled); // stopped at the failing step, no run
        return 0;
    }
    check(p.host.enabled);
    checkState(p.state, p.frame);
    const bool downward = p.state.grav >= 0;
    for (int i = 0; i < ticks && p.host.enabled; ++i) {
        try {
            p.run.tick();
        } catch (const FloatOverflow&) {
            check(!p.host.enabled); // the run ends with its overflow
            return 0;
        }
        checkState(p.state, p.frame);
        if (downward) check(p.state.ht >= 0);
    }
    if (!p.host.enabled) {
        check(p.state.ht == 0); // came to rest
        check(p.host.edit1 == "    0.000" || p.state.unitCode != "E");
        check(p.host.button == "Go");
    }
    return 0;
}
