#pragma once
#include "common/Real.h"

namespace vimbrel {

/// The twelve reals of one frame, in scene units (tenths of a foot), in the order in which
/// `remoteFrame` takes them. Z is up; the ball travels along +X on the line Y = 50.
struct FrameParams {
    Real eyeX, eyeY, eyeZ;          ///< camera position
    Real aimX, aimY, aimZ;          ///< point the camera looks at
    Real ballX, ballY, ballZ;       ///< ball centre
    Real shadowX, shadowY, shadowZ; ///< shadow disc centre

    /// As the view sets them at its creation: eye and aim untouched, the shadow just above
    /// the ground.
    static FrameParams atViewCreation() {
        FrameParams f;
        f.shadowZ = 1;
        return f;
    }
};

} // namespace vimbrel
