#include "sound/MediaPlayer.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vimbrel {

namespace {

std::string inQuotes(const std::string& name) {
    return "\"" + name + "\"";
}

/// The reasons a file can't even be read, in plain words.
void checkReadable(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(name, ec);
    if (st.type() == fs::file_type::not_found) {
        std::error_code cwdError;
        const std::string here = fs::current_path(cwdError).string();
        throw MediaError("The sound file " + inQuotes(name) + " is missing from the folder " +
                         here);
    }
    if (st.type() == fs::file_type::directory)
        throw MediaError("The sound " + inQuotes(name) +
                         " cannot be played: it is a folder, not a file");
    if (std::FILE* f = std::fopen(name.c_str(), "rb"))
        std::fclose(f);
    else
        throw MediaError("The sound file " + inQuotes(name) +
                         " cannot be read: " + std::strerror(errno));
}

} // namespace

MediaPlayer::~MediaPlayer() {
    close();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MediaPlayer::ensureAudio() {
    if (audioStarted_) return;
    // Without this hint SDL takes over SIGINT and SIGTERM from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw MediaError(std::string("No audio device could be opened for the sound: ") +
                         SDL_GetError());
    audioStarted_ = true;
}

void MediaPlayer::open() {
    close();
    checkReadable(fileName_);
    ensureAudio();

    SDL_AudioSpec wave{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(fileName_.c_str(), &wave, &samples, &length))
        throw MediaError("The file " + inQuotes(fileName_) +
                         " is not a wave sound that can be played: " + SDL_GetError());

    // The device takes the wave's own format, so it plays at its own pitch and speed;
    // 512-sample buffers keep the end of a play close to the end of the sound.
    wave.samples = 512;
    wave.callback = nullptr;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wave, nullptr, 0);
    if (device == 0) {
        const std::string reason = SDL_GetError();
        SDL_FreeWAV(samples);
        throw MediaError("No audio device could be opened for the sound " + inQuotes(fileName_) +
                         ": " + reason);
    }
    device_ = device;
    samples_ = samples;
    length_ = length;
}

void MediaPlayer::play() {
    if (device_ == 0) throw MediaError("No MCI device open");
    if (SDL_GetQueuedAudioSize(device_) > 0) return; // still playing
    if (SDL_QueueAudio(device_, samples_, length_) != 0)
        throw MediaError(std::string("The sound could not be played: ") + SDL_GetError());
    SDL_PauseAudioDevice(device_, 0);
}

void MediaPlayer::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_FreeWAV(samples_);
    device_ = 0;
    samples_ = nullptr;
    length_ = 0;
}

} // namespace vimbrel
