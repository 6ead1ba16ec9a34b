#pragma once
#include "core/Message.h"

#include <cmath>

namespace vimbrel {

/// The run time's error for a real beyond the range of the program's reals.
class FloatOverflow : public WordedError {
public:
    //: Error box text: a typed number too large for the run
    FloatOverflow()
        : WordedError(Message{"vimbrel::Run",
                              QT_TRANSLATE_NOOP("vimbrel::Run", "Floating point overflow")}) {}
};

/// The program's real: a double whose every store checks a range of about 1.7e38 (2^127),
/// beyond which a run's numbers mean nothing on screen and a store raises "Floating point
/// overflow" instead of carrying infinities into the frame. Arithmetic runs in double; only
/// a store can raise the overflow, so no call site can forget the check.
class Real {
public:
    /// Largest magnitude a real can hold; infinity and NaN are beyond it.
    static constexpr double maxMagnitude = 1.7014118346046923e38;

    constexpr Real() = default;
    Real(double v) : v_(checked(v)) {}
    Real& operator=(double v) {
        v_ = checked(v);
        return *this;
    }
    operator double() const { return v_; }

    Real& operator+=(double d) { return *this = v_ + d; }
    Real& operator-=(double d) { return *this = v_ - d; }
    Real& operator*=(double d) { return *this = v_ * d; }

    static double checked(double v) {
        if (!(std::fabs(v) <= maxMagnitude)) throw FloatOverflow();
        return v;
    }

private:
    double v_ = 0.0;
};

} // namespace vimbrel
