#pragma once
#include "core/FrameParams.h"

struct GLUquadric;

namespace vimbrel {

/// The view's drawing in plain OpenGL 1.1 and GLU, free of any toolkit, so that a bare
/// OpenGL program can draw exactly the same frame to measure ours against.
namespace scene_gl {

/// Ball and shadow sizes, as the view sets them at creation.
struct BallShape {
    double radius = 10; ///< of the ball and of its shadow disc [scene units]
    int slices = 15;
    int stacks = 15;
};

/// The GL state fixed for the program's life: viewport, clear colour, line width, and the
/// grid compiled into display lists 2 and 3.
void setUpFixedState(int viewportWidth, int viewportHeight);
/// The camera lives in the projection matrix; the model-view matrix stays the identity.
void setProjection(const FrameParams& f);
/// Clears and draws ground, grid, shadow and ball; presenting is the window's.
void drawFrame(const FrameParams& f, GLUquadric* quadric, const BallShape& ball);

} // namespace scene_gl
} // namespace vimbrel
