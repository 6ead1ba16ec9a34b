#include "sound/MediaPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using vimbrel::MediaError;
using vimbrel::MediaPlayer;
namespace fs = std::filesystem;
using Bytes = std::vector<char>;

namespace {

void put(Bytes& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

/// A PCM wave file's bytes around the given sample data.
Bytes waveFile(int rate, int channels, int bits, const Bytes& data) {
    Bytes b{'R', 'I', 'F', 'F'};
    put(b, 36 + data.size(), 4);
    for (char c : std::string("WAVEfmt "))
        b.push_back(c);
    put(b, 16, 4);
    put(b, 1, 2);
    put(b, channels, 2);
    put(b, rate, 4);
    put(b, rate * channels * bits / 8, 4);
    put(b, channels * bits / 8, 2);
    put(b, bits, 2);
    for (char c : std::string("data"))
        b.push_back(c);
    put(b, data.size(), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

/// Samples of a tone with a falling envelope: nothing in it repeats, so its bytes can be found.
Bytes tone(int rate, int channels, int bits, double seconds) {
    Bytes d;
    const int n = static_cast<int>(rate * seconds);
    for (int i = 0; i < n; ++i) {
        const double v = std::sin(i * 0.05 + i * i * 1e-5) * (1.0 - 0.5 * i / n);
        for (int c = 0; c < channels; ++c) {
            if (bits == 16)
                put(d, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 20000 + c * 7)), 2);
            else
                d.push_back(static_cast<char>(static_cast<std::uint8_t>(128 + v * 100 + c)));
        }
    }
    return d;
}

void writeFile(const fs::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

int count(const Bytes& haystack, const Bytes& needle) {
    int n = 0;
    for (auto it = haystack.begin();; ++it) {
        it = std::search(it, haystack.end(), needle.begin(), needle.end());
        if (it == haystack.end()) return n;
        ++n;
    }
}

void waitMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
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
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }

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
};

} // namespace

TEST_F(Player, PlaysTheWavesSamples) {
    const Bytes data = tone(22050, 1, 16, 0.1);
    MediaPlayer p;
    p.setFileName(wave(waveFile(22050, 1, 16, data)));
    p.open();
    ASSERT_TRUE(p.isOpen());
    const auto t0 = std::chrono::steady_clock::now();
    p.play();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50))
        << "play does not wait";
    waitMs(400);
    p.close();
    EXPECT_EQ(count(readFile(output), data), 1) << "the whole sound, byte for byte";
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
    waitMs(350);
    p.close();
    // Unconverted bytes in the output mean the device runs at the wave's own format and rate.
    EXPECT_EQ(count(readFile(output), data), 1);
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
    waitMs(50);
    p.play();
    waitMs(500);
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
    waitMs(300);
    p.play();
    waitMs(300);
    p.close();
    EXPECT_EQ(count(readFile(output), data), 2);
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
    EXPECT_NE(openError(wave({})).find("not a wave sound"), std::string::npos);
    EXPECT_NE(openError(wave(Bytes(good.begin(), good.begin() + 30))).find("not a wave sound"),
              std::string::npos);
    const Bytes text{'h', 'e', 'l', 'l', 'o', '\n'};
    EXPECT_NE(openError(wave(text)).find("not a wave sound"), std::string::npos);
    EXPECT_NE(openError(wave(random)).find("not a wave sound"), std::string::npos);
    EXPECT_NE(openError(wave(riffRandom)).find("not a wave sound"), std::string::npos);
    ASSERT_EQ(mkfifo((dir / "pipe.wav").c_str(), 0600), 0);
    EXPECT_NE(openError((dir / "pipe.wav").string()).find("not a file"), std::string::npos)
        << "a pipe would block the open";
    fs::create_directory(dir / "folder.wav");
    EXPECT_NE(openError((dir / "folder.wav").string()).find("folder"), std::string::npos);
}

// Found by fuzzing: SDL allocates what a chunk claims (up to 4 GiB) before reading it, and a
// device at a few hertz makes closing it wait for seconds.
TEST_F(Player, HostileHeadersGiveTheOpenErrorAtOnce) {
    const Bytes good = waveFile(22050, 1, 16, tone(22050, 1, 16, 0.1));
    const auto start = std::chrono::steady_clock::now();
    const std::string truncated =
        openError(wave(Bytes(good.begin(), good.begin() + good.size() / 2)));
    EXPECT_NE(truncated.find("truncated or corrupt"), std::string::npos) << truncated;
    Bytes huge = good;
    huge[40] = huge[41] = huge[42] = huge[43] = char(0xff); // the data chunk claims 4 GiB
    EXPECT_NE(openError(wave(huge)).find("truncated or corrupt"), std::string::npos);
    const std::string slow = openError(wave(waveFile(86, 1, 16, tone(86, 1, 16, 1))));
    EXPECT_NE(slow.find("sample rate of 86 Hz"), std::string::npos) << slow;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(Player, OversizedFileIsRefused) {
    const std::string path = wave(Bytes(17u << 20, 'x'));
    EXPECT_NE(openError(path).find("too large"), std::string::npos);
}

TEST_F(Player, NoUsableAudioDriverIsAClearOpenError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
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
    waitMs(450);
    p.close();
    const Bytes data(file.begin() + 44, file.end());
    EXPECT_EQ(count(readFile(output), data), 1);
}

// An installed program opens "bounce.wav" from the current folder first, then from its data
// folder; the build tree has no data folder and reports the current folder alone.
class InstalledSound : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        fs::create_directories(dir / "here");
        fs::create_directories(dir / "share");
        previous = fs::current_path();
        fs::current_path(dir / "here");
    }
    void TearDown() override {
        fs::current_path(previous);
        Player::TearDown();
    }

    /// Opens "bounce.wav" with the given fallback folder and plays it once to the end.
    void openAndPlay(const fs::path& fallback) {
        MediaPlayer p;
        p.setFileName("bounce.wav");
        p.setFallbackFolder(fallback.string());
        p.open();
        p.play();
        waitMs(200);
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

    fs::path previous;
    const Bytes ours = tone(22050, 1, 16, 0.05), users = tone(11025, 1, 16, 0.05);
};

TEST_F(InstalledSound, CurrentFolderFirst) {
    writeFile(dir / "here" / "bounce.wav", waveFile(11025, 1, 16, users));
    writeFile(dir / "share" / "bounce.wav", waveFile(22050, 1, 16, ours));
    openAndPlay(dir / "share");
    EXPECT_EQ(count(readFile(output), users), 1);
    EXPECT_EQ(count(readFile(output), ours), 0);
}

TEST_F(InstalledSound, DataFolderWhenTheCurrentFolderHasNone) {
    writeFile(dir / "share" / "bounce.wav", waveFile(22050, 1, 16, ours));
    openAndPlay(dir / "share");
    EXPECT_EQ(count(readFile(output), ours), 1);
}

// A folder of that name in the current folder is the user's: its error stands.
TEST_F(InstalledSound, AnythingOfThatNameHereWins) {
    fs::create_directory(dir / "here" / "bounce.wav");
    writeFile(dir / "share" / "bounce.wav", waveFile(22050, 1, 16, ours));
    const std::string message = openErrorWith(dir / "share");
    EXPECT_NE(message.find("it is a folder"), std::string::npos) << message;
}

TEST_F(InstalledSound, MissingEverywhereNamesEveryFolderLookedIn) {
    EXPECT_EQ(openErrorWith(dir / "share"),
              "The sound file \"bounce.wav\" is missing from the folder " + (dir / "here").string() +
                  " and from " + (dir / "share").string());
}

TEST_F(InstalledSound, NoDataFolderReportsTheCurrentFolderAsBefore) {
    EXPECT_EQ(openErrorWith(dir / "no-such-folder"),
              "The sound file \"bounce.wav\" is missing from the folder " + (dir / "here").string());
}

// No sound server and no sound card: ALSA with nothing configured has no device at all.
TEST_F(Player, NoSoundOutputAtAllSaysWhatIsNeeded) {
    writeFile(dir / "empty.conf", {});
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", (dir / "empty.conf").c_str(), 1);
    const std::string message = openError(wave(waveFile(22050, 1, 16, tone(22050, 1, 16, 0.05))));
    unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(message.rfind("No sound output was found", 0), 0u) << message;
    EXPECT_NE(message.find("sound server"), std::string::npos) << message;
    EXPECT_NE(message.find("sound card"), std::string::npos) << message;
    EXPECT_NE(message.find("The reason given: ALSA: "), std::string::npos) << "SDL's own reason";
}
