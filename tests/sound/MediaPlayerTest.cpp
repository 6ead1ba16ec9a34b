#include "sound/MediaPlayer.h"
#include "support/AnswerTimes.h"
#include "support/Guards.h"
#include "support/Waves.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using vimbrel::MediaError;
using vimbrel::MediaPlayer;
using vimbrel::test::programAnswerTimes;
using vimbrel::test::roomyAnswerTimes;
using vimbrel::test::ScopedAnswerTimes;
using vimbrel::test::ScopedEnv;
using vimbrel::test::ScopedWorkingFolder;
namespace fs = std::filesystem;
using vimbrel::test::Bytes;
using vimbrel::test::chunk;
using vimbrel::test::count;
using vimbrel::test::endOfFirst;
using vimbrel::test::put;
using vimbrel::test::tone;
using vimbrel::test::waveFile;
using vimbrel::test::waveOfChunks;

namespace {

void writeFile(const fs::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

/// Polls until `done` holds, for at most `bound`; the disk driver writes in real time.
template <class Done>
bool waitFor(Done done, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// Plays, as bounces do, until a play says something; what it said, or nothing within the
/// bound.
std::string playUntilSaid(MediaPlayer& p) {
    std::string said;
    waitFor([&] {
        try {
            p.play();
        } catch (const MediaError& e) {
            said = e.what();
        }
        return !said.empty();
    });
    return said;
}

/// Audio goes to a file through SDL's disk driver, so a test can see what was played.
class Player : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vimbrel-sound-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        output = dir / "played.raw";
        driver.emplace("SDL_AUDIODRIVER", "disk");
        driverFile.emplace("SDL_DISKAUDIOFILE", output.string());
        bound.emplace(roomyAnswerTimes); // the tests of an output that hangs set the program's
    }
    void TearDown() override {
        bound.reset();
        driverFile.reset();
        driver.reset();
        fs::remove_all(dir);
    }

    /// Waits until the disk driver has written `data` `times` times.
    bool heard(const Bytes& data, int times = 1) {
        return waitFor([&] { return count(readFile(output), data) >= times; });
    }

    std::string wave(const Bytes& bytes, const std::string& name = "bounce.wav") {
        writeFile(dir / name, bytes);
        return (dir / name).string();
    }

    /// Opens a file that must fail, and checks the player is left with no device.
    std::string openError(const std::string& file) {
        MediaPlayer p;
        p.setFileName(file);
        std::string message;
        try {
            p.open();
            ADD_FAILURE() << file << " opened";
        } catch (const MediaError& e) {
            message = e.what();
        }
        EXPECT_FALSE(p.isOpen());
        try {
            p.play();
            ADD_FAILURE() << "play without a device";
        } catch (const MediaError& e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
        }
        return message;
    }

    fs::path dir, output;
    std::optional<ScopedEnv> driver, driverFile;
    std::optional<ScopedAnswerTimes> bound;
};

} // namespace

TEST_F(Player, PlaysTheWavesSamples) {
    const Bytes data = tone(22050, 1, 16, 0.1);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, data)));
    p.open();
    ASSERT_TRUE(p.isOpen());
    p.play();
    ASSERT_TRUE(heard(data)) << "the whole sound, byte for byte";
    p.close();
    EXPECT_EQ(count(readFile(output), data), 1);
}

// A second of sound goes out in real time: when play returns, it cannot all be out yet.
TEST_F(Player, PlayReturnsWhileTheSoundPlays) {
    const Bytes data = tone(22050, 1, 16, 1.0);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, data)));
    p.open();
    p.play();
    EXPECT_EQ(count(readFile(output), data), 0) << "play waited for the end of the sound";
    EXPECT_TRUE(heard(data));
}

struct FormatCase {
    int rate, channels, bits;
};
class Formats : public Player, public testing::WithParamInterface<FormatCase> {};
TEST_P(Formats, PlayAtTheirOwnPitchAndSpeed) {
    const auto [rate, channels, bits] = GetParam();
    const Bytes data = tone(rate, channels, bits, 0.08);
    MediaPlayer p;
    p.setFileName(wave(waveFile(rate, channels, bits, data)));
    p.open();
    p.play();
    // Unconverted bytes in the output mean the device runs at the wave's own format and rate.
    EXPECT_TRUE(heard(data));
    p.close();
}
INSTANTIATE_TEST_SUITE_P(Waves, Formats,
                         testing::Values(FormatCase{22050, 1, 16}, FormatCase{44100, 2, 16},
                                         FormatCase{11025, 1, 8}, FormatCase{48000, 2, 8}));

TEST_F(Player, PlayDuringAPlayDoesNotRestartIt) {
    const Bytes data = tone(22050, 1, 16, 0.2);
    const Bytes start(data.begin(), data.begin() + 200);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, data)));
    p.open();
    p.play();
    ASSERT_TRUE(waitFor([&] { return count(readFile(output), start) == 1; })) << "under way";
    p.play();
    // Wait until a second copy, had the play restarted or queued it, would be out whole.
    std::size_t firstEnd = std::string::npos;
    ASSERT_TRUE(waitFor([&] {
        const Bytes out = readFile(output);
        firstEnd = endOfFirst(out, data);
        return firstEnd != std::string::npos && out.size() >= firstEnd + 2 * data.size();
    }));
    p.close();
    const Bytes out = readFile(output);
    EXPECT_EQ(count(out, start), 1);
    EXPECT_EQ(count(out, data), 1);
}

TEST_F(Player, PlayAfterTheEndStartsAgain) {
    const Bytes data = tone(22050, 1, 16, 0.05);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, data)));
    p.open();
    p.play();
    ASSERT_TRUE(heard(data));
    p.play();
    EXPECT_TRUE(heard(data, 2));
    p.close();
}

TEST_F(Player, OpenTwiceClosesTheFirstDevice) {
    const std::string good = wave(waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05)));
    MediaPlayer p;
    p.setFileName(good);
    p.open();
    p.open();
    EXPECT_TRUE(p.isOpen());
    p.play();
    // A failed open after a good one leaves nothing open: the first device was closed.
    p.setFileName((dir / "missing.wav").string());
    EXPECT_THROW(p.open(), MediaError);
    EXPECT_FALSE(p.isOpen());
}

// Closing a device waits for SDL's audio thread (up to 2 s with PulseAudio), so one device
// serves every open of the same format. The disk driver starts its file afresh for each
// device, so both plays in the file mean that one device played them.
TEST_F(Player, OpensOfOneFormatShareOneDevice) {
    const Bytes data = tone(22050, 1, 16, 0.05);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, data)));
    p.open();
    p.play();
    ASSERT_TRUE(heard(data));
    p.close();
    p.open();
    p.play();
    EXPECT_TRUE(heard(data, 2));
}

// A file replaced by one of another format between runs plays at its own rate and format.
TEST_F(Player, AnotherFormatGetsADeviceOfItsOwn) {
    const Bytes first = tone(22050, 1, 16, 0.05), second = tone(11025, 2, 8, 0.05);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, first)));
    p.open();
    p.play();
    ASSERT_TRUE(heard(first));
    p.setFileName(wave(waveFile(11025, 2, 8, second), "other.wav"));
    p.open();
    p.play();
    EXPECT_TRUE(heard(second));
    // The disk driver starts its file afresh for a new device: the first sound went with
    // the device that played it at 16 bits and 22050 Hz.
    EXPECT_EQ(count(readFile(output), first), 0)
        << "the second sound played on the first one's device";
}

// The sound under way ends when the player is closed or opened again, as when its device
// was closed.
TEST_F(Player, CloseAndOpenEndTheSoundUnderWay) {
    const Bytes data = tone(22050, 1, 16, 0.5);
    const Bytes start(data.begin(), data.begin() + 400);
    const std::string file = wave(waveFile(22050, 1, 16, data));
    for (const bool reopen : {false, true}) {
        SCOPED_TRACE(reopen ? "open" : "close");
        MediaPlayer p; // a device of its own, so a fresh output file
        p.setFileName(file);
        p.open();
        p.play();
        std::size_t startAt = std::string::npos;
        ASSERT_TRUE(waitFor([&] {
            startAt = endOfFirst(readFile(output), start);
            return startAt != std::string::npos;
        })) << "under way";
        if (reopen)
            p.open();
        else
            p.close();
        // Wait until the whole sound, had it gone on, would be out, and a write buffer more.
        ASSERT_TRUE(
            waitFor([&] { return readFile(output).size() >= startAt + data.size() + 8192; }));
        const Bytes out = readFile(output);
        EXPECT_EQ(count(out, start), 1) << "it started";
        EXPECT_EQ(count(out, data), 0) << "and ended early";
    }
}

// A sound output that goes away (a sound server that ended) and comes back, without a
// server: the disk driver disconnects its device when a write fails (/dev/full), and a new
// device opens once its file can be made again. The loss is said once, the plays in between
// are silent, and the bounces sound again on a new device.
TEST_F(Player, SoundComesBackAfterTheOutputWentAway) {
    const Bytes data = tone(22050, 1, 16, 0.2);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, data)));
    std::optional<ScopedEnv> to;
    to.emplace("SDL_DISKAUDIOFILE", "/dev/full");
    p.open();
    p.play();
    // Gone: the next device's file cannot be made either, so a play finds no output.
    to.emplace("SDL_DISKAUDIOFILE", (dir / "no-such-folder" / "played.raw").string());
    const std::string said = playUntilSaid(p);
    ASSERT_FALSE(said.empty()) << "the lost output was never noticed";
    EXPECT_EQ(said.rfind("The sound output went away, so the bounce sound is silent until it "
                         "comes back (",
                         0),
              0u)
        << said;
    EXPECT_NO_THROW(p.play()) << "said once";
    // Back.
    to.emplace("SDL_DISKAUDIOFILE", output.string());
    EXPECT_NO_THROW(p.play());
    EXPECT_TRUE(heard(data)) << "the bounce sounds again";
}

#ifndef _WIN32
namespace {

/// Reads what reaches a named pipe, while it lives, without blocking: the disk driver's device
/// on that pipe then has an output that answers; before, its open waits, as on a sound server
/// that hangs; after, its writes fail, as on a sound server that went away.
class PipeReader {
public:
    explicit PipeReader(const fs::path& pipe)
        // Also open for writing, so that a pipe with no writer is no end of file: poll waits
        // for data then rather than answering at once.
        : fd_(::open(pipe.c_str(), O_RDWR | O_NONBLOCK)), thread_([this] { read(); }) {}
    ~PipeReader() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    bool heard(const Bytes& data) {
        const std::lock_guard lock(mutex_);
        return count(got_, data) >= 1;
    }

private:
    void read() {
        while (!stop_) {
            char buffer[4096];
            // Waits for data, at most 50 ms at a time so that the end is seen.
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0) continue;
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                const std::lock_guard lock(mutex_);
                got_.insert(got_.end(), buffer, buffer + n);
            }
        }
    }

    int fd_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    Bytes got_;
    std::thread thread_;
};

/// A write into a pipe nobody reads fails instead of ending the process.
class IgnoredBrokenPipes {
public:
    IgnoredBrokenPipes() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
    ~IgnoredBrokenPipes() { std::signal(SIGPIPE, previous_); }
    IgnoredBrokenPipes(const IgnoredBrokenPipes&) = delete;
    IgnoredBrokenPipes& operator=(const IgnoredBrokenPipes&) = delete;

private:
    void (*previous_)(int);
};

std::string noAnswer(const std::string& file) {
    return "No audio device could be opened for the sound \"" + file +
           "\": the sound output gave no answer within 2000 ms, so the bounces are silent until "
           "it answers";
}

/// The disk driver's device on a named pipe: its open waits, as on a sound server that hangs,
/// until the test reads the pipe (the output answers).
class SilentOutput : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        pipe = dir / "pipe.raw";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        to.emplace("SDL_DISKAUDIOFILE", pipe.string());
    }
    void TearDown() override {
        if (!reader) answer();      // an open a failed test left waiting ends
        { const MediaPlayer next; } // closes the test's devices while the pipe is still read
        reader.reset();
        to.reset();
        Player::TearDown();
    }
    /// A player of `data` whose told answers are counted.
    std::unique_ptr<MediaPlayer> player(const Bytes& data) {
        auto p = std::make_unique<MediaPlayer>();
        p->setOnAnswer([this] { ++told; });
        p->setFileName(file = wave(waveFile(22050, 1, 16, data)));
        return p;
    }
    void answer() { reader.emplace(pipe); }

    const IgnoredBrokenPipes pipes;
    fs::path pipe;
    std::optional<ScopedEnv> to;
    std::optional<PipeReader> reader;
    std::atomic<int> told{0};
    std::string file;
};

} // namespace

// An output that does not answer the open (a sound server that hangs): the open returns at
// once, the plays are silent, and once the bound has passed the failed open is said, at once
// to a later open too; once the output answers, even between two plays, what was said is
// mended and the sound plays.
TEST_F(SilentOutput, AnOutputThatDoesNotAnswerCountsAsFailedUntilItDoes) {
    const ScopedAnswerTimes programTimes(programAnswerTimes);
    const Bytes data = tone(22050, 1, 16, 0.1);
    const std::unique_ptr<MediaPlayer> p = player(data);
    EXPECT_NO_THROW(p->open()) << "not said before the bound";
    EXPECT_TRUE(p->isOpen()) << "the sound is kept for when the output answers";
    EXPECT_FALSE(p->takeUnanswered()) << "said before the bound";
    EXPECT_NO_THROW(p->play()) << "silent";

    ASSERT_TRUE(waitFor([&] { return told > 0; })) << "the bound's passing is told";
    const std::optional<vimbrel::Message> unanswered = p->takeUnanswered();
    ASSERT_TRUE(unanswered);
    const std::string said = english(*unanswered);
    EXPECT_EQ(said, noAnswer(file));
    EXPECT_FALSE(p->takeUnanswered()) << "once";
    EXPECT_NO_THROW(p->play()) << "not said again at a bounce";
    try {
        p->open();
        ADD_FAILURE() << "a Go after the bound found the output answering";
    } catch (const MediaError& e) {
        EXPECT_EQ(e.what(), said) << "a later open says it at once";
    }
    EXPECT_FALSE(p->takeMended());

    answer();
    ASSERT_TRUE(waitFor([&] { return told > 1; })) << "the late answer is told";
    const std::optional<vimbrel::Message> mended = p->takeMended();
    ASSERT_TRUE(mended) << "mended without a play";
    EXPECT_EQ(english(*mended), said);
    EXPECT_FALSE(p->takeMended()) << "once";
    EXPECT_TRUE(waitFor([&] {
        p->play();
        return reader->heard(data);
    })) << "the sound plays once the output answers";
}

// An output slower than the wait but within the bound (a sound server on a busy machine) is a
// healthy one: nothing is said, and the sound plays from its answer on.
TEST_F(SilentOutput, AnOutputThatAnswersWithinTheBoundIsHealthy) {
    const ScopedAnswerTimes slowTimes({programAnswerTimes.wait, std::chrono::seconds(30)});
    const Bytes data = tone(22050, 1, 16, 0.1);
    const std::unique_ptr<MediaPlayer> p = player(data);
    EXPECT_NO_THROW(p->open());
    EXPECT_NO_THROW(p->play()) << "silent until it answers";
    answer();
    ASSERT_TRUE(waitFor([&] { return told > 0; })) << "the answer is told";
    EXPECT_FALSE(p->takeUnanswered());
    EXPECT_FALSE(p->takeMended()) << "nothing was said";
    EXPECT_TRUE(waitFor([&] {
        p->play();
        return reader->heard(data);
    }));
}

// Every loss of the output is said, the second after the sound came back too, and each is
// mended once the sound is back.
TEST_F(Player, EveryLossOfTheOutputIsSaidEvenAfterItCameBack) {
    const ScopedAnswerTimes programBound(programAnswerTimes);
    const IgnoredBrokenPipes pipes;
    const Bytes data = tone(22050, 1, 16, 0.1);
    const fs::path pipe = dir / "pipe.raw";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::optional<ScopedEnv> to;
    std::optional<PipeReader> reader;
    {
        MediaPlayer p;
        p.setFileName(wave(waveFile(22050, 1, 16, data)));
        to.emplace("SDL_DISKAUDIOFILE", "/dev/full"); // its first write fails
        p.open();
        p.play();
        for (int loss = 1; loss <= 2; ++loss) {
            SCOPED_TRACE(loss);
            to.emplace("SDL_DISKAUDIOFILE", (dir / "no-such-folder" / "played.raw").string());
            reader.reset(); // the pipe's next write fails
            const std::string said = playUntilSaid(p);
            ASSERT_FALSE(said.empty()) << "the lost output was never noticed";
            EXPECT_EQ(said.rfind("The sound output went away", 0), 0u) << said;
            EXPECT_NO_THROW(p.play()) << "said once";
            EXPECT_FALSE(p.takeMended()) << "not back yet";

            reader.emplace(pipe);
            to.emplace("SDL_DISKAUDIOFILE", pipe.string());
            EXPECT_TRUE(waitFor([&] {
                p.play();
                return reader->heard(data);
            })) << "the bounce sounds again";
            const std::optional<vimbrel::Message> mended = p.takeMended();
            ASSERT_TRUE(mended);
            EXPECT_EQ(english(*mended), said);
        }
    }
    const MediaPlayer next; // closes the first one's devices while the pipe is still read
}

// The process ends at once while the output has not answered an open, its thread still
// waiting on it: a child process of the test's own opens on a pipe nobody reads, and exits.
TEST_F(Player, TheProcessEndsWhileAnOpenWaitsOnTheOutput) {
    const ScopedAnswerTimes programBound(programAnswerTimes);
    if (const char* stuck = std::getenv("VIMBREL_STUCK_OUTPUT")) {
        const ScopedEnv to("SDL_DISKAUDIOFILE", stuck);
        MediaPlayer p;
        p.setFileName(wave(waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05))));
        try {
            p.open();
        } catch (const MediaError&) {
        }
        return; // and the process ends
    }
    const fs::path pipe = dir / "pipe.raw";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const ScopedEnv child("VIMBREL_STUCK_OUTPUT", pipe.string());
    const std::string filter = "--gtest_filter=Player.TheProcessEndsWhileAnOpenWaitsOnTheOutput";
    char* argv[] = {const_cast<char*>("sound_tests"), const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, environ), 0);
    int status = 0;
    const bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended) << "the process waited on the open";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif

TEST_F(Player, CloseWithoutADeviceDoesNothing) {
    MediaPlayer p;
    p.close();
    p.close();
    EXPECT_FALSE(p.isOpen());
}

TEST_F(Player, BadFilesGiveAClearOpenError) {
    const Bytes good = waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05));
    std::mt19937 rng(7);
    Bytes random(4096);
    for (char& c : random)
        c = static_cast<char>(rng());
    Bytes riffRandom = random;
    std::copy_n("RIFF\x10\x00\x00\x00WAVE", 12, riffRandom.begin());

    EXPECT_NE(openError((dir / "bounce.wav").string()).find("missing"), std::string::npos);
    EXPECT_NE(openError(wave({})).find("is empty"), std::string::npos);
    EXPECT_NE(openError(wave(Bytes(good.begin(), good.begin() + 30))).find("not a wave sound"),
              std::string::npos);
    const Bytes text{'h', 'e', 'l', 'l', 'o', '\n'};
    EXPECT_NE(openError(wave(text)).find("not a wave sound"), std::string::npos);
    EXPECT_NE(openError(wave(random)).find("not a wave sound"), std::string::npos);
    EXPECT_NE(openError(wave(riffRandom)).find("not a wave sound"), std::string::npos);
#ifdef _WIN32
    // Windows keeps no pipes among the files; a device's name gives an error, never a wait.
    EXPECT_FALSE(openError("NUL").empty());
#else
    ASSERT_EQ(mkfifo((dir / "pipe.wav").c_str(), 0600), 0);
    EXPECT_NE(openError((dir / "pipe.wav").string()).find("not a file"), std::string::npos)
        << "a pipe would block the open";
#endif
    fs::create_directory(dir / "folder.wav");
    EXPECT_NE(openError((dir / "folder.wav").string()).find("folder"), std::string::npos);
}

// What a user finds in the folder, in plain words that name the file.
TEST_F(Player, EmptyFilesAndLinksToNowhereSaySo) {
    const std::string empty = wave({});
    EXPECT_EQ(openError(empty), "The sound file \"" + empty + "\" is empty");

    const std::string dangling = (dir / "bounce.wav").string();
    fs::remove(dangling);
    fs::create_symlink(dir / "gone.wav", dangling);
    EXPECT_EQ(openError(dangling), "The sound file \"" + dangling +
                                       "\" is a symbolic link that leads nowhere (it points to \"" +
                                       (dir / "gone.wav").string() + "\")");

    const std::string looping = (dir / "loop.wav").string();
    fs::create_symlink("loop.wav", looping); // leads to itself
    EXPECT_EQ(openError(looping),
              "The sound file \"" + looping +
                  "\" is a symbolic link that leads nowhere (it points to \"loop.wav\")");
}

// Found by fuzzing: SDL allocates what a chunk claims (up to 4 GiB) before reading it, and a
// device at a few hertz makes closing it wait for seconds.
TEST_F(Player, HostileHeadersGiveTheOpenErrorAtOnce) {
    const Bytes good = waveFile(22050, 1, 16, tone(22050, 1, 16, 0.1));
    const std::string truncated =
        openError(wave(Bytes(good.begin(), good.begin() + good.size() / 2)));
    EXPECT_NE(truncated.find("truncated or corrupt"), std::string::npos) << truncated;
    Bytes huge = good;
    huge[40] = huge[41] = huge[42] = huge[43] = char(0xff); // the data chunk claims 4 GiB
    EXPECT_NE(openError(wave(huge)).find("truncated or corrupt"), std::string::npos);
    const std::string slow = openError(wave(waveFile(86, 1, 16, tone(86, 1, 16, 1))));
    EXPECT_NE(slow.find("sample rate of 86 Hz"), std::string::npos) << slow;
}

// A data chunk with less than one whole sample frame is no sound: said at the open, with the
// file's name, not as "No MCI device open" at the first bounce. Exactly one frame is a sound.
struct DataRow {
    const char* what;
    int channels, bits;
    std::size_t dataBytes;
    bool opens;
};
const DataRow dataRows[] = {
    {"16-bit mono, empty", 1, 16, 0, false},
    {"16-bit mono, 1 byte", 1, 16, 1, false},
    {"16-bit mono, exactly one sample", 1, 16, 2, true},
    {"8-bit mono, exactly one sample", 1, 8, 1, true},
    {"16-bit stereo, half a frame", 2, 16, 2, false},
    {"16-bit stereo, exactly one frame", 2, 16, 4, true},
};

TEST_F(Player, DataWithoutOneWholeSampleIsRefusedAtTheOpen) {
    for (const DataRow& row : dataRows) {
        if (row.opens) continue;
        SCOPED_TRACE(row.what);
        const std::string file =
            wave(waveFile(22050, row.channels, row.bits, Bytes(row.dataBytes, char(0x40))));
        EXPECT_EQ(openError(file), "The file \"" + file +
                                       "\" is not a wave sound that can be played: it holds "
                                       "no sound (its \"data\" chunk has not one whole sample)");
    }
}

// Apart, as it opens a device: Windows cannot remove a disk driver's file while it is open.
TEST_F(Player, DataOfOneWholeSampleOpens) {
    for (const DataRow& row : dataRows) {
        if (!row.opens) continue;
        SCOPED_TRACE(row.what);
        MediaPlayer p;
        p.setFileName(
            wave(waveFile(22050, row.channels, row.bits, Bytes(row.dataBytes, char(0x40)))));
        EXPECT_NO_THROW(p.open());
        EXPECT_TRUE(p.isOpen());
    }
}

TEST_F(Player, OversizedFileIsRefused) {
    const std::string path = wave(Bytes(17u << 20, 'x'));
    EXPECT_NE(openError(path).find("too large"), std::string::npos);
}

TEST_F(Player, NoUsableAudioDriverIsAClearOpenError) {
    const ScopedEnv noDriver("SDL_AUDIODRIVER", "no-such-driver");
    const std::string message = openError(wave(waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05))));
    EXPECT_NE(message.find("No audio device could be opened"), std::string::npos) << message;
    EXPECT_GT(message.size(), std::string("No audio device could be opened for the sound: ").size())
        << "with SDL's own reason";
}

TEST_F(Player, OurBounceSoundIsAShortSoftThock) {
    const char* path = std::getenv("BOUNCE_WAV");
    ASSERT_NE(path, nullptr);
    const Bytes file = readFile(path);
    ASSERT_GT(file.size(), 44u);
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint8_t>(file[at]) | static_cast<std::uint8_t>(file[at + 1]) << 8;
    };
    EXPECT_EQ(u16(20), 1) << "PCM";
    EXPECT_EQ(u16(34), 16) << "16-bit";
    const int rate = u16(24) | u16(26) << 16, channels = u16(22);
    const double seconds = double(file.size() - 44) / (rate * channels * 2);
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 0.2);

    MediaPlayer p;
    p.setFileName(path);
    p.open();
    p.play();
    const Bytes data(file.begin() + 44, file.end());
    EXPECT_TRUE(heard(data));
    p.close();
}

// An installed program opens "bounce.wav" from the current folder first, then from its data
// folder; the build tree has no data folder and reports the current folder alone.
class InstalledSound : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        fs::create_directories(dir / "here");
        fs::create_directories(dir / "share");
        here.emplace(dir / "here");
    }
    void TearDown() override {
        here.reset();
        Player::TearDown();
    }

    /// Opens "bounce.wav" with the given fallback folder and plays it until `expected` is out.
    void openAndPlay(const fs::path& fallback, const Bytes& expected) {
        MediaPlayer p;
        p.setFileName("bounce.wav");
        p.setFallbackFolder(fallback.string());
        p.open();
        p.play();
        EXPECT_TRUE(heard(expected));
    }

    /// The open error of "bounce.wav" with the given fallback folder.
    std::string openErrorWith(const fs::path& fallback) {
        MediaPlayer p;
        p.setFileName("bounce.wav");
        p.setFallbackFolder(fallback.string());
        try {
            p.open();
        } catch (const MediaError& e) {
            return e.what();
        }
        ADD_FAILURE() << "opened";
        return {};
    }

    std::optional<ScopedWorkingFolder> here;
    const Bytes ours = tone(22050, 1, 16, 0.05), users = tone(11025, 1, 16, 0.05);
};

TEST_F(InstalledSound, CurrentFolderFirst) {
    writeFile(dir / "here" / "bounce.wav", waveFile(11025, 1, 16, users));
    writeFile(dir / "share" / "bounce.wav", waveFile(22050, 1, 16, ours));
    openAndPlay(dir / "share", users);
    EXPECT_EQ(count(readFile(output), ours), 0);
}

TEST_F(InstalledSound, DataFolderWhenTheCurrentFolderHasNone) {
    writeFile(dir / "share" / "bounce.wav", waveFile(22050, 1, 16, ours));
    openAndPlay(dir / "share", ours);
}

// A folder of that name in the current folder is the user's: its error stands.
TEST_F(InstalledSound, AnythingOfThatNameHereWins) {
    fs::create_directory(dir / "here" / "bounce.wav");
    writeFile(dir / "share" / "bounce.wav", waveFile(22050, 1, 16, ours));
    const std::string message = openErrorWith(dir / "share");
    EXPECT_NE(message.find("it is a folder"), std::string::npos) << message;
}

// A link here that leads nowhere is the user's too, and the installed copy's link is said
// to lead nowhere rather than to be missing.
TEST_F(InstalledSound, ALinkToNowhereIsSaidToBeOne) {
    fs::create_symlink(dir / "here" / "gone.wav", dir / "here" / "bounce.wav");
    writeFile(dir / "share" / "bounce.wav", waveFile(22050, 1, 16, ours));
    EXPECT_NE(
        openErrorWith(dir / "share").find("\"bounce.wav\" is a symbolic link that leads nowhere"),
        std::string::npos);
    fs::remove(dir / "here" / "bounce.wav");
    fs::remove(dir / "share" / "bounce.wav");
    fs::create_symlink(dir / "share" / "gone.wav", dir / "share" / "bounce.wav");
    EXPECT_EQ(openErrorWith(dir / "share"),
              "The sound file \"" + (dir / "share" / "bounce.wav").string() +
                  "\" is a symbolic link that leads nowhere (it points to \"" +
                  (dir / "share" / "gone.wav").string() + "\")");
}

TEST_F(InstalledSound, MissingEverywhereNamesEveryFolderLookedIn) {
    EXPECT_EQ(openErrorWith(dir / "share"),
              "The sound file \"bounce.wav\" is missing from the folder " +
                  (dir / "here").string() + " and from " + (dir / "share").string());
}

// No data folder, or one that is the current folder however it is spelt (as for a program
// started in its own folder): the current folder is named once.
TEST_F(InstalledSound, OneFolderLookedInIsNamedOnce) {
    for (const fs::path& fallback :
         {dir / "no-such-folder", dir / "here", fs::path("."), dir / "share" / ".." / "here"}) {
        SCOPED_TRACE(fallback.string());
        EXPECT_EQ(openErrorWith(fallback),
                  "The sound file \"bounce.wav\" is missing from the folder " +
                      (dir / "here").string());
    }
}

// No sound server and no sound card: ALSA with nothing configured has no device at all. On
// Windows, SDL's own choice of driver where there is no playback device (the test command
// runs this under Wine with its audio drivers off).
TEST_F(Player, NoSoundOutputAtAllSaysWhatIsNeeded) {
#ifdef _WIN32
    const ScopedEnv anyDriver("SDL_AUDIODRIVER", std::nullopt);
#else
    writeFile(dir / "empty.conf", {});
    const ScopedEnv alsa("SDL_AUDIODRIVER", "alsa");
    const ScopedEnv noConfig("ALSA_CONFIG_PATH", (dir / "empty.conf").string());
#endif
    const std::string message = openError(wave(waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05))));
    EXPECT_EQ(message.rfind("No sound output was found", 0), 0u) << message;
#ifdef _WIN32
    EXPECT_NE(message.find("a playback device (speakers or headphones) enabled in the Windows "
                           "sound settings. The reason given: "),
              std::string::npos)
        << message;
#else
    EXPECT_NE(message.find("sound server"), std::string::npos) << message;
    EXPECT_NE(message.find("sound card"), std::string::npos) << message;
    EXPECT_NE(message.find("The reason given: ALSA: "), std::string::npos) << "SDL's own reason";
#endif
}

// The rates a sound card plays, 4000 to 192000 Hz, both ends included.
struct RateCase {
    int rate;
    bool plays;
};
class SampleRate : public Player, public testing::WithParamInterface<RateCase> {};
TEST_P(SampleRate, IsPlayedOnlyWithinTheLimits) {
    const auto [rate, plays] = GetParam();
    const Bytes data = tone(rate, 1, 16, 0.05);
    const std::string file = wave(waveFile(rate, 1, 16, data));
    if (!plays) {
        EXPECT_EQ(openError(file), "The file \"" + file +
                                       "\" is not a wave sound that can be played: its sample "
                                       "rate of " +
                                       std::to_string(rate) + " Hz is outside 4000 to 192000 Hz");
        return;
    }
    MediaPlayer p;
    p.setFileName(file);
    p.open();
    p.play();
    EXPECT_TRUE(heard(data));
}
INSTANTIATE_TEST_SUITE_P(Limits, SampleRate,
                         testing::Values(RateCase{3999, false}, RateCase{4000, true},
                                         RateCase{192000, true}, RateCase{192001, false}));

// A chunk of odd length is followed by a pad byte; the chunk after it starts past the pad.
// The last chunk of a file often comes without its pad byte.
struct OddChunkCase {
    const char* name;
    Bytes data;                ///< the samples, 8-bit mono at 11025 Hz
    std::vector<Bytes> chunks; ///< after the format chunk
};
class OddChunk : public Player, public testing::WithParamInterface<OddChunkCase> {};
TEST_P(OddChunk, IsSkippedWithItsPadByte) {
    MediaPlayer p;
    p.setFileName(wave(waveOfChunks(11025, 1, 8, GetParam().chunks)));
    ASSERT_NO_THROW(p.open());
    p.play();
    EXPECT_TRUE(heard(GetParam().data));
}

OddChunkCase oddChunkCase(const char* name, bool oddData,
                          std::vector<Bytes> (*layout)(const Bytes& data)) {
    Bytes data = tone(11025, 1, 8, 0.05); // 551 samples
    if (!oddData) data.pop_back();
    return {name, data, layout(data)};
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, OddChunk,
    testing::Values(
        oddChunkCase(
            "OddChunkBeforeTheData", false,
            [](const Bytes& d) {
                return std::vector<Bytes>{chunk("junk", {'a', 'b', 'c'}), chunk("data", d)};
            }),
        oddChunkCase(
            "OddDataBeforeAnotherChunk", true,
            [](const Bytes& d) {
                return std::vector<Bytes>{chunk("data", d), chunk("LIST", {'I', 'N', 'F', 'O'})};
            }),
        oddChunkCase("OddDataLastWithItsPad", true,
                     [](const Bytes& d) { return std::vector<Bytes>{chunk("data", d)}; }),
        oddChunkCase("OddDataLastWithoutItsPad", true,
                     [](const Bytes& d) { return std::vector<Bytes>{chunk("data", d, false)}; })),
    [](const testing::TestParamInfo<OddChunkCase>& row) { return std::string(row.param.name); });

// A chunk that claims one byte more than the file holds is refused; one that fits exactly
// is the usual last chunk.
TEST_F(Player, ChunkOneByteLongerThanTheFileIsRefused) {
    Bytes file = waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05));
    file[40] = char(std::uint8_t(file[40]) + 1); // the data chunk's length, one more
    EXPECT_NE(openError(wave(file)).find("\"data\" chunk runs past the end of the file"),
              std::string::npos);
}

// SDL reads a file that begins at "WAVE", without its RIFF header, and allocates what its
// data chunk claims (here almost 4 GiB) before reading: such a file's chunks are checked too.
TEST_F(Player, ChunkBeyondTheFileIsRefusedWithoutTheRiffHeader) {
    Bytes file = waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05));
    file.erase(file.begin(), file.begin() + 8); // "RIFF" and its length
    ASSERT_EQ(std::string(file.data(), 4), "WAVE");
    for (int i = 32; i < 36; ++i)
        file[i] = char(0xff); // the data chunk's length
    EXPECT_NE(openError(wave(file)).find("\"data\" chunk runs past the end of the file"),
              std::string::npos);
}

// At most 16 MiB is read: a wave of exactly that size opens, one byte more is refused.
TEST_F(Player, FileSizeLimitIsSixteenMebibytes) {
    constexpr std::size_t limit = 16u << 20;
    const Bytes exact = waveFile(48000, 2, 16, Bytes(limit - 44, 0));
    ASSERT_EQ(exact.size(), limit);
    MediaPlayer p;
    p.setFileName(wave(exact));
    EXPECT_NO_THROW(p.open());
    EXPECT_TRUE(p.isOpen());
    p.close();
    const Bytes over = waveFile(48000, 2, 16, Bytes(limit - 43, 0));
    const std::string message = openError(wave(over, "over.wav"));
    EXPECT_NE(message.find("is too large for a bounce sound (16777217 bytes, at most 16 MiB)"),
              std::string::npos)
        << message;
}
