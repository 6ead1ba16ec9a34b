#include "sound/MediaPlayer.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace vimbrel {

namespace {

/// A symbolic link whose target is missing, or that leads round in a loop, is there but
/// leads nowhere: say so rather than call the file missing.
void refuseLinkToNowhere(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(name, ec))) return;
    //: %1: the file's name; %2: where the link points
    throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound file \"%1\" is a symbolic "
                                                         "link that leads nowhere (it points to "
                                                         "\"%2\")"),
                     {name, fs::read_symlink(name, ec).string()});
}

/// The file to open: the name as given (for a relative name, in the current folder), or
/// when nothing of that name is there, the fallback folder's copy. A missing file names
/// every folder looked in.
std::string locate(const std::string& name, const std::string& fallbackFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(name, ec)) return name;
    refuseLinkToNowhere(name);
    std::error_code cwdError;
    const std::string here = fs::current_path(cwdError).string();
    // On Windows the folder beside the program is usually the current one: said once.
    if (fs::path(name).is_relative() && !fallbackFolder.empty() &&
        fs::is_directory(fallbackFolder, ec) && !fs::equivalent(fallbackFolder, here, ec)) {
        const fs::path installed = fs::path(fallbackFolder) / name;
        if (fs::exists(installed, ec)) return installed.string();
        refuseLinkToNowhere(installed.string());
        //: %1: the file's name; %2: the current folder; %3: the program's data folder
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                           "The sound file \"%1\" is missing from the folder %2 "
                                           "and from %3"),
                         {name, here, fs::weakly_canonical(fallbackFolder, ec).string()});
    }
    //: %1: the file's name; %2: the current folder
    throw MediaError(
        QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound file \"%1\" is missing from the folder %2"),
        {name, here});
}

/// The reasons a name is no sound file at all, in plain words.
void checkIsFile(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(name, ec);
    if (st.type() == fs::file_type::not_found) // gone since it was found
        //: %1: the file's name
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound file \"%1\" is missing"),
                         {name});
    if (st.type() == fs::file_type::directory)
        //: %1: the folder's name
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                           "The sound \"%1\" cannot be played: it is a folder, "
                                           "not a file"),
                         {name});
    // Opening a pipe or a device would wait for a writer, or read without end.
    if (st.type() != fs::file_type::regular)
        //: %1: the name of what is there (a pipe, a device)
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                           "The sound \"%1\" cannot be played: it is not a file"),
                         {name});
}

// A bounce sound is small; a larger file is refused rather than read into memory.
constexpr std::uintmax_t maxFileBytes = 16u << 20;
// Rates a sound card plays; far outside them a device buffer lasts seconds, and closing the
// device waits that long.
constexpr int minRate = 4000, maxRate = 192000; // [Hz]

// What a size counts for a text's plural form; beyond an int every form is the plural's.
int countOf(std::uintmax_t bytes) {
    return bytes > std::uintmax_t(INT_MAX) ? INT_MAX : int(bytes);
}

std::uint32_t le32(const std::vector<char>& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

/// Reads the file whole, and refuses a RIFF file one of whose chunks claims more bytes than
/// the file holds: SDL would allocate what the chunk claims (up to 4 GiB) before reading.
std::vector<char> readWave(const std::string& name) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(name, ec);
    if (ec)
        //: %1: the file's name; %2: the system's reason, in its own words
        throw MediaError(
            QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound file \"%1\" cannot be read: %2"),
            {name, ec.message()});
    if (size == 0)
        //: %1: the file's name
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound file \"%1\" is empty"),
                         {name});
    if (size > maxFileBytes)
        //: %1: the file's name; %2: its size in bytes (the plural form follows it)
        throw MediaError(QT_TRANSLATE_N_NOOP("vimbrel::Sound",
                                             "The file \"%1\" is too large for a bounce sound "
                                             "(%2 bytes, at most 16 MiB)"),
                         {name, std::to_string(size)}, countOf(size));
    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, CloseFile> f(std::fopen(name.c_str(), "rb"));
    if (!f)
        throw MediaError(
            QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound file \"%1\" cannot be read: %2"),
            {name, std::strerror(errno)});
    std::vector<char> bytes(size);
    const bool complete = std::fread(bytes.data(), 1, size, f.get()) == size;
    if (!complete)
        //: %1: the file's name
        throw MediaError(
            QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound file \"%1\" cannot be read"), {name});
    // The chunks begin after "RIFF", its length and "WAVE"; SDL also takes a file that begins
    // at "WAVE", its RIFF header missing.
    std::size_t firstChunk = 0;
    if (size >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        firstChunk = 12;
    else if (size >= 4 && std::memcmp(bytes.data(), "WAVE", 4) == 0)
        firstChunk = 4;
    if (firstChunk > 0) {
        for (std::size_t at = firstChunk; at + 8 <= size;) {
            const std::uint64_t length = le32(bytes, at + 4);
            if (at + 8 + length > size)
                //: %1: the file's name; %2: the chunk's four-letter name (data, fmt, ...)
                throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                                   "The file \"%1\" is not a wave sound that can "
                                                   "be played: it is truncated or corrupt (its "
                                                   "\"%2\" chunk runs past the end of the file)"),
                                 {name, std::string(bytes.data() + at, 4)});
            at += 8 + length + (length & 1); // chunks are padded to an even length
        }
    }
    return bytes;
}

/// How the desktop's sound mixer names the program and its stream.
constexpr char programName[] = "Vimbrel";

/// The one thread that makes SDL's calls that wait on the sound output: starting and ending
/// SDL's audio, opening and closing devices, one after another in the order asked. It is never
/// joined nor destroyed: the end of the process ends it wherever it waits.
class AudioThread {
public:
    void post(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++posted_;
            if (!started_) std::thread([this] { run(); }).detach();
            started_ = true;
        }
        wake_.notify_one();
    }
    /// Waits at most `bound` until every job posted so far has run.
    void drain(std::chrono::milliseconds bound) {
        std::unique_lock lock(mutex_);
        const std::uint64_t upTo = posted_;
        idle_.wait_for(lock, bound, [&] { return done_ >= upTo; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !jobs_.empty(); });
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
            ++done_;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    std::uint64_t posted_ = 0, done_ = 0;
    bool started_ = false;
};

AudioThread& audioThread() {
    static AudioThread* const thread = new AudioThread; // outlives the static objects
    return *thread;
}

// The audio thread's own. Devices no player plays on any more (a player's at its end, one
// whose output went away, one of another format), silent. Closing one joins its audio thread,
// so they are left to the end of the process, which closes them without a wait; a later player
// (tests make many) closes them first, and past a handful the oldest is closed at once.
std::vector<SDL_AudioDeviceID>& retired = *new std::vector<SDL_AudioDeviceID>;
constexpr std::size_t maxRetired = 4; // SDL 2.26 opens at most 16 devices
int audioKeptStarted = 0; // SDL audio starts of ended players, kept for their retired devices

void retire(SDL_AudioDeviceID device) {
    SDL_ClearQueuedAudio(device);
    retired.push_back(device);
    if (retired.size() > maxRetired) {
        SDL_CloseAudioDevice(retired.front());
        retired.erase(retired.begin());
    }
}

void closeRetired() {
    for (const SDL_AudioDeviceID device : retired)
        SDL_CloseAudioDevice(device);
    retired.clear();
    for (; audioKeptStarted > 0; --audioKeptStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool earlierPlayers = false; // the GUI thread's: a player of this process has ended

/// An open that found no device, in plain words.
MediaError openFailure(bool started, bool anyOutput, const std::string& file,
                       const std::string& reason) {
    if (!started)
        //: %1: SDL's reason, in its own words
        return MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                            "No audio device could be opened for the sound: %1"),
                          {reason});
    // No sound server answered and no sound card is there: SDL has nothing to list.
    // What plays sound on this platform.
    if (!anyOutput)
#ifdef _WIN32
        //: %1: the file's name; %2: SDL's reason, in its own words
        return MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                            "No sound output was found, so the sound \"%1\" "
                                            "cannot be played: the bounce sound needs a "
                                            "playback device (speakers or headphones) enabled "
                                            "in the Windows sound settings. The reason given: "
                                            "%2"),
                          {file, reason});
#else
        //: %1: the file's name; %2: SDL's reason, in its own words
        return MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                            "No sound output was found, so the sound \"%1\" "
                                            "cannot be played: the bounce sound needs a "
                                            "running sound server (such as PulseAudio or "
                                            "PipeWire) or a sound card. The reason given: %2"),
                          {file, reason});
#endif
    //: %1: the file's name; %2: SDL's reason, in its own words
    return MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                        "No audio device could be opened for the sound "
                                        "\"%1\": %2"),
                      {file, reason});
}

Message noAnswer(const std::string& file) {
    //: %1: the file's name; %2: how long the program waited [ms]
    return {"vimbrel::Sound",
            QT_TRANSLATE_NOOP("vimbrel::Sound",
                              "No audio device could be opened for the sound \"%1\": the sound "
                              "output gave no answer within %2 ms, so the bounces are silent "
                              "until it answers"),
            {file, std::to_string(MediaPlayer::answerTimes().bound.count())}};
}

} // namespace

struct MediaPlayer::Link {
    std::mutex mutex;
    std::condition_variable answered;
    std::function<void()> onAnswer; // guarded by the mutex
    bool audioStarted = false;      // the audio thread's: this player started SDL's audio
};

/// Guarded by the link's mutex.
struct MediaPlayer::Answer {
    bool done = false;
    bool abandoned = false; // the player wants it no more: the thread retires what it opens
    bool started = false;   // SDL's audio started
    bool anyOutput = false; // SDL listed an output
    SDL_AudioDeviceID device = 0;
    std::string reason; // why there is none, in SDL's words
};

MediaPlayer::MediaPlayer() : link_(std::make_shared<Link>()) {
    // A player after another (tests make many) starts SDL's audio afresh, with the environment
    // as it is now; it waits here for what the earlier ones left, not at its open.
    if (!earlierPlayers) return;
    audioThread().post(closeRetired);
    audioThread().drain(std::chrono::seconds(10));
}

void MediaPlayer::FreeWav::operator()(std::uint8_t* samples) const {
    SDL_FreeWAV(samples);
}

MediaPlayer::~MediaPlayer() {
    close();
    {
        const std::lock_guard lock(link_->mutex);
        link_->onAnswer = nullptr;
    }
    abandonOpen();
    retireDevice();
    audioThread().post([link = link_] {
        if (!link->audioStarted) return;
        if (retired.empty())
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        else
            ++audioKeptStarted;
    });
    earlierPlayers = true;
}

void MediaPlayer::startOpen() {
    // The device takes the wave's own format, so it plays at its own pitch and speed;
    // 512-sample buffers keep the end of a play close to the end of the sound.
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = format_;
    want.channels = channels_;
    want.samples = 512;
    auto answer = std::make_shared<Answer>();
    audioThread().post([link = link_, answer, want]() mutable {
        Answer found;
        if (!link->audioStarted) link->audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        found.started = link->audioStarted;
        if (found.started) found.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (found.device == 0) {
            found.reason = SDL_GetError();
            found.anyOutput = found.started && SDL_GetNumAudioDevices(0) > 0;
        }
        SDL_AudioDeviceID unwanted = 0;
        {
            const std::lock_guard lock(link->mutex);
            found.abandoned = answer->abandoned;
            if (found.abandoned) std::swap(unwanted, found.device);
            found.done = true;
            *answer = std::move(found);
            link->answered.notify_all();
            if (link->onAnswer) link->onAnswer();
        }
        if (unwanted != 0) retire(unwanted);
    });
    pending_ = std::move(answer);
    pendingDue_ = std::chrono::steady_clock::now() + answerTimes().bound;
    pendingWatched_ = false;
}

std::shared_ptr<MediaPlayer::Answer> MediaPlayer::takeAnswer() {
    if (!pending_) return nullptr;
    {
        const std::lock_guard lock(link_->mutex);
        if (!pending_->done) return nullptr;
    }
    std::shared_ptr<Answer> answer = std::move(pending_);
    pending_.reset();
    device_ = answer->device;
    if (device_ != 0 && said_) {
        mended_ = std::move(said_);
        said_.reset();
    }
    return answer;
}

void MediaPlayer::abandonOpen() {
    if (!pending_) return;
    SDL_AudioDeviceID opened = 0;
    {
        const std::lock_guard lock(link_->mutex);
        pending_->abandoned = true;
        if (pending_->done) opened = pending_->device;
    }
    pending_.reset();
    if (opened != 0) audioThread().post([opened] { retire(opened); });
}

void MediaPlayer::retireDevice() {
    if (device_ == 0) return;
    SDL_ClearQueuedAudio(device_); // silent at once
    audioThread().post([device = device_] { retire(device); });
    device_ = 0;
}

namespace {
// [ms]
std::atomic<int> answerWaitNow{MediaPlayer::answerWaitMs},
    answerBoundNow{MediaPlayer::answerBoundMs};
} // namespace

MediaPlayer::AnswerTimes MediaPlayer::answerTimes() {
    return {std::chrono::milliseconds(answerWaitNow.load()),
            std::chrono::milliseconds(answerBoundNow.load())};
}

void MediaPlayer::setAnswerTimes(AnswerTimes times) {
    answerWaitNow = static_cast<int>(times.wait.count());
    answerBoundNow = static_cast<int>(times.bound.count());
}

MediaPlayer::Wait MediaPlayer::awaitAnswer() {
    {
        std::unique_lock lock(link_->mutex);
        if (link_->answered.wait_for(lock, answerTimes().wait, [this] { return pending_->done; }))
            return Wait::answered;
    }
    if (std::chrono::steady_clock::now() >= pendingDue_) return Wait::overdue;
    if (!pendingWatched_) {
        // Tells the caller when the answer is overdue; ends at the answer or then.
        std::thread([link = link_, answer = pending_, due = pendingDue_] {
            std::unique_lock lock(link->mutex);
            if (!link->answered.wait_until(lock, due, [&] { return answer->done; }) &&
                link->onAnswer)
                link->onAnswer();
        }).detach();
        pendingWatched_ = true;
    }
    return Wait::waiting;
}

namespace {
void nameTheProgram() {
    static const bool named = [] {
        // Without this hint SDL takes over SIGINT and SIGTERM from the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_APP_NAME, programName);
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, programName);
        return true;
    }();
    (void)named;
}
} // namespace

void MediaPlayer::open() {
    close();
    const std::string path = locate(fileName_, fallbackFolder_);
    checkIsFile(path);
    const std::vector<char> bytes = readWave(path);
    nameTheProgram(); // here, as the audio thread reads the hints

    SDL_AudioSpec wave{};
    Uint8* loaded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &wave, &loaded,
                        &length))
        //: %1: the file's name; %2: SDL's reason, in its own words
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                           "The file \"%1\" is not a wave sound that can be "
                                           "played: %2"),
                         {fileName_, SDL_GetError()});
    std::unique_ptr<std::uint8_t, FreeWav> samples(loaded);
    // SDL takes a data chunk with nothing in it; its first bounce would then find no sound.
    const std::uint32_t frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    if (loaded == nullptr || length < frameBytes || frameBytes == 0)
        //: %1: the file's name; "data" is the chunk's name in the file, not to be translated
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                           "The file \"%1\" is not a wave sound that can be "
                                           "played: it holds no sound (its \"data\" chunk has "
                                           "not one whole sample)"),
                         {fileName_});
    if (wave.freq < minRate || wave.freq > maxRate) {
        //: %1: the file's name; %2: its rate; %3 to %4: the rates played [Hz]
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound",
                                           "The file \"%1\" is not a wave sound that can be "
                                           "played: its sample rate of %2 Hz is outside %3 to "
                                           "%4 Hz"),
                         {fileName_, std::to_string(wave.freq), std::to_string(minRate),
                          std::to_string(maxRate)});
    }

    // Another format needs another device (a user may replace the file between runs); a
    // device whose output went away is of no more use.
    takeAnswer();
    const bool otherFormat =
        wave.freq != rate_ || wave.format != format_ || wave.channels != channels_;
    if (otherFormat) abandonOpen();
    if (otherFormat || (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED))
        retireDevice();
    rate_ = wave.freq;
    format_ = wave.format;
    channels_ = wave.channels;
    if (device_ == 0) {
        if (!pending_) startOpen();
        const Wait wait = awaitAnswer();
        if (wait == Wait::overdue) {
            // Counts as failed, but the sound is kept for when the output answers.
            samples_ = std::move(samples);
            length_ = length;
            said_ = noAnswer(fileName_);
            throw MediaError(*said_);
        }
        // Waiting: the sound is kept, and plays once the output answers.
        if (wait == Wait::answered) {
            const std::shared_ptr<Answer> answer = takeAnswer();
            if (device_ == 0)
                throw openFailure(answer->started, answer->anyOutput, fileName_, answer->reason);
        }
    }
    samples_ = std::move(samples);
    length_ = length;
}

void MediaPlayer::play() {
    if (samples_ == nullptr)
        //: A bounce with no sound open (the sound file failed at Go)
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound", "No MCI device open"));
    takeAnswer();
    // A sound server that ended takes its streams with it; SDL then reports the device stopped.
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) retireDevice();
    if (device_ == 0) {
        if (pending_) return; // silent until the open under way answers
        startOpen();
        const Wait wait = awaitAnswer();
        if (wait == Wait::waiting) return; // silent until it answers, said if it does not
        const std::shared_ptr<Answer> answer = takeAnswer();
        if (device_ == 0) {
            if (said_) return; // said once; the bounces are silent until it is back
            if (wait == Wait::answered)
                //: %1: SDL's reason, in its own words
                said_ = Message{"vimbrel::Sound",
                                QT_TRANSLATE_NOOP("vimbrel::Sound",
                                                  "The sound output went away, so the bounce "
                                                  "sound is silent until it comes back (%1)"),
                                {answer->reason}};
            else
                said_ = noAnswer(fileName_);
            throw MediaError(*said_);
        }
    }
    if (SDL_GetQueuedAudioSize(device_) > 0) return; // still playing
    if (SDL_QueueAudio(device_, samples_.get(), length_) != 0)
        //: %1: SDL's reason, in its own words
        throw MediaError(QT_TRANSLATE_NOOP("vimbrel::Sound", "The sound could not be played: %1"),
                         {SDL_GetError()});
    SDL_PauseAudioDevice(device_, 0);
}

void MediaPlayer::close() {
    if (samples_ == nullptr) return;
    if (device_ != 0) SDL_ClearQueuedAudio(device_); // the sound ends; the device stays
    samples_.reset();
    length_ = 0;
}

std::optional<Message> MediaPlayer::takeMended() {
    takeAnswer();
    return std::exchange(mended_, std::nullopt);
}

std::optional<Message> MediaPlayer::takeUnanswered() {
    takeAnswer();
    if (!pending_ || said_ || std::chrono::steady_clock::now() < pendingDue_) return std::nullopt;
    said_ = noAnswer(fileName_);
    return said_;
}

void MediaPlayer::setOnAnswer(std::function<void()> onAnswer) {
    const std::lock_guard lock(link_->mutex);
    link_->onAnswer = std::move(onAnswer);
}

} // namespace vimbrel
