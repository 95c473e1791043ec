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
    sigset_t former;
    // A new thread starts with the mask of the one that made it.
    pthread_sigmask(SIG_BLOCK, &quitting, &former);
    Thread thread(std::forward<Arguments>(arguments)...);
    pthread_sigmask(SIG_SETMASK, &former, nullptr);
    return thread;
}

} // namespace engine
