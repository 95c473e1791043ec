/*
 * Builds the title screen and takes the player on from it. The constructor starts the music and
 * places the sprites away from their resting spots, then EntryEffect brings them in after 1 second
 * and schedules IdeaEffect, which sets off the endless pulses 2 seconds later. A press on a button
 * bounces it at once and acts through a timer.
 */
#include "shell/MainScreen.h"

#include "engine/Director.h"

namespace pavilion {
namespace {

constexpr Vec2 titleStart{393, 1494};
constexpr Vec2 titleSpot{393, 794};
constexpr Vec2 playButtonPerch{212, 857};
constexpr Vec2 playButtonSpot{381, 113};
constexpr Vec2 moreAppsSpot{67, 882};

} // namespace

MainScreen::MainScreen() {
    callHost(HostCall::cacheInterstitial);
    director().audio().playMusic("bg_music.mp3");
    director().audio().setMusicVolume(0.2f);
    game.isFromMainScreen = true;

    addBackground("MainScreen_Bg.png");
    CreateObjects();
}

void MainScreen::CreateObjects() {
    backTitle = addSprite("MS_Title1.png", titleStart);
    frontTitle = addSprite("MS_Title2.png", titleStart, {.z = 5});
    // The character slides level from x -685 to 385 in 1 second, the same second that EntryEffect
    // waits.
    addSprite("MS_Char.png", {-685, 336})->run(slideIn(1, {385, 336}));
    playButton = addSprite("MS_Btn_1.png", {393, 1594}, {.scale = 0.6f});
    moreAppsButton = addSprite("MS_Btn_2.png", {67, 1594});
    scheduleOnce(&MainScreen::EntryEffect, 1);
}

void MainScreen::EntryEffect() {
    backTitle->run(slideIn(1, titleSpot));
    // The sound sits behind the slide in the sequence, so it plays when the title has landed.
    frontTitle->run(sequence(slideIn(1, titleSpot), call([] { playEffect("pavilion-day-out.mp3"); })));

    // The play button arrives tucked into the title, and hops out in front of it.
    playButton->run(slideIn(1, playButtonPerch));
    playButton->run(after(1.5f, spawn(jumpTo(1, playButtonSpot, 400, 1), scaleTo(1, 1))));
    // The hop starts at 1.5, so this falls 0.2 seconds into it. Order 6 is one above the front
    // title's 5.
    playButton->run(after(1.7f, call([this] { playButton->setZOrder(6); })));
    moreAppsButton->run(after(1, slideIn(0.5f, moreAppsSpot)));

    scheduleOnce(&MainScreen::IdeaEffect, 2);
}

void MainScreen::IdeaEffect() {
    moreAppsButton->run(forever(sequence(scaleTo(0.4f, 0.8f), scaleTo(0.7f, 1), delay(1))));
    // One round narrows the button, restores it, flattens it, restores it and rests: 0.4 + 0.4 +
    // 0.4 + 0.7 + 0.5 = 2.4 seconds.
    playButton->run(
        forever(sequence(pulse(0.4f, {0.8f, 1}, 1), scaleTo(0.4f, {1, 0.8f}), scaleTo(0.7f, 1), delay(0.5f))));
    backTitle->run(forever(titlePulse()));
    frontTitle->run(forever(titlePulse()));
}

void MainScreen::onTouchBegan(Vec2 touch) {
    if (playButton->contains(touch)) {
        playButton->run(pressBounce());
        playAlone("playful_reveal_melodic_14.mp3");
        showTouchBurst(touch, 20);
        // The bounce takes 0.2 seconds each way, so it is over before the fade begins.
        scheduleOnce(&MainScreen::RedirectToLevel, 0.5f);
    } else if (moreAppsButton->contains(touch)) {
        moreAppsButton->run(pressBounce());
        playAlone("Button_Click.mp3");
        scheduleOnce(&MainScreen::MoreApp, 0.5f);
    }
}

void MainScreen::MoreApp() {
    TouchOn();
    callHost(HostCall::showMore);
}

void MainScreen::onBackKey() { director().end(); }

} // namespace pavilion
