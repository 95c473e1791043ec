/*
 * Plays the grooming level from the choice of a character to the last beard style, by script lines
 * and by strokes with the tools. The helpers in Beard take a tool over the face, turn the tool
 * pages and try the styles. Results are read from the pictures shown, the sounds played and, for
 * what is rubbed on or off, the color at single points of the screen.
 */
#include "support/GameTest.h"

#include <algorithm>

namespace pavilion {
namespace {

class CharacterChoice : public GameTest {
protected:
    void SetUp() override { play("start CharacterSelectScreen 7"); }
};

TEST_F(CharacterChoice, ArrowsStopAtTheEndsAndRefuseTapsWhileTheyBounce) {
    // The first arrow is dimmed at the first character, and the second tap on the other comes
    // while the characters still move. One step is made, to character 2.
    play("tap 64 515 \n refuse sound \n tap 708 515 \n tap 708 515 \n wait 0.6");
    EXPECT_EQ(sprite("CharacterSelect_Char2EB.png").position(), (Vec2{400, 337}));
    play("tap 708 515 \n wait 0.6 \n tap 708 515 \n wait 0.6 \n tap 708 515 \n wait 0.6");
    EXPECT_TRUE(isShown("CharacterSelect_Char4.png"));
    // From 1 to 4 takes three steps; the last tap, at the end, makes no sound.
    EXPECT_EQ(countOf("sound Button_Click.mp3"), 3);
    EXPECT_EQ(sprites("CharScreen_NextPrev.png").at(1)->opacity(), 100);
}

TEST_F(CharacterChoice, TheChoiceIsFinalUntilTheExitPopupComesBackHere) {
    // Once the character is tapped, the arrow and the back key come too late: character 2 goes on
    // to BeardView.
    play("tap 708 515 \n tap 179 300 \n refuse particles \n tap 180 161 \n tap 64 515 \n back \n wait 1.2");
    play("refuse scene LevelScreen \n expect scene BeardView");
    EXPECT_TRUE(isShown("BeardView_Character2.png"));

    play("back \n wait 1 \n tap 204 108 \n wait 1.5 \n expect scene CharacterSelectScreen");
    EXPECT_TRUE(isShown("CharacterSelect_Char1.png"));
    play("tap 63 715 \n wait 1 \n expect scene LevelScreen");
}

class Beard : public GameTest {
protected:
    static Sprite& tool(int number) { return sprite(fmt::format("BeardView_Tool{}.png", number)); }

    void turnPage() { play("tap 708 723 \n wait 0.6"); }

    /// Takes the tool to and fro over the face, once from top to bottom, its working end `reach` from the finger.
    void scribble(int number, Vec2 reach, int top, int framesPerStroke) {
        rig().down(tool(number).position());
        float side = 125;
        // The strokes run between x = 495 and 245, 25 apart in height: ten of them from 670,
        // sixteen from 830. Subtracting `reach` puts the finger where the tool's working end
        // follows that path.
        for (int y = top; y > 430; y -= 25, side = -side) {
            rig().move(Vec2{370 + side, static_cast<float>(y)} - reach, framesPerStroke);
        }
        play("up \n wait 0.6");
    }

    void tryEveryStyle(int player) {
        for (int style = 0; style < 11; ++style) {
            // Four thumbs fit on a page, so styles 4 and 8 need the arrow first.
            if (style > 0 && style % 4 == 0) {
                play("tap 732 229 \n wait 0.6");
            }
            rig().tap(sprite(fmt::format("BeardView_BeardThumb{}.png", style)).position());
            EXPECT_TRUE(isShown(fmt::format("BeardView{}_Beard{}.png", player, style))) << style;
        }
    }
};

class EveryPlayer : public Beard, public testing::WithParamInterface<int> {};

// The progress dots cannot be seen, so one scribble that covers the face has to be enough, slow or brisk.
TEST_P(EveryPlayer, IsGroomedByOneScribbleOfEachTool) {
    const int player = GetParam();
    // From 10 frames a stroke for the first player to 40 for the fourth.
    const int frames = 10 * player;
    play("start CharacterSelectScreen 7");
    for (int shown = 1; shown < player; ++shown) {
        play("tap 708 515 \n wait 0.6");
    }
    play("tap 384 400 \n wait 1.2");

    scribble(1, {0, 0}, 670, frames);
    scribble(2, {0, 70}, 670, frames);
    scribble(3, {0, 0}, 670, frames);
    scribble(4, {-50, 40}, 670, frames);
    turnPage();
    scribble(5, {-50, 40}, 670, frames);
    play("tap 277 580 \n tap 412 520 \n tap 462 573 \n tap 331 516 \n wait 0.6");
    scribble(6, {-70, 90}, 830, frames);
    scribble(7, {-30, 0}, 830, frames);
    scribble(8, {0, 40}, 830, frames);
    turnPage();
    // The tools alone do not finish the level. Trying the styles does, and celebrates once
    // although eleven are tapped.
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 0);
    tryEveryStyle(player);
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Beard, EveryPlayer, testing::Range(1, 5));

TEST_F(Beard, TheTrimmerTakesTheBeardOffAlongItsStrokeAndNowhereElse) {
    constexpr Vec2 onStroke{290, 545};
    constexpr Vec2 beside{370, 480};
    playUntil("beard", "foam");
    // The first run goes past the trimming to learn how the skin looks there; the second stops
    // before it, with the beard still on.
    const Color trimmed = rig().colorAt(onStroke);
    playUntil("beard", "trimmer");
    const Color bearded = rig().colorAt(beside);
    ASSERT_NE(rig().colorAt(onStroke), trimmed);

    // The whole canvas in one move. Picking the trimmer up again must not bring the beard back.
    play("down 105 230 \n move 290 0 \n move 290 1024 \n up \n wait 0.4 \n tap 105 230 \n wait 0.4");
    EXPECT_EQ(rig().colorAt(onStroke), trimmed);
    EXPECT_EQ(rig().colorAt(beside), bearded);
    // One stroke is not enough to finish the trimming, so the next tool stays unlit.
    EXPECT_FALSE(isReady(tool(2)));
}

TEST_F(Beard, TheFacePackShowsOnlyWhereItHasBeenBrushed) {
    constexpr Vec2 forehead{370, 770};
    constexpr Vec2 chin{370, 485};
    playUntil("beard", "shower");
    const Color packed = rig().colorAt(forehead);
    playUntil("beard", "face pack");
    const Color bare = rig().colorAt(chin);
    ASSERT_NE(rig().colorAt(forehead), packed);

    // The whole width in one move.
    play("down 266 200 \n move 0 680 \n move 768 680 \n up \n wait 0.4");
    EXPECT_EQ(rig().colorAt(forehead), packed);
    EXPECT_EQ(rig().colorAt(chin), bare);
}

TEST_F(Beard, ABandAidHealsTheCutBeneathIt) {
    playUntil("beard", "press");
    int left = 4;
    // The band-aids and the cuts are numbered differently, hence the pairs. Each one laid must
    // hide its own cut and leave the others showing.
    for (const auto& [bandAid, cut] :
         {std::pair{Vec2{412, 520}, 4}, {{331, 516}, 2}, {{277, 580}, 1}, {{462, 573}, 3}}) {
        rig().tap(bandAid);
        EXPECT_FALSE(isShown(fmt::format("BeardView_Injury{}.png", cut))) << cut;
        EXPECT_EQ(std::ranges::count_if(numberedPictures("BeardView_Injury{}.png", 4), isShown), --left);
    }
}

TEST_F(Beard, PressingABandAidBeforeAllAreLaidStillLeadsToTheCelebration) {
    playUntil("beard", "band-aids");
    play("down 97 200 \n move 290 560 \n up \n wait 0.4 \n tap 277 580 \n expect sound bandaid.mp3 \n wait 0.4");
    // One band-aid lies on the face during this pressing. The other three follow, and no second
    // pressing is made, yet the later tools must still be given out.
    scribble(5, {-50, 40}, 670, 20);
    play("tap 412 520 \n tap 462 573 \n tap 331 516 \n wait 0.6");
    scribble(6, {-70, 90}, 830, 20);
    scribble(7, {-30, 0}, 830, 20);
    scribble(8, {0, 40}, 830, 20);
    turnPage();
    play("tap 300 240 \n expect sound GameComplete.mp3");
}

TEST_F(Beard, TheShowerNeeds128MovesOverThePack) {
    playUntil("beard", "shower");
    play("down 452 200 \n rub 400 640 127 \n refuse particles");
    EXPECT_FALSE(isShown("BeardView_Drop.png"));
    play("rub 410 640 1");
    EXPECT_TRUE(isShown("BeardView_Drop.png"));
    EXPECT_FALSE(isShown("Char1_FacePack.png"));
}

TEST_F(Beard, OnlyTheLitToolIsTakenAndStylesWaitForTheTowel) {
    // The second tool is not lit before the first has done its work, and there is no page before
    // the first.
    play("start BeardView 7 \n drag 281 230 370 500 \n tap 64 723 \n refuse sound");
    turnPage();
    turnPage();
    play("tap 300 240");
    EXPECT_FALSE(isShown("BeardView1_Beard1.png"));
}

TEST_F(Beard, HastyPagingLeavesOnlyOnePageShowing) {
    // The second tap comes while the pages still slide, and must not leave parts of both on the
    // screen.
    play("start BeardView 7 \n tap 708 723 \n tap 64 723 \n wait 0.6");
    EXPECT_TRUE(isShown("BeardView_Tool1.png"));
    EXPECT_FALSE(isShown("BeardView_Tool5.png"));

    turnPage();
    turnPage();
    // The same haste among the styles. Coming back, the page has to start again with the first
    // thumbs.
    play("tap 732 229 \n tap 64 723 \n wait 0.6");
    EXPECT_FALSE(isShown("BeardView_BeardThumb4.png"));
    EXPECT_FALSE(isShown("BeardView_NxtPrev.png"));
    turnPage();
    EXPECT_TRUE(isShown("BeardView_BeardThumb0.png"));
}

TEST_F(Beard, AToolCaughtOnItsWayHomeStaysInTheHand) {
    // The tap sends the tool home, and it is taken again on its way. The way home must be broken
    // off, or it would pull the tool from the finger during the 30 frames.
    play("start BeardView 7 \n tap 105 230 \n down 105 230 \n move 600 400 30");
    EXPECT_EQ(sprite("BeardView_UseTool1.png").position(), (Vec2{600, 400}));
}

TEST_F(Beard, AToolLetGoUnderTheExitPopupGoesHomeAfterTheNextTouch) {
    // The finger is lifted while the popup is open, so the tool does not hear of it and stays out.
    // The next touch anywhere has to send it home.
    play("start BeardView 7 \n down 105 230 \n move 600 400 \n back \n up \n wait 1 \n tap 564 108 \n wait 1");
    play("tap 384 950 \n wait 0.4");
    EXPECT_EQ(tool(1).position(), (Vec2{105, 269}));
}

} // namespace
} // namespace pavilion
