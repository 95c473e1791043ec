/*
 * Launches the app through startHook() with a host that ignores its calls, and checks the log
 * line, the canvas and the pausing. One NullMachine serves as display, speaker and files at once.
 * launchFinished() and the background calls are given no director, so they act on the one that
 * exists, which must be built before them.
 */
#include "app/App.h"
#include "engine/Log.h"
#include "shell/GameState.h"
#include "support/EngineTest.h"

namespace pavilion {
namespace {

using namespace engine;

struct DeafHost final : HostActivity {
    void call(HostCall /*call*/) override {}
};

TEST(Launch, TheStartHookAnnouncesItself) {
    std::string logged;
    // Each line replaces the one before, so the last line logged is what gets compared.
    const LogSink former = setLogSink([&](Priority priority, std::string_view tag, std::string_view text) {
        logged = std::string(priority == Priority::debug ? "debug " : "").append(tag).append(" ").append(text);
    });
    DeafHost host;
    startHook(host);
    setLogSink(former);
    EXPECT_EQ(logged, "debug main startHook");
}

TEST(Launch, KnowsTheSmallPhonesAndGivesEverySurfaceTheSameCanvas) {
    // Swapping the sides of 1920 × 320 changes the answer, while 1136 × 640 counts either way up.
    // As `game` is shared, the cases that come out false also show that the flag is cleared again.
    const std::vector<std::pair<Size, bool>> surfaces{
        {{1136, 640}, true}, {{640, 1136}, true}, {{1920, 320}, true}, {{320, 1920}, false}, {{1280, 720}, false}};
    for (const auto& [surface, isSmallPhone] : surfaces) {
        DeafHost host;
        NullMachine machine;
        const auto app = startHook(host);
        Director director(machine, machine, machine, 1);
        director.setView({"the host's", surface});
        app->launchFinished();
        EXPECT_EQ(game.isIphone5, isSmallPhone);
        EXPECT_EQ(director.windowSize(), (Size{768, 1024}));
        // A view set by the host is kept, though the canvas differs from its surface.
        EXPECT_EQ(director.view()->name, "the host's");
    }
}

TEST(Launch, MakesAViewIfThereIsNoneAndTheBackgroundPausesEverything) {
    DeafHost host;
    NullMachine machine;
    const auto app = startHook(host);
    Director director(machine, machine, machine, 1);
    app->launchFinished();
    EXPECT_EQ(director.view()->name, "MeadowLane");
    EXPECT_TRUE(game.isGameLoaded);

    GameApp::enteredBackground();
    EXPECT_TRUE(director.isPaused() && machine.musicPaused && machine.effectsPaused);
    GameApp::willEnterForeground();
    // All three must be off again.
    EXPECT_FALSE(director.isPaused() || machine.musicPaused || machine.effectsPaused);
}

} // namespace
} // namespace pavilion
