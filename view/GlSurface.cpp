#include "view/GlSurface.h"

#include "widgets/ErrorBox.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWindow>

namespace vimbrel {

GlSurface::GlSurface(QWidget* owner) : QWidget(owner, Qt::Window) {
    // Measured: without WA_PaintOnScreen every paint event fills the grey background over
    // the picture.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GlSurface::~GlSurface() {
    releaseContext();
}

void GlSurface::createContext() {
    // Double-buffered RGBA 8/8/8 with 24 bits of depth and 8 of stencil, on the
    // compatibility profile that immediate-mode drawing needs; presenting never waits for
    // the display.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapInterval(0);
    // Qt fixes a window's format when its native window is made.
    surface = windowHandle();
    surface->setSurfaceType(QSurface::OpenGLSurface);
    surface->setFormat(format);
    winId();
    context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    // No context: the window's GL calls find none current and it stays blank, so the user is
    // told why; the rest of the program goes on.
    if (!context->create()) {
        context.reset();
        //: Error box text (the box adds a period; "Graphics" is the view window's title)
        showErrorBox(QCoreApplication::translate(
            "vimbrel::GlSurface",
            "The Graphics window got no OpenGL from this computer, so it cannot show the ball. "
            "The rest of the program works"));
    }
    makeCurrent();
}

void GlSurface::makeCurrent() {
    if (surface && context) context->makeCurrent(surface);
}

bool GlSurface::exposed() const {
    return windowHandle() && windowHandle()->isExposed();
}

void GlSurface::presentFrame() {
    if (!context || !exposed()) return; // nothing on screen to present to
    context->swapBuffers(surface);
    if (firstPresent == std::chrono::steady_clock::time_point{})
        firstPresent = std::chrono::steady_clock::now();
}

void GlSurface::releaseContext() {
    if (context) {
        context->doneCurrent();
        context.reset();
    }
}

} // namespace vimbrel
