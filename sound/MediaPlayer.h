#pragma once
#include "core/Message.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vimbrel {

/// An error of the sound player; its message says what went wrong and why, in English by
/// what(), and as a text and its arguments for the toolkit layer to word.
class MediaError : public WordedError {
public:
    explicit MediaError(const char* text, std::vector<std::string> args = {}, int count = -1)
        : WordedError(Message{"vimbrel::Sound", text, std::move(args), count}) {}
    explicit MediaError(Message m) : WordedError(std::move(m)) {}
};

/// The control window's invisible wave player, over SDL's audio subsystem (never its video).
/// A wave file is outside input: anything that is not a sound the player can play gives the
/// open error, never a crash.
///
/// Starting SDL's audio and opening a device wait as long as the sound output does not answer
/// (a sound server that hangs), and SDL 2.26 closes a device by joining its audio thread,
/// which with PulseAudio waits up to 2 s when the device is new. So the player makes those
/// calls on a thread of its own and never waits for a close, and for an open at most
/// answerTimes().wait. An output that answers later but within answerTimes().bound (a slow
/// one, on a busy machine) is a healthy one: its plays sound from its answer on and nothing
/// is said; one that has not answered by then counts as failed. The player keeps the device
/// it opened: open and close only change and empty its queue; a file of another format, or a
/// sound output that went away, gets a new device, and the end of the process closes them.
class MediaPlayer {
public:
    /// How long an open, or a play that needs a new device, waits for the sound output to
    /// answer [ms]: the caller's thread (the GUI's) waits no longer.
    static constexpr int answerWaitMs = 50;
    /// How long the output may take to answer before the player says it gave none [ms].
    static constexpr int answerBoundMs = 2000;
    struct AnswerTimes {
        std::chrono::milliseconds wait{answerWaitMs}, bound{answerBoundMs};
    };
    /// Those times, for every player of the process. Tests that are not about a hung output
    /// give them room, so that a loaded machine cannot turn a slow answer into a failed open.
    static AnswerTimes answerTimes();
    static void setAnswerTimes(AnswerTimes times);

    MediaPlayer();  ///< closes the devices former players of this process left open
    ~MediaPlayer(); ///< silences its device and leaves it to the end of the process
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void setFileName(const std::string& name) { fileName_ = name; }
    const std::string& fileName() const { return fileName_; }
    /// Where a relative file name is looked for when the current folder has no such file
    /// (an installed program's data folder); empty for none.
    void setFallbackFolder(const std::string& folder) { fallbackFolder_ = folder; }

    /// Reads the file and makes it the open sound, ending what an earlier open played; returns
    /// when the device is ready, or once the wait is over. Throws MediaError and leaves nothing
    /// open on failure. An output that gives no answer within the wait keeps the sound: its
    /// plays are silent until the output answers, and then sound; the open throws that the
    /// output gave no answer only once the bound has passed (an output that hung before).
    void open();
    /// Starts the sound and returns at once. A play still under way goes on; one that has
    /// reached its end starts again from the beginning. Throws "No MCI device open" when
    /// nothing is open. When the sound output went away (a sound server that ended), plays
    /// on a new device once one opens; until then the first play throws and the rest are silent.
    void play();
    /// Ends the open sound at once; nothing when none is open.
    void close();
    bool isOpen() const { return samples_ != nullptr; }

    /// What the player said of a missing sound output (one that went away or gave no answer),
    /// once a device of it is open again; each such message once, then nothing.
    std::optional<Message> takeMended();
    /// That the sound output gave no answer, once an open under way has outlasted the bound
    /// unanswered and this was not said yet; nothing otherwise.
    std::optional<Message> takeUnanswered();
    /// Runs on another thread whenever an open has answered, or has outlasted the bound
    /// unanswered, so that the caller can ask takeMended() and takeUnanswered() on its own
    /// thread at once rather than at the next play or open.
    void setOnAnswer(std::function<void()> onAnswer);

private:
    struct Link;   // what the player shares with its thread
    struct Answer; // an open on that thread, and what it found

    enum class Wait { answered, waiting, overdue };
    void startOpen();
    Wait awaitAnswer();
    std::shared_ptr<Answer> takeAnswer();
    void retireDevice();
    void abandonOpen();

    std::string fileName_;
    std::string fallbackFolder_;
    std::shared_ptr<Link> link_;
    std::uint32_t device_ = 0;                         // SDL_AudioDeviceID; 0 is none
    std::shared_ptr<Answer> pending_;                  // an open not yet taken in; null when none
    std::chrono::steady_clock::time_point pendingDue_; // when its answer is overdue
    bool pendingWatched_ = false;                      // something tells when it is
    // The format of the device, or of the open under way: frequency [Hz], SDL_AudioFormat,
    // channels.
    int rate_ = 0;
    std::uint16_t format_ = 0;
    std::uint8_t channels_ = 0;
    struct FreeWav {
        void operator()(std::uint8_t* samples) const;
    };
    std::unique_ptr<std::uint8_t, FreeWav> samples_; // the open sound; null when none is open
    std::uint32_t length_ = 0;                       // [bytes]
    std::optional<Message> said_;   // what was said of a missing output, until it is back
    std::optional<Message> mended_; // what was said of it, once it is back, until taken
};

} // namespace vimbrel
