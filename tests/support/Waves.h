#pragma once
// Wave files and their samples, for the tests that listen to what was played (SDL's disk
// driver writes the samples it plays to a file).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vimbrel::test {

using Bytes = std::vector<char>;

inline void put(Bytes& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

/// A RIFF chunk: its id, length and bytes, and the pad byte after an odd length unless left off.
inline Bytes chunk(const std::string& id, const Bytes& body, bool pad = true) {
    Bytes b(id.begin(), id.end());
    put(b, body.size(), 4);
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2) b.push_back(0);
    return b;
}

/// A PCM wave file made of the given chunks after its format chunk.
inline Bytes waveOfChunks(int rate, int channels, int bits, const std::vector<Bytes>& chunks) {
    Bytes format;
    put(format, 1, 2);
    put(format, channels, 2);
    put(format, rate, 4);
    put(format, rate * channels * bits / 8, 4);
    put(format, channels * bits / 8, 2);
    put(format, bits, 2);
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : std::vector<Bytes>{chunk("fmt ", format)})
        body.insert(body.end(), c.begin(), c.end());
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b{'R', 'I', 'F', 'F'};
    put(b, body.size(), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

/// A PCM wave file's bytes around the given sample data.
inline Bytes waveFile(int rate, int channels, int bits, const Bytes& data) {
    return waveOfChunks(rate, channels, bits, {chunk("data", data, false)});
}

/// Samples of a tone with a falling envelope: nothing in it repeats, so its bytes can be found.
inline Bytes tone(int rate, int channels, int bits, double seconds) {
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

inline int count(const Bytes& haystack, const Bytes& needle) {
    int n = 0;
    for (auto it = haystack.begin();; ++it) {
        it = std::search(it, haystack.end(), needle.begin(), needle.end());
        if (it == haystack.end()) return n;
        ++n;
    }
}

/// The end of the first copy of `needle` in `haystack`, or npos.
inline std::size_t endOfFirst(const Bytes& haystack, const Bytes& needle) {
    const auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return it == haystack.end() ? std::string::npos
                                : std::size_t(it - haystack.begin()) + needle.size();
}

} // namespace vimbrel::test
