/*
 * Holds the descriptor of a regular file, lets its first bytes be checked, and can then hand it
 * over to an SDL stream.
 */
#include "platform/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace platform {

AssetFile::AssetFile(const std::filesystem::path& file)
    : descriptor_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ >= 0 && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(std::exchange(descriptor_, -1));
    }
}

AssetFile::~AssetFile() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

bool AssetFile::readStart(unsigned char* bytes, std::size_t count) const {
    std::size_t done = 0;
    while (isOpen() && done < count) {
        // Reads at a given position and leaves the file's own offset at 0, so a stream released
        // later still starts at the beginning. Asked for 8 bytes of a 5-byte file, it gets 5, then
        // 0, and the result is false.
        const ssize_t got = pread(descriptor_, bytes + done, count - done, static_cast<off_t>(done));
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return done == count;
}

SDL_RWops* AssetFile::release() {
    if (!isOpen()) {
        return nullptr;
    }
    FILE* stream = fdopen(descriptor_, "rb");
    if (!stream) {
        return nullptr; // and the destructor closes it
    }
    // The stream owns the descriptor now; keeping it here would close it twice.
    descriptor_ = -1;
    SDL_RWops* whole = SDL_RWFromFP(stream, SDL_TRUE);
    if (!whole) {
        std::fclose(stream);
    }
    return whole;
}

} // namespace platform
