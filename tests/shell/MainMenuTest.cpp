/*
 * Taps the main menu while its play button is still moving and while a popup flag is up, and
 * checks which sounds, scenes and host calls follow.
 */
#include "support/GameTest.h"

namespace pavilion {
namespace {

using MainMenu = GameTest;

TEST_F(MainMenu, ThePlayButtonCanBeCaughtOnItsHop) {
    play("start MainScreen 0 \n wait 3");
    // No frame passes between two `play` calls, so the position read here still holds when the tap
    // begins.
    const Vec2 hopping = sprite("MS_Btn_1.png").position();
    ASSERT_GT(hopping.y, 200) << "still on its way down";
    play(fmt::format("tap {} {} \n expect sound playful_reveal_melodic_14.mp3 \n wait 1 \n expect scene LevelScreen",
                     hopping.x, hopping.y));
}

TEST_F(MainMenu, UnderAPopupFlagItTakesNoTouchButTheBackKeyStillEndsTheGame) {
    for (bool GameState::*flag : {&GameState::isExitShow, &GameState::isLoadingScreen}) {
        quit();
        // Expecting this sound first puts it behind the `refuse sound` below.
        play("start MainScreen 0 \n wait 4 \n expect sound pavilion-day-out.mp3");
        game.*flag = true;
        play("tap 381 113 \n tap 67 882 \n wait 1 \n refuse sound \n refuse host \n refuse particles \n back \n "
             "expect quit");
    }
}

} // namespace
} // namespace pavilion
