#pragma once
// How long the sound player waits for the sound output to answer, set for a test and put back
// when the guard goes.
#include "sound/MediaPlayer.h"

#include <chrono>

namespace vimbrel::test {

/// Room for a healthy sound output to answer on a loaded machine: under the sanitizers on two
/// busy cores even a driver that fails at once can take longer than the program's bound, which
/// would turn a test of a plain failure into one of an output that gave no answer.
inline constexpr std::chrono::milliseconds roomyAnswerBound{10000};
/// The program's own bound, for the tests of an output that hangs.
inline constexpr std::chrono::milliseconds programAnswerBound{MediaPlayer::answerBoundMs};

class ScopedAnswerBound {
public:
    explicit ScopedAnswerBound(std::chrono::milliseconds bound)
        : previous_(MediaPlayer::answerBound()) {
        MediaPlayer::setAnswerBound(bound);
    }
    ~ScopedAnswerBound() { MediaPlayer::setAnswerBound(previous_); }
    ScopedAnswerBound(const ScopedAnswerBound&) = delete;
    ScopedAnswerBound& operator=(const ScopedAnswerBound&) = delete;

private:
    std::chrono::milliseconds previous_;
};

} // namespace vimbrel::test
