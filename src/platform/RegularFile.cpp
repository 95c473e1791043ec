/*
 * Opens a path for reading and keeps the descriptor only if it leads to a regular file within the
 * size limit; otherwise the outcome is noted and the descriptor becomes -1. Type and size are
 * checked on the open descriptor, so they belong to the very file that is read later. Releasing
 * passes the descriptor on to an SDL stream.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace platform {

// Without O_NONBLOCK, opening a named pipe that has no writer would wait here, before fstat could
// refuse it.
RegularFile::RegularFile(const std::filesystem::path& file, std::uintmax_t largest)
    : descriptor_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ < 0) {
        fail(errno == ENOENT || errno == ENOTDIR ? Outcome::missing : Outcome::failed, errno);
    } else if (fstat(descriptor_, &status) != 0) {
        fail(Outcome::failed, errno);
    } else if (!S_ISREG(status.st_mode)) {
        fail(Outcome::notAFile, 0);
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        fail(Outcome::tooLarge, 0);
    } else {
        size_ = static_cast<std::uintmax_t>(status.st_size);
    }
}

void RegularFile::fail(Outcome outcome, int error) {
    outcome_ = outcome;
    error_ = error;
    if (descriptor_ >= 0) {
        close(std::exchange(descriptor_, -1));
    }
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

// pread leaves the file position alone, so a later read or release still begins at the first byte.
// A file shorter than `count` gives false.
bool RegularFile::readStart(unsigned char* bytes, std::size_t count) const {
    std::size_t done = 0;
    while (isOpen() && done < count) {
        const ssize_t got = pread(descriptor_, bytes + done, count - done, static_cast<off_t>(done));
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return done == count;
}

// Stops at `most` without telling whether more follows: with 5000, a full first read of 4096
// leaves 904 to ask for.
std::optional<std::string> RegularFile::read(std::size_t most) {
    std::string text;
    char buffer[4096];
    while (isOpen() && text.size() < most) {
        const ssize_t got = ::read(descriptor_, buffer, std::min(sizeof buffer, most - text.size()));
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            error_ = errno;
            return std::nullopt;
        }
    }
    return text;
}

SDL_RWops* RegularFile::release() {
    if (!isOpen()) {
        return nullptr;
    }
    FILE* stream = fdopen(descriptor_, "rb");
    if (!stream) {
        return nullptr; // and the destructor closes it
    }
    // The stream owns the descriptor now; closing it here too could hit another file that was
    // given the same number.
    descriptor_ = -1;
    SDL_RWops* whole = SDL_RWFromFP(stream, SDL_TRUE);
    if (!whole) {
        std::fclose(stream);
    }
    return whole;
}

} // namespace platform
