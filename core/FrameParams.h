#pragma once
#include "core/Real.h"

namespace vimbrel {

/// The twelve reals of one frame, in scene units (tenths of a foot), in this order.
/// The view holds the one instance; the control side writes it in place and then calls the
/// view's `showFrame`, which draws from it. Z is up; the ball travels along +X on the line
/// Y = 50.
struct FrameParams {
    Real eyeX, eyeY, eyeZ;          ///< camera position
    Real aimX, aimY, aimZ;          ///< point the camera looks at
    Real ballX, ballY, ballZ;       ///< ball centre
    Real shadowX, shadowY, shadowZ; ///< shadow disc centre

    /// As the view sets them at its creation: the ball at the origin, the shadow just above
    /// the ground; eye and aim are left as they are.
    void setAtViewCreation() {
        ballX = 0;
        ballY = 0;
        ballZ = 0;
        shadowX = 0;
        shadowY = 0;
        shadowZ = 1;
    }
    static FrameParams atViewCreation() {
        FrameParams f;
        f.setAtViewCreation();
        return f;
    }
};

} // namespace vimbrel
