#pragma once
#include <QTimer>

namespace vimbrel {

/// The tick timer with the enabled flag and interval the run reads and writes. As designed
/// it starts enabled at 1000 ms; start-up relies on it.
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

    QTimer timer;
};

} // namespace vimbrel
