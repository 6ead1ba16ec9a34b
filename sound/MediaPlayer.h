#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vimbrel {

/// An error of the sound player; its message says what went wrong and why.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The control window's invisible wave player, over SDL's audio subsystem (never its video).
/// A wave file is outside input: anything that is not a sound the player can play gives the
/// open error, never a crash.
class MediaPlayer {
public:
    MediaPlayer() = default;
    ~MediaPlayer(); ///< closes an open device
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void setFileName(const std::string& name) { fileName_ = name; }
    const std::string& fileName() const { return fileName_; }
    /// Where a relative file name is looked for when the current folder has no such file
    /// (an installed program's data folder); empty for none.
    void setFallbackFolder(const std::string& folder) { fallbackFolder_ = folder; }

    /// Loads the file and opens an audio device for it, closing an open one first; returns
    /// when the device is open. Throws MediaError and leaves no device open on failure.
    void open();
    /// Starts the sound and returns at once. A play still under way goes on; one that has
    /// reached its end starts again from the beginning. Throws "No MCI device open" when no
    /// device is open.
    void play();
    /// Closes an open device; nothing when none is open.
    void close();
    bool isOpen() const { return device_ != 0; }

private:
    void ensureAudio();

    std::string fileName_;
    std::string fallbackFolder_;
    std::uint32_t device_ = 0; // SDL_AudioDeviceID; 0 is none
    std::uint8_t* samples_ = nullptr;
    std::uint32_t length_ = 0; // [bytes]
    bool audioStarted_ = false;
};

} // namespace vimbrel
