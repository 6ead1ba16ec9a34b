#pragma once
#include <QWidget>

#include <chrono>
#include <memory>

class QOpenGLContext;
class QWindow;

namespace vimbrel {

/// A top-level window that is an OpenGL drawing surface. Qt owns its native window; it owns
/// the context made on it. A derived window calls createContext once while hidden, draws
/// while the context is current, and ends each frame with presentFrame.
class GlSurface : public QWidget {
    Q_OBJECT
public:
    explicit GlSurface(QWidget* owner);
    ~GlSurface() override; ///< releases the context

    /// We draw with OpenGL ourselves: Qt must paint nothing over it.
    QPaintEngine* paintEngine() const override { return nullptr; }

    /// When the first frame reached the screen; unset until then.
    std::chrono::steady_clock::time_point firstPresented() const { return firstPresent; }

protected:
    /// Whether the window is on screen: a hidden or minimised one is not drawn to.
    bool exposed() const;

    void createContext();
    /// Before every frame: on Wayland the window's buffer is bound here, so a context made
    /// current once, while hidden, would present into nothing.
    void makeCurrent();
    void presentFrame();
    void releaseContext();

    /// Whether a context was made, for tests that read the frame back.
    bool hasContext() const { return context != nullptr; }

private:
    QWindow* surface = nullptr;              // the native window the context draws on
    std::unique_ptr<QOpenGLContext> context; // null when creation failed, and once released
    std::chrono::steady_clock::time_point firstPresent{};
};

} // namespace vimbrel
