/*
 * Follows the bat through its three scenes: sawing two trees and loading the logs, working planks
 * into a blade and a handle, and choosing a sticker and a grip. The tests jump to a named step,
 * touch at set moments and read arrows, positions and logged sounds. The waits matter: several put
 * a touch into the short gap before a tool is home or a piece is ready, so a changed duration in
 * the game can make a test miss its gap. One case plays all three scenes with random grabs.
 */
#include "support/GameTest.h"

#include "engine/Director.h"

#include <random>

namespace pavilion {
namespace {

class Bat : public GameTest {
protected:
    /// Where the hint arrows that show are bobbing, by their x.
    static std::vector<float> arrowsShown() {
        std::vector<float> xs;
        for (const Sprite* arrow : sprites("commonHint_arrow.png")) {
            if (arrow->isVisible()) {
                // Rounded, because the callers compare with whole numbers such as 640 and a moving
                // arrow need not be on one.
                xs.push_back(std::round(arrow->position().x));
            }
        }
        return xs;
    }

    /// The numbers of the sticker thumbnails that show.
    static std::vector<int> stickersOffered() {
        std::vector<int> items;
        for (int item = 1; item <= 10; ++item) {
            if (isShown(fmt::format("Bv3_Panel_Obj1_{}.png", item))) {
                items.push_back(item);
            }
        }
        return items;
    }
};

TEST_F(Bat, TheSawIsPointedAtAStandingTreeAndCutsNoStump) {
    play("start BatView1 2 \n wait 1 \n down 484 212");
    EXPECT_EQ(arrowsShown(), std::vector{640.f});

    play("move 630 470 \n up \n expect sound saw_wood \n wait 3.2 \n tap 392 264 \n refuse sound tool_pick_up");
    play("wait 0.4 \n down 392 264");
    EXPECT_EQ(arrowsShown(), std::vector{304.f});

    // The tree at 630 470 is a stump by now, so nothing is sawn, no truck comes and the saw goes
    // back.
    play("move 630 470 \n up \n wait 7 \n refuse sound saw_wood \n refuse sound tractor");
    EXPECT_EQ(sprite("BV1_woodCutter.png").position(), (Vec2{409, 274}));
}

TEST_F(Bat, LogsWaitForTheTruckAndHaveTheirOwnPlacesOnIt) {
    playUntil("bat", "left tree");
    // A log is refused at 5.7 seconds and accepted 0.1 later, once the truck is ready for it. The
    // tap at 700 364 then shows that a loaded log cannot be taken off.
    play("drag 392 264 290 470 \n expect sound saw_wood \n wait 5.7 \n tap 243 294 \n refuse sound tool_pick_up");
    play("wait 0.1 \n drag 243 294 640 340 \n expect sound put_wood \n wait 0.6 \n tap 700 364 \n refuse sound");
    play("drag 240 364 640 340 \n wait 0.6");
    const std::vector<Sprite*> logs = sprites("BV1_truck_wood.png");
    EXPECT_EQ(logs.at(0)->position(), (Vec2{759, 344}));
    EXPECT_EQ(logs.at(1)->position(), (Vec2{759, 364}));

    play("tap 100 100 \n wait 1.2 \n expect scene BatView2");
}

TEST_F(Bat, ADragInterruptedByTheExitPopupGoesOnWithTheNextTouch) {
    for (const auto& [scene, from, to, sound] : {std::tuple{"BatView1", "484 212", "630 470", "saw_wood"},
                                                 std::tuple{"BatView2", "573 427", "384 230", "put_wood_on_table"}}) {
        quit();
        play(fmt::format("start {} 2 \n down {} \n move {} \n back \n up \n wait 0.5 \n tap 564 108", scene, from, to));
        // The drag starts at 300 700, away from the piece, and the sound comes only when it ends
        // on the target; letting go under the popup gave none.
        play(fmt::format("refuse sound {0} \n drag 300 700 {1} \n expect sound {0}", sound, to));
    }
}

TEST_F(Bat, WhatIsCaughtOnItsWayBackStaysInTheHand) {
    for (const auto& [note, from, to, sound] : {std::tuple{"right tree", "409 274", "630 470", "saw_wood"},
                                                std::tuple{"logs", "177 369", "640 340", "put_wood"},
                                                std::tuple{"blade plank", "573 427", "384 230", "put_wood_on"}}) {
        SCOPED_TRACE(note);
        playUntil("bat", note);
        // The tap sends the piece on its way back and the next touch catches it. Held for 0.5
        // seconds, it would be pulled home before the release if its flight had not been stopped.
        play(fmt::format("tap {0} \n down {0} \n move {1} 5 \n wait 0.5 \n up \n expect sound {2}", from, to, sound));
    }
}

TEST_F(Bat, ASawSnatchedAfterTheSecondCutStillMakesWayForTheTruck) {
    playUntil("bat", "left tree");
    // The 3.52 seconds fall between the 3.2 at which the first test finds the saw refused and the
    // 3.6 at which it can be taken.
    play("drag 392 264 290 470 \n wait 3.52 \n tap 392 264 \n wait 1 \n expect sound tractor");
    EXPECT_FALSE(isShown("BV1_woodCutter.png"));
}

TEST_F(Bat, OnlyTheNextToolCanBeTaken) {
    const std::array<std::pair<const char*, int>, 7> steps{{{"blade plank", 0},
                                                            {"blade pencil", 831},
                                                            {"blade cutter", 708},
                                                            {"blade glue", 597},
                                                            {"blade brush", 487},
                                                            {"handle plank", 0},
                                                            {"mallet", 377}}};
    // A readyY of 0 matches none of the five tools, so on the plank steps all five taps have to be
    // refused.
    for (const auto& [note, readyY] : steps) {
        playUntil("bat", note);
        for (const int y : {831, 708, 597, 487, 377}) {
            SCOPED_TRACE(note);
            play(fmt::format("tap 47 {} \n {} sound tool_pick_up \n wait 0.6", y, y == readyY ? "expect" : "refuse"));
        }
    }
}

TEST_F(Bat, APlacedPlankCannotBeTakenAgainWhileItFades) {
    play("start BatView2 2 \n drag 573 427 384 230 \n expect sound put_wood_on_table");
    // Drags from where the plank was just put; it may neither be picked up nor bring an arrow.
    play("drag 384 230 384 700 5 \n refuse sound \n wait 0.5");
    EXPECT_EQ(arrowsShown(), std::vector<float>{});
}

TEST_F(Bat, AToolCaughtOnItsWayHomeWorksWithItsWorkingPicture) {
    playUntil("bat", "blade pencil");
    play("tap 47 831 \n drag 47 831 384 260 10 \n wait 1");
    EXPECT_TRUE(isShown("BV2_panelObj1_1.png"));
}

TEST_F(Bat, TheGlueCanStartBeforeTheCutterIsHome) {
    playUntil("bat", "blade cutter");
    // The glue is dropped while the cutter is still on its way home. The cutter may then stop its
    // own loop alone, and the glue's has to go on until its own work ends.
    play("drag 47 708 384 260 \n wait 12.65 \n drag 47 597 384 260 5 \n expect loop 3_glue_drop");
    play("wait 0.6 \n expect stop 2_cutter \n refuse stop 3_glue_drop \n wait 2 \n expect stop 3_glue_drop");
    play("tap 47 487 \n expect sound tool_pick_up");
}

TEST_F(Bat, TheArrowOverTheStackComesOnlyIfThePlankIsStillThere) {
    playUntil("bat", "handle plank");
    EXPECT_EQ(arrowsShown(), std::vector{493.f});

    playUntil("bat", "blade brush");
    // The plank is taken from the stack before the arrow is due, so the arrow may not come at all.
    play("drag 47 487 384 260 \n wait 7.6 \n drag 573 427 384 230 5 \n expect sound put_wood_on_table \n wait 1");
    EXPECT_EQ(arrowsShown(), std::vector<float>{});
}

TEST_F(Bat, AMalletDroppedEarlyStillJoinsTheParts) {
    playUntil("bat", "handle brush");
    play("drag 47 487 384 260 \n wait 1.55 \n drag 47 377 384 260 2 \n expect sound GameComplete \n wait 3.05");
    EXPECT_EQ(sprite("BV2_BatCut_5.png").position(), (Vec2{232, 212}));
    EXPECT_EQ(sprite("BV2_Handle_5.png").position(), (Vec2{534, 213}));
}

TEST_F(Bat, EveryStickerAndGripGoesOnAndOnlyTheFirstPairCompletesTheLevel) {
    const std::vector<std::vector<int>> pages{{718, 564, 400, 208}, {695, 529, 371, 206}, {686, 494}};
    play("start BatView3 2");
    for (const char* part : {"Sticker", "Grip"}) {
        EXPECT_FALSE(sprite("SettingBack.png").isBusy());
        // The item number runs on across the pages, 4 + 4 + 2 = 10, and so keeps in step with the
        // numbered pictures.
        for (int item = 1; const std::vector<int>& page : pages) {
            for (const int y : page) {
                play(fmt::format("tap 722 {}", y));
                EXPECT_TRUE(isShown(fmt::format("BV3_{}_{}.png", part, item++)));
            }
            play("tap 731 55 \n wait 0.3");
        }
        play("tap 51 332 \n tap 731 854 \n tap 731 854 \n tap 731 854 \n wait 0.3");
    }
    EXPECT_EQ(countOf("particles success (7).plist"), 1);
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
}

TEST_F(Bat, QuickTapsLeaveNoThumbnailOnTheWrongPage) {
    play("start BatView3 2 \n tap 722 718 \n tap 731 55 \n wait 0.5");
    EXPECT_EQ(stickersOffered(), (std::vector{5, 6, 7, 8}));

    // The tap at 206 hits a slot that page two fills and page three leaves empty, so nothing of
    // page two may linger there.
    play("tap 731 55 \n tap 722 206 \n wait 0.5");
    EXPECT_EQ(stickersOffered(), (std::vector{9, 10}));
}

TEST_F(Bat, RandomGrabsAndPopupsOnUnevenFramesStillMakeABat) {
    // Both cuts, the truck bed, the table, the wood on it, and the shop's panel. The taps stay below the corner
    // buttons, or the child would soon say YES to the exit popup.
    constexpr std::array<Vec2, 6> targets{{{290, 470}, {630, 470}, {640, 340}, {384, 230}, {384, 260}, {722, 500}}};
    std::mt19937 random(1);
    // The sticker scene gives one of these bursts, as its own test counts, so the other has to
    // come from an earlier scene.
    const auto isDone = [this] { return countOf("scene BatView3") == 1 && countOf("particles success (7)") == 2; };

    play("start BatView1 2");
    for (int grab = 0; grab < 20000 && !isDone(); ++grab) {
        const Vec2 point{static_cast<float>(random() % 768), static_cast<float>(40 + (random() % 760))};
        grabImpatiently(random, point, targets[random() % targets.size()]);
    }
    ASSERT_TRUE(isDone());
    EXPECT_EQ(countOf("sound saw_wood"), 2);
    // The file ending keeps put_wood_on_table out of this count.
    EXPECT_EQ(countOf("sound put_wood.mp3"), 2);
    EXPECT_EQ(countOf("sound put_wood_on_table"), 2);
    EXPECT_EQ(countOf("scene"), 3);
}

} // namespace
} // namespace pavilion
