/*
 * Plays the juice scene from the customer's order to the last sip and checks pictures, places and
 * sounds along the way. The order is read from the pictures on show: fruit and customer are
 * numbers, and the same fruit number must turn up again in the dish, the pouring stream, the glass
 * and the straw. Fruit and ice go into the mixer, which is switched on and off before its jug is
 * poured. Other tests disturb this course with early, repeated or misplaced touches.
 */
#include "support/GameTest.h"

#include <set>

namespace pavilion {
namespace {

class Juice : public GameTest {
protected:
    /// The number for which the picture is on show, or 0.
    static int shownNumber(fmt::format_string<int&> pictures) {
        // The lowest number on show wins. The loop variable cannot be const, since the format
        // string is typed for int&.
        for (int number = 1; number <= 9; ++number) {
            if (isShown(fmt::format(pictures, number))) {
                return number;
            }
        }
        return 0;
    }

    void tapThumb(int number) {
        // An arrow is tapped even if its page already shows, which is harmless because a pointless
        // tap is ignored. Number 7 turns down and lands on 708 - 90 * 1 = 618.
        play(number > 5 ? "tap 69 230 \n wait 0.4" : "tap 66 803 \n wait 0.4");
        play(fmt::format("tap 70 {}", 708 - 90 * ((number - 1) % 5)));
    }

    // The glass is moved through its parent node, so the parent's position tells where it has
    // gone.
    static Vec2 glassOffset() { return sprite("jGlass_2.png").parent()->position(); }
};

TEST_F(Juice, EveryOrderCanBeMadeWithAnyStrawAndReachesItsCustomer) {
    constexpr std::array mouths = std::to_array<Vec2>({{-300, 244}, {-320, 234}, {-320, 224}});
    std::set<int> fruits;
    std::set<int> customers;
    // Seeds are tried until all nine fruits and all three customers have come up, with 99 as the
    // limit.
    for (int seed = 1; seed < 100 && (fruits.size() < 9 || customers.size() < 3); ++seed) {
        quit();
        play(fmt::format("seed {} \n start JuiceView 6 \n wait 1.2", seed));
        const int fruit = shownNumber("jPopJuice_{}.png");
        const int customer = shownNumber("tea_char_{}_1.png");
        const bool isNewFruit = fruits.insert(fruit).second;
        // The insert stands first in the condition so that the customer is recorded for each seed.
        // An order is played if either its fruit or its customer is new.
        if (!customers.insert(customer).second && !isNewFruit) {
            continue;
        }
        tapThumb(fruit);
        play("wait 2.2");
        EXPECT_EQ(shownNumber("JFoodInDish_{}.png"), fruit);
        play("drag 159 200 375 400 \n drag 622 200 375 400 \n tap 375 213 \n wait 1.6 \n tap 375 213 \n wait 2.2");
        play("drag 375 400 617 300 \n wait 1");
        EXPECT_EQ(shownNumber("jFallFromM_{}.png"), fruit);
        EXPECT_EQ(shownNumber("juice_{}.png"), fruit);
        play("wait 3");
        tapThumb(fruit);
        EXPECT_EQ(shownNumber("JStrow_{}.png"), fruit);
        play("tap 317 288 \n wait 2");
        // The customer's number picks the place of the mouth; if no customer was found, at()
        // throws on the bad index.
        EXPECT_EQ(glassOffset(), mouths.at(customer - 1));
    }
    EXPECT_EQ(fruits.size(), 9);
    EXPECT_EQ(customers.size(), 3);
}

TEST_F(Juice, NothingStartsBeforeTheWantedFruitIsPicked) {
    playUntil("juice", "wanted fruit");
    play("wait 3 \n drag 159 200 375 400 \n drag 622 200 375 400 \n tap 375 213 \n refuse sound");
    EXPECT_EQ(shownNumber("JFoodInDish_{}.png"), 0);
    EXPECT_EQ(countOf("sound GameComplete.mp3"), 0);
}

TEST_F(Juice, ArrowsIgnoreHastyAndPointlessTaps) {
    playUntil("juice", "wrong fruit");
    // The up arrow is silent on the first page. After the down arrow it is tapped again 0.2 s into
    // the turn, and must not undo it.
    play("tap 66 803 \n refuse sound \n tap 69 230 \n expect sound Button_Click \n wait 0.2 \n tap 66 803");
    play("wait 0.5 \n tap 69 230 \n refuse sound");
    EXPECT_EQ(shownNumber("jIcon_thumb_{}.png"), 6);
}

TEST_F(Juice, WhatIsLetGoElsewhereGoesHomeAndTheExitPopupStrandsNothing) {
    struct Case {
        const char* step;
        const char* picture;
        Vec2 home;
        const char* drop;
        const char* sound;
    };
    for (const auto& [step, picture, home, drop, sound] : {
             Case{"fruit dish", "JFoodInDish_6.png", {159, 215}, "375 400", "add_veg_fruit"},
             Case{"ice", "IceInPlate.png", {622, 258}, "375 400", "Ice cubes fall"},
             Case{"pour", "JMixtureJug_1.png", {397, 363}, "617 300", "pour_juice"},
         }) {
        playUntil("juice", step);
        const std::string carryOff = fmt::format("down {0} {1} \n move {0} 700", home.x, home.y);
        play(carryOff + "\n up");
        EXPECT_EQ(sprite(picture).position(), home);

        // This time the release falls under the popup, so the thing stays out at y 700. The next
        // drag has to start there and still complete the step.
        play(carryOff + "\n back \n up \n wait 0.5 \n tap 564 108 \n wait 1");
        play(fmt::format("drag {} 700 {} \n wait 1 \n expect sound {}", home.x, drop, sound));
    }
}

TEST_F(Juice, ASecondPressOnTheSwitchNeverSetsTheStepBack) {
    playUntil("juice", "switch off");
    // The jug is dragged 0.2 s after the second press; pouring and serving must still follow.
    play("tap 375 213 \n wait 1.3 \n tap 375 213 \n wait 0.2 \n drag 375 400 617 300 2 \n wait 4");
    play("expect sound pour_juice \n tap 317 288 \n wait 1.3 \n expect sound waterDrink");
}

TEST_F(Juice, HastyPressesLeaveTheMixerInOnePieceAndFullOfJuice) {
    playUntil("juice", "ice");
    play("drag 622 200 375 400 \n wait 1.5");
    EXPECT_FALSE(isShown("juice_6.png"));
    // Two presses 0.05 s apart could catch the mixer mid-shake. Its parts must end at their exact
    // resting places, and the juice must still appear.
    play("tap 375 213 \n wait 0.05 \n tap 375 213 \n wait 2");
    EXPECT_EQ(sprite("JMixture.png").position(), (Vec2{396, 362}));
    EXPECT_EQ(sprite("JMixtureJug_1.png").position(), (Vec2{397, 363}));
    EXPECT_EQ(sprite("JMixtureJug_top.png").position(), (Vec2{383, 503}));
    EXPECT_TRUE(isShown("juice_6.png"));
}

TEST_F(Juice, TheRingPointsAtTheGlassWhichIsServedOnlyOnce) {
    playUntil("juice", "serve");
    EXPECT_EQ(sprite("RoundHint.png").position(), (Vec2{317, 288}));
    // The second tap comes while the glass is on its way and must not start another drink.
    play("tap 317 288 \n wait 0.2 \n tap 317 288 \n wait 4");
    EXPECT_EQ(countOf("sound waterDrink.mp3"), 1);
    EXPECT_FALSE(isShown("RoundHint.png"));
    EXPECT_FALSE(isShown("jGlass_2.png"));
    EXPECT_TRUE(sprite("SettingBack.png").isBusy());
}

} // namespace
} // namespace pavilion
