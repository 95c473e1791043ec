/*
 * Checks the loading screen, which waits about six seconds and then opens the scene that belongs
 * to the chosen level. While it waits, a flag in the game and one in the preference store are set,
 * and both are cleared when the scene changes. Without a level it stays and goes on moving.
 */
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "shell/Routes.h"
#include "support/GameTest.h"

namespace pavilion {
namespace {

using Loading = GameTest;

bool rectads() { return preferenceStore().getBool(preference::rectads); }

TEST_F(Loading, OpensEachLevelOfItsOwnTableAfterSixSeconds) {
    // The position in the list is the level number, so the order of the names matters: BallMaker
    // is 1, TrophyDecore 12.
    for (int level = 1; const char* scene : {"BallMaker", "BatView1", "LightView", "ChairCleaning", "StadiumView",
                                             "LegSurgery", "HandSurgry", "FoodDrinkSubView", "CharacterSelectScreen",
                                             "Boy_DressUp", "TrophyCleaningView", "TrophyDecore"}) {
        SCOPED_TRACE(scene);
        play(fmt::format("start LoadingScreen {} \n expect scene LoadingScreen \n wait 5.9 \n refuse scene", level++));
        EXPECT_TRUE(game.isLoadingScreen && rectads());
        play(fmt::format("wait 0.7 \n expect scene {}", scene));
        EXPECT_FALSE(game.isLoadingScreen || rectads());
        quit();
    }
}

TEST_F(Loading, WithoutALevelItStaysAndKeepsMoving) {
    // Level 0 has no scene to open. The back key must neither leave the screen nor quit.
    play("start LoadingScreen 0 \n expect scene LoadingScreen \n back \n wait 8.45 \n refuse scene \n refuse quit");
    EXPECT_FALSE(game.isLoadingScreen);
    EXPECT_EQ(dynamic_cast<ProgressTimer&>(sprite("LoadingScreen_ProgressFront.png")).percentage(), 100);
    EXPECT_EQ(sprite("LoadingAnim1.png").rotation(), 0) << "its fourth round has just begun";
}

TEST_F(Loading, LogsTouchesOnlyAsTheGamesFirstScene) {
    std::vector<std::string> lines;
    play("start LoadingScreen 0");
    const LogSink usual = setLogSink([&](Priority, std::string_view, std::string_view text) {
        if (text.starts_with("location")) {
            lines.emplace_back(text);
        }
    });
    play("tap 5 300");
    goTo(SceneId::LoadingScreen);
    play("wait 1 \n tap 100 100");
    // The usual sink has to return before the test ends, because the temporary one refers to the
    // local lines.
    setLogSink(usual);
    // The tap at 100 100, made after the screen was entered a second time, must leave no line.
    EXPECT_EQ(lines, std::vector<std::string>{"locationx: 5   Locationy:300"});
}

} // namespace
} // namespace pavilion
