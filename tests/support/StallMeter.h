#pragma once
// How long the GUI thread keeps the event loop from running, for the tests and the benchmarks.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace vimbrel::test {

/// A short timer that records how late each of its timeouts comes: a handler that holds the
/// GUI thread shows as one late timeout, however the work got there (a click sent straight to
/// a widget, a timer tick, a key).
class StallMeter {
public:
    StallMeter() {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last - intervalMs * 1000000LL);
            last = now;
        });
        clock.start();
        restart();
        timer.start();
    }

    /// Measures again from now.
    void restart() {
        longest = 0;
        last = clock.nsecsElapsed();
    }

    /// The longest stall since the last restart, the one under way included [ms].
    double longestMs() const {
        const qint64 pending = clock.nsecsElapsed() - last - intervalMs * 1000000LL;
        return double(std::max(longest, pending)) / 1e6;
    }

private:
    static constexpr int intervalMs = 2;
    QElapsedTimer clock;
    QTimer timer;
    qint64 last = 0, longest = 0; // [ns]
};

} // namespace vimbrel::test
