#pragma once

#include <csignal>
#include <utility>

namespace engine {

/// Starts a thread of the game's own, `Thread` being `std::thread` or `std::jthread`. It never takes the signals that
/// ask the game to end: whoever handles those expects to run where the game can hear it, not in a decoder.
template <class Thread, class... Arguments> Thread startThread(Arguments&&... arguments) {
    sigset_t quitting;
    sigemptyset(&quitting);
    sigaddset(&quitting, SIGINT);
    sigaddset(&quitting, SIGTERM);
    // A new thread starts with the mask of the one that made it. The caller's own comes back even when no thread
    // starts, or nothing could end the game by those signals any more.
    struct Restoring {
        explicit Restoring(const sigset_t& blocked) { pthread_sigmask(SIG_BLOCK, &blocked, &former); }
        Restoring(const Restoring&) = delete;
        Restoring& operator=(const Restoring&) = delete;
        ~Restoring() { pthread_sigmask(SIG_SETMASK, &former, nullptr); }
        sigset_t former{};
    } const restoring(quitting);
    return Thread(std::forward<Arguments>(arguments)...);
}

} // namespace engine
