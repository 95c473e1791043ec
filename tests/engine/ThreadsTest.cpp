#include "engine/Threads.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

bool blocks(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

TEST(Threads, TheGamesOwnLeaveTheSignalsToEndItToTheMainThread) {
    bool blockedThere[2] = {};
    startThread<std::jthread>([&] { blockedThere[0] = blocks(SIGINT), blockedThere[1] = blocks(SIGTERM); }).join();
    EXPECT_TRUE(blockedThere[0]);
    EXPECT_TRUE(blockedThere[1]);
    EXPECT_FALSE(blocks(SIGINT) || blocks(SIGTERM)) << "the thread that started it hears them as before";
}

} // namespace
} // namespace engine
