#pragma once

#include "platform/Sdl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Far above any asset the game ships, whose largest is under 2 MB: anything bigger is not one of them, and reading
/// it would cost the game its memory and seconds before anyone could say so.
constexpr std::uintmax_t largestAsset = 16 << 20;

/// A file opened for reading, if it is a regular one and no larger than asked. Anything else is taken as missing: a
/// pipe would hold up whoever opened it until something wrote to it, and a device for ever. Opening never waits.
class RegularFile {
public:
    enum class Outcome {
        open,
        missing,
        notAFile, ///< A pipe, a device, a folder.
        tooLarge,
        failed, ///< A trouble of the moment, perhaps: `error` says which.
    };

    explicit RegularFile(const std::filesystem::path& file, std::uintmax_t largest = largestAsset);
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
    /// Why it is not open; `open` even after a read has failed.
    [[nodiscard]] Outcome outcome() const { return outcome_; }
    /// The `errno` of what failed, opening or a read.
    [[nodiscard]] int error() const { return error_; }
    [[nodiscard]] std::uintmax_t size() const { return size_; }
    /// The first bytes, or none if the file is shorter.
    template <std::size_t count> [[nodiscard]] std::optional<std::array<unsigned char, count>> start() const {
        std::array<unsigned char, count> bytes{};
        return readStart(bytes.data(), count) ? std::optional(bytes) : std::nullopt;
    }
    /// Up to `most` bytes, from where the last read ended; none if reading fails.
    [[nodiscard]] std::optional<std::string> read(std::size_t most);
    /// A stream over the whole file that closes it with itself; null if it is not open. This object lets go of it.
    [[nodiscard]] SDL_RWops* release();

private:
    [[nodiscard]] bool readStart(unsigned char* bytes, std::size_t count) const;
    void fail(Outcome outcome, int error);

    int descriptor_ = -1;
    Outcome outcome_ = Outcome::open;
    int error_ = 0;
    std::uintmax_t size_ = 0;
};

} // namespace platform
