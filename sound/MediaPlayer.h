#pragma once
#include "core/Message.h"

#include <cstdint>
#include <memory>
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
};

/// The control window's invisible wave player, over SDL's audio subsystem (never its video).
/// A wave file is outside input: anything that is not a sound the player can play gives the
/// open error, never a crash.
///
/// SDL 2.26 closes a device by joining its audio thread, which with PulseAudio waits up to 2 s
/// when the device is new, and two buffers otherwise. So the player never closes a device on
/// the caller's thread: it opens one and keeps it, open and close only change and empty its
/// queue; a file of another format, or a sound output that went away, gets a new device, and
/// the end of the process closes them.
class MediaPlayer {
public:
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
    /// when the device is ready. Throws MediaError and leaves nothing open on failure.
    void open();
    /// Starts the sound and returns at once. A play still under way goes on; one that has
    /// reached its end starts again from the beginning. Throws "No MCI device open" when
    /// nothing is open. When the sound output went away (a sound server that ended), plays
    /// on a new device once one opens; until then the first play throws and the rest are silent.
    void play();
    /// Ends the open sound at once; nothing when none is open.
    void close();
    bool isOpen() const { return samples_ != nullptr; }

private:
    void ensureAudio();
    bool openDevice();
    void retireDevice();

    std::string fileName_;
    std::string fallbackFolder_;
    std::uint32_t device_ = 0; // SDL_AudioDeviceID; 0 is none
    // The device's format: frequency [Hz], SDL_AudioFormat, channels.
    int rate_ = 0;
    std::uint16_t format_ = 0;
    std::uint8_t channels_ = 0;
    struct FreeWav {
        void operator()(std::uint8_t* samples) const;
    };
    std::unique_ptr<std::uint8_t, FreeWav> samples_; // the open sound; null when none is open
    std::uint32_t length_ = 0;                       // [bytes]
    bool audioStarted_ = false;
    bool lossReported_ = false; // the output went away and its play has said so
};

} // namespace vimbrel
