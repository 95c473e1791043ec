/*
 * Shows a banner and a larger picture that starts at scale 0, and notes taps in the game state.
 * The other methods work on that one picture, growing, placing or shrinking it, and randomAds uses
 * it as its clock.
 */
#include "shell/widgets/InHouseAds.h"

namespace pavilion {
namespace {

constexpr Rect fullScreenCloseArea{859, 635, 100, 100};
constexpr Rect rectangleCloseArea{626, 460, 100, 100};

} // namespace

InHouseAds::InHouseAds() {
    banner = addSprite("BannerAd_and_8.png", {512, 46});
    fullPicture = addSprite("FullAd_and_land_9.png", canvasCentre, {.scale = 0});
    closeButton = fullPicture->addSprite("close.png", {997, 743});
    listen();
    TouchOn();
}

void InHouseAds::randomAds() {
    game.AdsNo = randomInt(1, 7);
    banner->setPicture("BannerAd_and_8.png");
    // The delayed call runs this method again, and so each draw arranges the next.
    fullPicture->run(after(static_cast<float>(randomInt(7, 13)), call([this] { randomAds(); })));
}

void InHouseAds::FullAdsShow() {
    fullPicture->setPicture("FullAd_and_por_9.png");
    fullPicture->run(scaleTo(1, 1));
}

void InHouseAds::showRectangleAds() {
    fullPicture->setScale({0.29f, 0.33f});
    fullPicture->setPosition({511, 363});
}

void InHouseAds::closeAds() { fullPicture->run(scaleTo(0.5f, 0)); }

void InHouseAds::onTouchBegan(Vec2 touch) {
    // There is no return here: where the picture covers the banner, a touch off the close area
    // turns this 1 into a 2.
    if (banner->contains(touch)) {
        game.Whichadsclick = 1;
    }
    if (!fullPicture->contains(touch)) {
        return;
    }
    if ((game.isRectAds ? rectangleCloseArea : fullScreenCloseArea).contains(touch)) {
        closeButton->run(pulse(0.2f, 0.9f, 1));
        // The button's pulse takes 0.4 seconds, so it is seen whole before the picture shrinks.
        scheduleOnce(&InHouseAds::closeAds, 0.8f);
    } else {
        game.Whichadsclick = 2;
        game.whichAdds_open = 1;
    }
}

void InHouseAds::onBackKey() {
    stopAllEffects();
    unscheduleAll();
}

} // namespace pavilion
