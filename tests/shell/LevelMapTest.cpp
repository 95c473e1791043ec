/*
 * Plays the level map by touch and by the host's preference flags, then checks which level
 * pictures are in view and which scenes follow. A test's first `play` launches the game; loops
 * that need a new start call `quit` first, since a later `play` would carry on with the running
 * game. Preferences are written straight to the store, and a short `wait` gives the scene frames
 * in which to act on them.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

using LevelMap = GameTest;

std::vector<int> levelsInView(const std::function<bool(std::string_view)>& isShown) {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        if (isShown(fmt::format("LS_Levels_{}.png", level))) {
            levels.push_back(level);
        }
    }
    return levels;
}

TEST_F(LevelMap, OpensOnThePageOfTheLastLevel) {
    // Levels stand four to a page: 4 still opens the first page, 5 the second, and 12 ends on the
    // page of 9 and 10.
    const std::map<int, std::vector<int>> pages{
        {0, {1, 2, 3, 4}}, {4, {1, 2, 3, 4}}, {5, {5, 6, 7, 8}}, {9, {9, 10}}, {12, {9, 10}}};
    for (const auto& [level, shown] : pages) {
        quit();
        play(fmt::format("start LevelScreen {} \n wait 1", level));
        // isShown goes by the bounding box, which grows as a picture leans. Upright, a level of
        // the next page cannot count by a corner of its box alone.
        for (Node* node : sceneLayer().inDrawingOrder()) {
            node->setRotation(0);
        }
        EXPECT_EQ(levelsInView(isShown), shown) << level;
    }
}

TEST_F(LevelMap, ALevelStaysLockedUntilTheHostReportsTheVideo) {
    play("start LevelScreen 5 \n wait 1");
    preferenceStore().setBool(preference::allowApplovin, true);
    play("tap 216 599 \n wait 2 \n refuse scene Stadium");
    EXPECT_TRUE(isShown("watchtounlock.png")) << "the flag is not looked at before the watch button";

    play("down 640 280 \n expect host ApplovinInterstitial");
    // Lowered while the finger is still down, so the release finds no report and the level must
    // stay locked.
    preferenceStore().setBool(preference::allowApplovin, false);
    play("up \n wait 2");
    EXPECT_TRUE(isShown("watchtounlock.png"));

    preferenceStore().setBool(preference::allowApplovin, true);
    play("wait 0.1");
    EXPECT_FALSE(preferenceStore().getBool(preference::allowApplovin));
    play("tap 216 599 \n wait 1.5 \n expect scene StadiumView \n back \n tap 204 108 \n wait 2 \n expect scene "
         "LevelScreen");
    EXPECT_FALSE(isShown("watchtounlock.png"));
}

TEST_F(LevelMap, TheFirstSceneChangeWins) {
    for (const char* wayHome : {"tap 50 870", "back"}) {
        quit();
        play("start LevelScreen 9 \n wait 1 \n tap 216 599 \n wait 0.3 \n tap 541 423 \n wait 0.5");
        play(fmt::format("tap 216 599 \n wait 0.5 \n {} \n wait 3 \n expect scene MainScreen", wayHome));
        // countOf counts from the launch, whatever `expect` has already passed, so MainScreen
        // leaves room for only one other scene event.
        EXPECT_EQ(countOf("scene"), 2);
    }
}

TEST_F(LevelMap, ATapOnAnArrowChoosesNoLevelThatLeansUnderIt) {
    play("start LevelScreen 0");
    Sprite& level = sprite("LS_Levels_2.png");
    level.setRotation(10);
    // Without this the tap could miss the level and the test would prove nothing.
    ASSERT_TRUE(level.contains({695, 440}));
    // Expecting the click moves past the launch's own scene event, so `refuse scene` judges only
    // what the tap brought.
    play("tap 695 440 \n expect sound Button_Click \n wait 2 \n refuse scene");
}

TEST_F(LevelMap, TouchesFollowTheBannerSqueeze) {
    play("start LevelScreen 0");
    preferenceStore().setBool(preference::viewScale, true);
    for (const float rate : {0.0f, -1.0f, NAN, INFINITY}) {
        preferenceStore().setFloat(preference::scaleRate, rate);
        play("wait 0.1");
        EXPECT_EQ(sceneLayer().scale(), Scale(1)) << rate;
    }

    preferenceStore().setFloat(preference::scaleRate, 0.8f);
    preferenceStore().setBool(preference::bannerPosTop, true);
    // Under a banner at the top the scene keeps its bottom edge: the button at 870 is drawn at 870
    // * 0.8 = 696.
    play("wait 0.1 \n tap 720 870 \n refuse host \n tap 720 696 \n expect host showMore");
    preferenceStore().setBool(preference::bannerPosTop, false);
    play("wait 0.1 \n tap 720 696 \n refuse host \n tap 720 930 \n expect host showMore");
    preferenceStore().setBool(preference::viewScale, false);
    play("wait 0.1");
    EXPECT_EQ(sceneLayer().scale(), Scale(1));
}

} // namespace
} // namespace pavilion
