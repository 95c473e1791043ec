/*
 * Plays the refreshments hub and the tea and coffee scenes with scripted touches, then checks
 * sprites, sounds and scene changes. Tests either start a scene directly or let playUntil run the
 * tea or coffee script up to a named step, and go on from there. The shared helpers read which
 * customer waits and how far a stream has grown, and they work the panel of thumbnails. That panel
 * has two pages, so a test must turn it before it taps number 6 or higher.
 */
#include "support/GameTest.h"

#include <set>

namespace pavilion {
namespace {

using RefreshmentsHub = GameTest;

TEST_F(RefreshmentsHub, TheLastButtonTappedOpensInTheFirstTapsTime) {
    play("start FoodDrinkSubView 6 \n tap 548 212 \n wait 1 \n refuse sound");
    play("tap 216 599 \n wait 0.5 \n tap 216 212 \n wait 0.5 \n expect scene TeaView");
    // Both taps give their particles, but the scene opens 0.7 s after the first one. With 0.5 s
    // between the taps, that is 0.2 s after the second, whose scene wins.
    EXPECT_EQ(countOf("particles success.plist"), 2);
    EXPECT_NEAR(timesOf("scene TeaView").at(0) - timesOf("sound Button_Click").at(0), 0.7, 0.04);
}

TEST_F(RefreshmentsHub, BothWaysBackLeadToTheMapAndCancelAChoice) {
    for (const char* back : {"back", "tap 50 870"}) {
        // Each way back gets a freshly started hub. The 2 s wait outlasts the 0.7 s in which the
        // chosen scene would have opened.
        quit();
        play(fmt::format("start FoodDrinkSubView 6 \n tap 216 212 \n {} \n wait 2 \n expect scene LevelScreen", back));
        EXPECT_EQ(countOf("scene TeaView"), 0);
    }
}

class HotDrinks : public GameTest {
protected:
    static std::vector<int> customersShown() {
        std::vector<int> shown;
        for (const int number : {1, 2, 3}) {
            if (isShown(fmt::format("tea_char_{}_1.png", number))) {
                shown.push_back(number);
            }
        }
        return shown;
    }

    static float uncovered(std::string_view stream) {
        // The cast to a reference throws if the sprite is no progress timer, so a wrong picture
        // name fails the test instead of yielding a number.
        return dynamic_cast<ProgressTimer&>(sprite(stream)).percentage();
    }

    /// Taps thumbnail `number`, which must be on the page that shows.
    void tapThumbnail(int number) {
        // Both pages share these five rows: number 6 gives (6 - 1) % 5 = 0 and so lands on 708,
        // the top row, like number 1.
        constexpr std::array rows{708, 621, 535, 439, 345};
        play(fmt::format("tap 70 {}", rows.at((number - 1) % rows.size())));
    }
    void turnToSecondPage() { play("tap 69 230 \n wait 0.4"); }
    void pressDone() { play("tap 135 763"); }
};

TEST_F(HotDrinks, CoffeeIsMadeForWhicheverCustomerTheTeaSceneDrew) {
    std::set<int> met;
    // Fixed seeds keep the draw repeatable, and the eight together must bring up all three
    // customers.
    for (int seed = 1; seed <= 8; ++seed) {
        quit();
        play(fmt::format("seed {} \n start TeaView 6", seed));
        const std::vector<int> waiting = customersShown();
        // This has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(waiting.size(), 1U);
        met.insert(waiting.front());
        play("tap 556 199 \n wait 1 \n expect scene CoffeeView");
        EXPECT_EQ(customersShown(), waiting);
    }
    EXPECT_EQ(met.size(), 3U);
}

TEST_F(HotDrinks, TheFirstTapDecidesBetweenTeaAndCoffee) {
    // The second tap names the other drink. It must stay silent and open no scene, while the tea
    // goes on to its first tool, the teapot.
    play("start TeaView 6 \n tap 192 200 \n expect sound \n tap 556 199 \n wait 2.1 \n refuse sound \n refuse scene");
    EXPECT_FALSE(isShown("select_1.png"));
    EXPECT_EQ(sprite("Teapot_1.png").position(), (Vec2{643, 269}));
}

TEST_F(HotDrinks, WhatIsLetGoTooSoonGoesToItsOwnPlace) {
    struct Case {
        const char* script;
        const char* step;
        const char* takenAt;
        const char* picture;
        Vec2 endsAt;
    };
    // The resting place is listed apart from the point of touch because they can differ: the small
    // cup stays at 600 700 where it was dropped, and the coffee's sugar spoon is touched at y 292
    // but rests at 279.
    for (const auto& [script, step, takenAt, picture, endsAt] : std::to_array<Case>({
             {"tea", "water", "643 269", "Teapot_1.png", {643, 269}},
             {"tea", "milk", "643 269", "milk_pack_1.png", {643, 269}},
             {"tea", "tea leaves", "643 269", "teaPacket_1.png", {643, 269}},
             {"coffee", "coffee spoon", "653 370", "co_spoon.png", {643, 370}},
             {"tea", "small cup", "643 269", "Scup_1.png", {600, 700}},
             {"tea", "tray", "111 237", "FallCup.png", {111, 237}},
             {"tea", "sugar", "170 292", "sugar_spoon.png", {170, 292}},
             {"coffee", "sugar", "170 292", "sugar_spoon.png", {170, 279}},
         })) {
        playUntil(script, step);
        play(fmt::format("drag {} 600 700 1 \n expect sound tool_pick_up \n wait 1 \n refuse sound", takenAt));
        EXPECT_EQ(sprite(picture).position(), endsAt) << script << ", " << step;
    }
}

TEST_F(HotDrinks, AToolLetGoUnderTheExitPopupIsCarriedOnByTheNextTouch) {
    playUntil("tea", "water");
    // The finger lifts while the popup is open, so the teapot misses that release and stays at 600
    // 700 instead of going home.
    play("down 643 269 \n move 600 700 \n back \n up \n wait 0.5 \n tap 564 108");
    EXPECT_EQ(sprite("Teapot_1.png").position(), (Vec2{600, 700}));
    // This touch starts far from the teapot and still carries it on to the pouring.
    play("drag 100 100 300 300 \n wait 1 \n expect sound pouring_water");
}

TEST_F(HotDrinks, StreamsGrowFromTheDropAtTheirOwnPace) {
    struct Case {
        const char* script;
        const char* step;
        const char* stream;
        float afterTwoThirdsOfASecond;
    };
    for (const auto& [script, step, stream, share] : std::to_array<Case>({
             {"tea", "water", "water_3.png", 60},
             {"tea", "milk", "milk.png", 30},
             {"tea", "tea leaves", "teaFall_1.png", 40},
             {"coffee", "coffee spoon", "teaFall_1.png", 40},
             {"tea", "small cup", "TeaFall.png", 30},
             {"coffee", "small cup", "TeaFall.png", 10},
         })) {
        SCOPED_TRACE(fmt::format("{}, {}", script, step));
        playUntil(script, step);
        // No release is sent: a stream starts as soon as the held tool reaches its place. The
        // shares are then read at one fixed moment, for example 60 percent for water but 30 for
        // milk.
        play("down 643 310 \n move 400 400 \n wait 0.66");
        EXPECT_EQ(uncovered(stream), share);
        play("wait 2.5");
        EXPECT_FALSE(isShown(stream));
    }
}

TEST_F(HotDrinks, TheSwitchIsDeafWhileTheMachineBrewsAndAnEarlyPressCancelsItsRing) {
    playUntil("tea", "tea leaves");
    // The second press comes 0.8 s after the first, while the machine still brews, and must make
    // no sound.
    play("drag 643 269 400 450 \n tap 331 504 \n expect sound mixer_turn \n wait 0.8 \n tap 331 504 \n refuse sound");
    play("wait 0.3");
    EXPECT_TRUE(isShown("RoundHint.png"));
    // About 1.1 s after the first press the switch answers again. The hint ring that had come up
    // by then must be gone afterwards and not return.
    play("tap 331 504 \n expect sound mixer_turn \n wait 3");
    EXPECT_FALSE(isShown("RoundHint.png"));
}

TEST_F(HotDrinks, ASecondPressOnTheSwitchNeverCallsBackTheSmallCup) {
    for (const char* script : {"tea", "coffee"}) {
        SCOPED_TRACE(script);
        playUntil(script, "switch off");
        // Here the second press comes 0.9 s after the first and is accepted, which puts it right
        // beside the start of the next step.
        play("tap 331 504 \n expect sound mixer_turn \n wait 0.9 \n tap 331 504 \n expect sound mixer_turn");
        play("wait 0.4 \n drag 643 269 400 400 2 \n expect sound tool_pick_up \n wait 2");
        EXPECT_EQ(sprite("Scup_5.png").position(), (Vec2{327, 339}));
        // The cup now stands at 327 339. A touch there must not pick it up, as it would if the
        // late press had set the step back.
        play("tap 327 339 \n refuse sound tool_pick_up");
    }
}

TEST_F(HotDrinks, EveryTeaSetIsServedAndCompletesTheLevelAgain) {
    playUntil("tea", "cups");
    // The first page shows, so the up arrow leads nowhere and stays silent.
    play("tap 66 791 \n refuse sound");
    for (int set = 1; set <= 8; ++set) {
        if (set == 6) {
            turnToSecondPage();
        }
        tapThumbnail(set);
        play("wait 1.1 \n expect sound GameComplete.mp3");
        EXPECT_TRUE(isShown(fmt::format("cupSet_{}_3.png", set)));
    }
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
    // The down arrow follows the up arrow by 0.1 s, while the page still turns. It must be
    // ignored, which leaves the first page on show.
    play("tap 66 791 \n wait 0.1 \n tap 69 230 \n wait 0.4");
    EXPECT_TRUE(isShown("cup_thumb_1.png")) << "the second arrow came too soon";
}

TEST_F(HotDrinks, DoneBeforeAnyTeaSetSendsThePanelAwayWithoutCompleting) {
    playUntil("tea", "cups");
    pressDone();
    // The thumbnail is tapped again after the panel has left, to show that its old place no longer
    // serves a tea set.
    play("wait 2 \n tap 70 708 \n wait 2 \n refuse sound GameComplete");
    EXPECT_FALSE(isShown("Tea_panel.png"));
}

TEST_F(HotDrinks, CoffeeOffersTenCreamsThenEightCupsThenNothing) {
    playUntil("coffee", "cream");
    for (int cream = 1; cream <= 10; ++cream) {
        if (cream == 6) {
            turnToSecondPage();
        }
        tapThumbnail(cream);
        EXPECT_TRUE(isShown(fmt::format("Ccream_{}.png", cream)));
    }
    // The first Done swaps the creams for the cups without completing the level. The cups start on
    // their first page, so the loop below has to turn the page again at 6.
    pressDone();
    play("wait 1.1 \n refuse sound GameComplete");
    for (int set = 1; set <= 8; ++set) {
        if (set == 6) {
            turnToSecondPage();
        }
        tapThumbnail(set);
        play("expect sound GameComplete.mp3");
        EXPECT_TRUE(isShown(fmt::format("coSet_{}_2.png", set)));
    }
    EXPECT_FALSE(isShown("Ccream_thumb_9.png"));
    pressDone();
    play("wait 2");
    EXPECT_FALSE(isShown("Tea_panel.png"));
}

TEST_F(HotDrinks, TapsJustAfterDoneStillBringBackTheFirstPageOfCups) {
    constexpr const char* downArrow = "tap 69 230";
    // These are the up arrow, the lowest thumbnail, Done again and the down arrow, each tapped 0.1
    // s after Done while the panel is changing.
    for (const std::string_view hastyTap : {"tap 66 791", "tap 70 345", "tap 135 763", downArrow}) {
        SCOPED_TRACE(hastyTap);
        playUntil("coffee", "cream");
        // The other taps start from the second page, so that the cups must really return to the
        // first one. The down arrow starts from the first page, where it could turn the page.
        if (hastyTap != downArrow) {
            turnToSecondPage();
        }
        pressDone();
        play(fmt::format("wait 0.1 \n {} \n wait 1.5 \n refuse sound GameComplete", hastyTap));
        EXPECT_TRUE(isShown("co_thumb_1.png"));
        EXPECT_FALSE(isShown("co_thumb_6.png"));
    }
}

} // namespace
} // namespace pavilion
