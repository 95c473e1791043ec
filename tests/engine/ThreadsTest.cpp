/*
 * Checks through the signal mask that startThread() blocks SIGINT and SIGTERM in the new thread
 * and leaves the caller's mask as it was, even when the thread cannot be started.
 */
#include "engine/Threads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

bool blocks(int signal) {
    sigset_t mask;
    // Without a new set this changes nothing and just reads the calling thread's mask.
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

TEST(Threads, TheGamesOwnLeaveTheSignalsToEndItToTheMainThread) {
    bool blockedThere[2] = {};
    // Joined at once, so both answers are in before they are read.
    startThread<std::jthread>([&] { blockedThere[0] = blocks(SIGINT), blockedThere[1] = blocks(SIGTERM); }).join();
    EXPECT_TRUE(blockedThere[0]);
    EXPECT_TRUE(blockedThere[1]);
    EXPECT_FALSE(blocks(SIGINT) || blocks(SIGTERM)) << "the thread that started it hears them as before";
}

TEST(Threads, ACallerWhoseThreadCannotStartKeepsHearingThem) {
    // Throws as the thread's constructor does when the process may start no more.
    struct Refused {
        Refused() { throw std::runtime_error("no more threads"); }
    };
    EXPECT_THROW(startThread<Refused>(), std::runtime_error);
    EXPECT_FALSE(blocks(SIGINT) || blocks(SIGTERM));
}

} // namespace
} // namespace engine
