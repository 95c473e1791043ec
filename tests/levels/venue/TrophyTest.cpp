/*
 * Covers two levels. In the cleaning one a tool is taken up, rubbed over its own dirt or dents and
 * let go, after which it goes home; the one for the cobweb ends the level. In the decorating one a
 * cup and its three parts are picked from thumbnails, and picking a cup puts the parts back to
 * their first choice.
 */
#include "support/GameTest.h"

#include <algorithm>

namespace pavilion {
namespace {

using TrophyCleaning = GameTest;

TEST_F(TrophyCleaning, DirtAndDentsGoAfterTheirCountOfRubs) {
    // At 2 a rub, 127 rubs bring 255 down to 1, so the single rub that follows clears the dirt and
    // sets off the particles.
    play("start TrophyCleaningView 9 \n down 99 618 \n rub 362 120 127");
    EXPECT_EQ(sprite("TrophyCleaning_Tool2Dirt4.png").opacity(), 1);
    EXPECT_EQ(sprite("TrophyCleaning_Tool1Dirt1.png").opacity(), 255);
    play("refuse particles fruit \n rub 362 120 1 \n up \n expect particles fruit");

    // The dent goes at the 19th rub: 18 leave it showing and one more hides it.
    play("wait 0.5 \n down 99 318 \n rub 324 179 18");
    EXPECT_TRUE(isShown("TrophyCleaning_Dent1.png"));
    play("rub 324 179 1");
    EXPECT_FALSE(isShown("TrophyCleaning_Dent1.png"));
}

TEST_F(TrophyCleaning, ADirtOnceRubbedGetsNoArrowWhenItsToolComesBack) {
    const auto arrowsShown = [] { return std::ranges::count_if(sprites("commonHint_arrow.png"), &Node::isVisible); };
    play("start TrophyCleaningView 9 \n down 99 768");
    EXPECT_EQ(arrowsShown(), 3);
    play("move 368 320 5 \n rub 368 320 10 \n up");
    EXPECT_EQ(arrowsShown(), 0);
    play("wait 0.5 \n down 99 768");
    // Three, less the dirt that has had its ten rubs.
    EXPECT_EQ(arrowsShown(), 2);
}

TEST_F(TrophyCleaning, NoToolIsTakenWhileOneGoesHomeNorAFinishedOneAtAll) {
    playUntil("trophy-cleaning", "second tool");
    play("tap 99 768 \n refuse sound");
    EXPECT_EQ(sprite("TCView_PanelItem1.png").position(), (Vec2{99, 768}));

    // The way home ends between 0.3 and 0.4 seconds after the tap: the next tool is refused at the
    // one and taken at the other.
    play("tap 99 618 \n expect sound Button_Click \n wait 0.3 \n tap 99 468 \n refuse sound");
    play("wait 0.1 \n tap 99 468 \n expect sound Button_Click");
}

TEST_F(TrophyCleaning, TheCobwebCompletesTheLevelWhateverIsLeft) {
    play("start TrophyCleaningView 9 \n down 99 168 \n rub 303 236 300 \n up \n wait 1");
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
    EXPECT_EQ(countOf("host showInterstitial"), 1);
    // No other tool has been used, so a dent still in view shows that the cobweb alone decides.
    EXPECT_TRUE(isShown("TrophyCleaning_Dent1.png"));
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
}

TEST_F(TrophyCleaning, AToolLetGoUnderTheExitPopupGoesHome) {
    play("start TrophyCleaningView 9 \n down 99 768 \n move 600 600 \n back \n up \n wait 0.5 \n tap 564 108");
    EXPECT_EQ(sprite("TCView_PanelItem1.png").position(), (Vec2{99, 768}));
}

using TrophyDecorating = GameTest;

TEST_F(TrophyDecorating, EveryChoiceFitsEveryCupAndANewCupResetsTheRest) {
    play("start TrophyDecore 10");
    for (int style = 1; style <= 5; ++style) {
        // Thumbnails are 153 apart: style 1 is at 882 - 153 = 729 and style 5 at 882 - 765 = 117.
        play(fmt::format("tap 94 729 \n wait 0.6 \n tap 683 {}", 882 - 153 * style));
        for (int category = 1; const char* part : {"Handle", "Batch", "Stand"}) {
            // From the second cup on, the parts were left at choice 5, so seeing choice 1 proves
            // the reset.
            EXPECT_TRUE(isShown(fmt::format("TC_{}{}_1.png", part, style)));
            play(fmt::format("tap 94 {} \n wait 0.6", 729 - 153 * category++));
            for (int choice = 1; choice <= 5; ++choice) {
                play(fmt::format("tap 683 {}", 882 - 153 * choice));
                EXPECT_TRUE(isShown(fmt::format("TC_{}{}_{}.png", part, style, choice)));
            }
        }
    }
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
    EXPECT_EQ(sprite("TC_Trophy_5.png").position(), (Vec2{384, 470})) << "it has a place of its own";

    play("tap 94 729 \n wait 0.6 \n tap 683 118 \n wait 0.5");
    for (const char* part : {"Handle", "Batch", "Stand"}) {
        EXPECT_TRUE(isShown(fmt::format("TC_{}5_1.png", part))) << "the same cup again brings its first " << part;
    }
}

} // namespace
} // namespace pavilion
