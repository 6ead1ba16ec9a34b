#pragma once
// How long the sound player waits for the sound output to answer, set for a test and put back
// when the guard goes.
#include "sound/MediaPlayer.h"

#include <chrono>

namespace vimbrel::test {

/// Room for a healthy sound output to answer on a loaded machine, waited for at the open:
/// under the sanitizers on two busy cores even a driver that fails at once can take longer
/// than the program's wait, and the tests of a plain failure or of the sound played look at
/// the open's outcome when it returns.
inline constexpr MediaPlayer::AnswerTimes roomyAnswerTimes{std::chrono::seconds(10),
                                                           std::chrono::seconds(10)};
/// The program's own, for the tests of an output that hangs or is slow.
inline constexpr MediaPlayer::AnswerTimes programAnswerTimes{};

class ScopedAnswerTimes {
public:
    explicit ScopedAnswerTimes(MediaPlayer::AnswerTimes times)
        : previous_(MediaPlayer::answerTimes()) {
        MediaPlayer::setAnswerTimes(times);
    }
    ~ScopedAnswerTimes() { MediaPlayer::setAnswerTimes(previous_); }
    ScopedAnswerTimes(const ScopedAnswerTimes&) = delete;
    ScopedAnswerTimes& operator=(const ScopedAnswerTimes&) = delete;

private:
    MediaPlayer::AnswerTimes previous_;
};

} // namespace vimbrel::test
