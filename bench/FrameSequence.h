#pragma once
// The frames of real runs, from the core alone: the same sequence for our view and for the
// bare OpenGL baseline.
#include "support/FakeHost.h"

#include <vector>

namespace vimbrel::bench {

/// Default runs to rest, one after another, through the three cameras in turn.
inline std::vector<FrameParams> frameSequence(std::size_t count) {
    std::vector<FrameParams> frames;
    frames.reserve(count + 100);
    test::StartedProgram p;
    while (frames.size() < count) {
        p.host.log.clear();
        p.host.camera = (p.host.camera + 1) % 3;
        p.run.goOrStop();
        frames.push_back(p.frame);
        while (p.host.enabled) {
            p.run.tick();
            frames.push_back(p.frame);
        }
    }
    frames.resize(count);
    return frames;
}

} // namespace vimbrel::bench
