/*
 * Builds a playable WAV file in memory, header and all, for tests that need a sound of a known
 * length.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

/// A WAV file of silence: 22050 samples a second, one channel of 16 bits.
inline std::string silence(double seconds) {
    // Two bytes a sample: 0.5 s is 11025 samples, or 22050 bytes.
    const auto bytes = static_cast<std::uint32_t>(std::lround(seconds * 22050)) * 2;
    const auto little = [](std::uint32_t value, int size) {
        std::string text;
        for (int byte = 0; byte < size; ++byte) {
            text += static_cast<char>(value >> (8 * byte) & 0xff);
        }
        return text;
    };
    // 36 counts the header after its first eight bytes; 44100 is bytes per second.
    return "RIFF" + little(36 + bytes, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(1, 2) +
           little(22050, 4) + little(44100, 4) + little(2, 2) + little(16, 2) + "data" + little(bytes, 4) +
           std::string(bytes, '\0');
}
