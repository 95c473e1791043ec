#include "platform/StartingHeap.h"

#include "engine/Threads.h"

#include <cstddef>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

#ifdef __GLIBC__
constexpr int mebibyte = 1024 * 1024;
/// Most of what the renderer takes. Each megabyte more starts the game a little sooner, but stays in the game's
/// memory as pages that the renderer took and never touched itself.
constexpr int touched = 24 * mebibyte;
constexpr int pageSize = 4096;

void touchPages() {
    const auto block = std::make_unique_for_overwrite<std::byte[]>(touched);
    volatile std::byte* const pages = block.get();
    for (int page = 0; page < touched; page += pageSize) {
        pages[page] = std::byte{0};
    }
}
#endif

} // namespace

StartingHeap::StartingHeap([[maybe_unused]] bool ownsProcess) {
#ifdef __GLIBC__
    if (ownsProcess) {
        // Threads that each had a heap of their own would give it back to that heap, where the renderer never looks.
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, 32 * mebibyte); // the most the heap will serve rather than the system
        mallopt(M_TRIM_THRESHOLD, 2 * touched);
        toucher_ = engine::startThread<std::jthread>(touchPages);
    }
#endif
}

void StartingHeap::settle() {
    const bool touching = toucher_.joinable();
    if (touching) {
        toucher_.join();
    }
#ifdef __GLIBC__
    // glibc's own starting thresholds, which it would no longer change by itself.
    constexpr int standard = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, standard);
    if (touching) {
        mallopt(M_TRIM_THRESHOLD, standard);
    }
#endif
}

} // namespace platform
