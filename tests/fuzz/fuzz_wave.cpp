// Fuzzes the wave player's open with any bytes written as bounce.wav: it opens or raises its
// error, never crashes or hangs, and leaves no device open after a failure.
#include "sound/MediaPlayer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vimbrel-fuzz-" + std::to_string(getpid()) + "-bounce.wav";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    static vimbrel::MediaPlayer player; // SDL starts once, as in the program
    player.setFileName(path);
    try {
        player.open();
        player.play();
        player.close();
    } catch (const vimbrel::MediaError&) {
        if (player.isOpen()) std::abort();
    }
    return 0;
}
