#pragma once

#include "platform/Sdl.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>

namespace platform {

/// An asset opened for reading, if it is a regular file. Anything else among the assets is taken as missing: a pipe
/// would hold up whoever opened it until something wrote to it, and a device for ever. Opening never waits.
class AssetFile {
public:
    explicit AssetFile(const std::filesystem::path& file);
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;
    ~AssetFile();

    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
    /// The first bytes, or none if the file is shorter.
    template <std::size_t count> [[nodiscard]] std::optional<std::array<unsigned char, count>> start() const {
        std::array<unsigned char, count> bytes{};
        return readStart(bytes.data(), count) ? std::optional(bytes) : std::nullopt;
    }
    /// A stream over the whole file that closes it with itself; null if it is not open. This object lets go of it.
    [[nodiscard]] SDL_RWops* release();

private:
    [[nodiscard]] bool readStart(unsigned char* bytes, std::size_t count) const;

    int descriptor_ = -1;
};

} // namespace platform
