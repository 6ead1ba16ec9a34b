#pragma once
#include <QTimer>

#include <utility>

namespace vimbrel {

/// The tick timer with the enabled flag and interval the run reads and writes. It starts
/// enabled at 1000 ms, as a timer dropped on a window does. Start-up relies on it: the first
/// tick it runs itself sees the timer on, finds the zero state at rest and ends that run,
/// which turns the timer off.
class TickTimer {
public:
    TickTimer() {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1000);
        timer.start();
    }
    bool enabled() const { return timer.isActive(); }
    void setEnabled(bool on) {
        if (on && !timer.isActive()) timer.start();
        if (!on) timer.stop();
    }
    int interval() const { return timer.interval(); } ///< [ms]
    void setInterval(int ms) { timer.setInterval(ms); }

    /// `handler` runs in `context` at each tick, after the handlers connected before it.
    template <class Handler>
    QMetaObject::Connection onTick(const QObject* context, Handler handler) {
        return QObject::connect(&timer, &QTimer::timeout, context, std::move(handler));
    }
    /// For a benchmark that stamps the tick's event before any handler runs.
    void watchEvents(QObject* filter) { timer.installEventFilter(filter); }

private:
    QTimer timer;
};

} // namespace vimbrel
