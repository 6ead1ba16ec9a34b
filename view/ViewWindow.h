#pragma once
#include "core/BallRun.h"
#include "gl/SceneGl.h"
#include "view/GlSurface.h"

#include <QImage>

#include <memory>

struct GLUquadric;

namespace vimbrel {

/// The 3D view: ground, lane, grid, ball and shadow, seen from the camera the control side
/// moves. It draws one whole frame for each showFrame and each paint request.
class ViewWindow : public GlSurface, public FrameView {
    Q_OBJECT
public:
    explicit ViewWindow(QWidget* owner);

    void setUpGl(QObject* sender);
    void paintFrame(QObject* sender);
    /// Draws and presents the frame parameters as the control side has just written them,
    /// before returning.
    void showFrame() override;
    void applyProjection();
    void drawFrame();

    /// The frame parameters: one instance, written in place by the control side.
    FrameParams& frame() override { return frame_; }
    /// Frames drawn so far, by showFrame and by paint requests.
    long framesDrawn() const { return frames; }
    /// The viewport fixed at creation [device pixels].
    QSize viewportSize() const { return {viewportWidth, viewportHeight}; }
    /// Draws the current frame into the back buffer without presenting it and reads the
    /// window's part of it back (bottom-up rows turned upright).
    QImage grabFrame();
    /// Where a scene point lands in grabFrame's image, in device pixels.
    QPointF project(double x, double y, double z) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void drawScene();

    struct QuadricDeleter {
        void operator()(GLUquadric* q) const;
    };

    FrameParams frame_;
    // Goes before the base class releases the context, so while it is still current.
    std::unique_ptr<GLUquadric, QuadricDeleter> quadric;
    scene_gl::BallShape ball{0, 0, 0}; // ballRad, ballSlices, ballStacks
    int viewportWidth = 0, viewportHeight = 0;
    long frames = 0;
};

} // namespace vimbrel
