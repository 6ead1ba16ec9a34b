// Writes the bounce sound: a soft, low "thock" of 0.15 s, 16-bit PCM mono at 22050 Hz.
// A sine that drops from 170 Hz to 95 Hz under a fast decay gives the body; a burst of
// low-passed noise in the first few milliseconds gives the contact. Deterministic: the same
// bytes on every build.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int rate = 22050;           // [Hz]
constexpr double length = 0.15;       // [s]
constexpr double bodyDecay = 0.035;   // time constant of the body [s]
constexpr double clickDecay = 0.0025; // time constant of the contact noise [s]

void put16(std::FILE* f, std::uint16_t v) {
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}
void put32(std::FILE* f, std::uint32_t v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bounce OUTPUT.wav\n");
        return 2;
    }
    const int n = static_cast<int>(rate * length);
    std::vector<double> wave(n);
    const double pi = std::acos(-1.0);
    double phase = 0, noise = 0;
    std::uint32_t seed = 12345;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double freq = 95 + 75 * std::exp(-t / 0.03); // [Hz]
        phase += 2 * pi * freq / rate;
        seed = seed * 1664525u + 1013904223u;
        const double white = (seed >> 8) / double(1 << 24) * 2 - 1;
        noise += 0.25 * (white - noise); // one-pole low-pass
        const double fadeOut = std::fmin(1.0, (n - i) / (0.01 * rate));
        wave[i] =
            (std::sin(phase) * std::exp(-t / bodyDecay) + 0.6 * noise * std::exp(-t / clickDecay)) *
            fadeOut;
    }
    double peak = 0;
    for (double v : wave)
        peak = std::fmax(peak, std::fabs(v));

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const std::uint32_t dataBytes = n * 2;
    std::fputs("RIFF", f);
    put32(f, 36 + dataBytes);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);       // format chunk size
    put16(f, 1);        // PCM
    put16(f, 1);        // mono
    put32(f, rate);     // sample rate
    put32(f, rate * 2); // byte rate
    put16(f, 2);        // block align
    put16(f, 16);       // bits per sample
    std::fputs("data", f);
    put32(f, dataBytes);
    for (double v : wave)
        put16(f, static_cast<std::uint16_t>(
                     static_cast<std::int16_t>(std::lround(v / peak * 0.7 * 32767))));
    return std::fclose(f) == 0 ? 0 : 1;
}
