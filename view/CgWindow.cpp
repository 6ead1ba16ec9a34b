#include "view/CgWindow.h"

#include "gl/PixelFormat.h"
#include "widgets/ErrorBox.h"

#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWindow>

namespace vimbrel {

/// The program's one pair of request flags, read by every window's set-up.
PixelFormatFlags requestFlags;

namespace {

/// The pixel-format request bound to Qt's surface formats on the window's native surface.
/// Qt fixes a window's format when its native window is made, so "set" creates it.
class SurfaceFormatTarget : public PixelFormatTarget {
public:
    SurfaceFormatTarget(QWidget* forWidget, QWindow* itsWindow)
        : widget(forWidget), window(itsWindow) {}

    int choosePixelFormat(const PixelFormatDescriptor& r) override {
        QSurfaceFormat f;
        f.setRenderableType(QSurfaceFormat::OpenGL);
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        f.setSwapBehavior((r.dwFlags & PFD_DOUBLEBUFFER) ? QSurfaceFormat::DoubleBuffer
                                                         : QSurfaceFormat::SingleBuffer);
        const int channel = r.cColorBits / 3; // 24 bits as 8/8/8
        f.setRedBufferSize(channel);
        f.setGreenBufferSize(channel);
        f.setBlueBufferSize(channel);
        f.setDepthBufferSize(r.cDepthBits);
        f.setStencilBufferSize(r.cStencilBits);
        f.setSwapInterval(0); // presenting never waits for the display
        chosen = f;
        return 1;
    }
    void setPixelFormat(int, const PixelFormatDescriptor&) override {
        window->setSurfaceType(QSurface::OpenGLSurface);
        window->setFormat(chosen);
        widget->winId(); // makes the native window
    }
    void describePixelFormat(int, PixelFormatDescriptor& out) override {
        const QSurfaceFormat f = window->format();
        out = PixelFormatDescriptor{};
        out.nSize = sizeof(PixelFormatDescriptor);
        out.nVersion = 1;
        out.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
        if (f.swapBehavior() != QSurfaceFormat::SingleBuffer) out.dwFlags |= PFD_DOUBLEBUFFER;
        out.iPixelType = PFD_TYPE_RGBA; // Qt has no colour-index surfaces, so no palettes
        out.cRedBits = f.redBufferSize();
        out.cGreenBits = f.greenBufferSize();
        out.cBlueBits = f.blueBufferSize();
        out.cColorBits = out.cRedBits + out.cGreenBits + out.cBlueBits;
        out.cDepthBits = f.depthBufferSize();
        out.cStencilBits = f.stencilBufferSize();
        out.iLayerType = PFD_MAIN_PLANE;
    }
    std::uintptr_t createPalette(const LogPalette&) override { return 0; }
    void selectAndRealizePalette(std::uintptr_t) override {}

    QSurfaceFormat chosen;

private:
    QWidget* widget;
    QWindow* window;
};

} // namespace

TCGForm::TCGForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    // Measured: without WA_PaintOnScreen every paint event fills the grey background over
    // the picture.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCGForm::~TCGForm() {
    releaseContext();
}

void TCGForm::createContext() {
    surface = windowHandle(); // the native window is made with the chosen format below
    SurfaceFormatTarget target(this, surface);
    palette = setupPixelFormat(target, requestFlags);
    context = std::make_unique<QOpenGLContext>();
    context->setFormat(target.chosen);
    // No context: the window's GL calls find none current and it stays blank, so the user is
    // told why; the rest of the program goes on.
    if (!context->create()) {
        context.reset();
        showErrorBox(QStringLiteral(
            "The Graphics window got no OpenGL from this computer, so it cannot show the ball. "
            "The rest of the program works"));
    }
    makeCurrent();
}

void TCGForm::makeCurrent() {
    if (surface && context) context->makeCurrent(surface);
}

bool TCGForm::exposed() const {
    return windowHandle() && windowHandle()->isExposed();
}

void TCGForm::presentFrame() {
    if (!context || !exposed()) return; // nothing on screen to present to
    context->swapBuffers(surface);
    if (firstPresent == std::chrono::steady_clock::time_point{})
        firstPresent = std::chrono::steady_clock::now();
}

void TCGForm::releaseContext() {
    if (context) {
        context->doneCurrent();
        context.reset();
    }
    // No palette is ever made on this binding, and the native surface goes with the window.
}

} // namespace vimbrel
