/*
 * Handles the corner buttons of a level and the drop-down. Most taps pulse the button at once and
 * run their command from a one-shot timer a little later, while isPanelBusy keeps the drop-down
 * shut. Level_page is where the back button, the back key and the drop-down meet: it hangs an
 * ExitPopoupView on the panel and raises the panel until NO is tapped.
 */
#include "shell/widgets/setting_penal.h"

#include "engine/Director.h"
#include "shell/HostActivity.h"
#include "shell/Routes.h"
#include "shell/widgets/ExitPopoupView.h"

#include <algorithm>

namespace pavilion {
namespace {

constexpr int lastLevelWithAds = 4;

enum GearItem : std::uint8_t { gear, home, levels, moreApps };

// A drop-down item's tag says whether it takes taps.
constexpr int liveTag = 10;
constexpr int foldedTag = 100;

Vec2 gearSpot() { return {50 - static_cast<float>(game.i5_Width), 870}; }

} // namespace

setting_penal::setting_penal() {
    // A level has to start with both flags down: Level_page refuses to open the popup under the
    // first, and the popup's own gate is closed under the second.
    game.isExitShow = false;
    game.isLoadingScreen = false;
    if (game.whichLevel >= 1 && game.whichLevel <= lastLevelWithAds) {
        // The interstitial is shown at 0.3 seconds and the next one is requested only at 1.
        scheduleOnce(&setting_penal::showFullAds, 0.3f);
        scheduleOnce(&setting_penal::cacheFullAds, 1);
    }
    addDropDown();
    stayBusy(1.5f);
    listen();
    prefetchPictures(ExitPopoupView::pictures());
}

void setting_penal::level_btn_effect() const { settingBackButton->run(forever(buttonPulse(0.3f))); }

void setting_penal::onTouchBegan(Vec2 touch) {
    if (moreAppsButton->contains(touch)) {
        press(*moreAppsButton, &setting_penal::more_app);
    } else if (settingBackButton->contains(touch)) {
        press(*settingBackButton, &setting_penal::Level_page);
    }
    // If a corner button was hit, press() has just set isPanelBusy, so this call drops the touch.
    // The gear depends on that: with i5_Width at 0 it sits at 50, 870, the very spot where the
    // back button is first put.
    tapDropDown(touch);
}

void setting_penal::press(Sprite& button, void (setting_penal::*command)()) {
    playEffect("buttons.mp3");
    stayBusy(0.4f);
    // The pulse takes 0.1 seconds each way, so the command runs as it ends.
    scheduleOnce(command, 0.2f);
    button.run(buttonPulse(0.1f));
}

void setting_penal::stayBusy(float seconds) {
    isPanelBusy = true;
    scheduleOnce(&setting_penal::Touch_true, seconds);
}

Action setting_penal::buttonPulse(float seconds) const {
    // With buttonScale at 1 the button shrinks to 0.95 of scalefactoravg and returns to the whole
    // of it.
    return pulse(seconds, scalefactoravg * (buttonScale - 0.05f), scalefactoravg * buttonScale);
}

void setting_penal::Level_page() {
    // The back key can call this while the popup is up, and a second popup must not be added.
    if (game.isExitShow) {
        return;
    }
    // The popup rides on the panel, so the panel rises over all of the level for as long as it is up.
    add(ExitPopoupView::create(), overlayZ)->onClosed = [this, z = zOrder()] { setZOrder(z); };
    // The callback above has already captured the old order. Raised any earlier, the panel would
    // get this maximum back from NO.
    setZOrder(std::numeric_limits<int>::max());
    storeFlag(preference::rectads, true);
}

void setting_penal::Home_page() {
    stopAllEffects();
    stopActions();
    // Drops commands that still wait on a timer, so none of them runs during the change of scene.
    unscheduleAll();
    goTo(SceneId::MainScreen, 0);
}

void setting_penal::more_app() { callHost(HostCall::showMore); }

void setting_penal::showFullAds() { callHost(HostCall::showInterstitial); }

void setting_penal::cacheFullAds() { callHost(HostCall::cacheInterstitial); }

void setting_penal::menuCloseCallback() { director().end(); }

void setting_penal::addDropDown() {
    for (int number = 1; auto& item : gearItems) {
        // The items get orders 4, 3, 2 and 1, so the gear lies over the others, which share its
        // spot.
        item = addSprite(fmt::format("Setting_{}.png", number), gearSpot(), {.z = 5 - number, .scale = 0});
        item->setTag(foldedTag);
        ++number;
    }
    gearItems[gear]->setTag(liveTag);
    gearItems[moreApps]->setPicture("more-apps.png");
}

void setting_penal::tapDropDown(Vec2 touch) {
    const auto* hit =
        std::ranges::find_if(gearItems, [&](Sprite* item) { return item->contains(touch) && item->tag() == liveTag; });
    if (isPanelBusy || hit == gearItems.end()) {
        return;
    }
    playEffect("buttons.mp3");
    Sprite& item = **hit;
    switch (hit - gearItems.begin()) {
    case gear: toggleGear(); break;
    case home: scheduleOnce(&setting_penal::Home_page, 0.2f); break;
    case levels:
        item.setScale(scalefactoravg * buttonScale);
        item.stopActions();
        stayBusy(0.8f);
        scheduleOnce(&setting_penal::Level_page, 0.4f);
        break;
    default:
        stayBusy(0.8f);
        scheduleOnce(&setting_penal::more_app, 0.4f);
        break;
    }
    item.run(buttonPulse(0.3f));
}

void setting_penal::toggleGear() {
    isGearOpen = !isGearOpen;
    stayBusy(0.8f);
    scheduleOnce(isGearOpen ? &setting_penal::Setting_btn_effect_Open : &setting_penal::Setting_btn_effect_Close, 0);
    gearItems[gear]->run(rotateTo(0.3f, isGearOpen ? 720 : -720));
}

void setting_penal::Setting_btn_effect_Close() {
    // The gear is left out: it stays in place and keeps its live tag, or it could not be tapped
    // again.
    for (const GearItem item : {home, levels, moreApps}) {
        gearItems.at(item)->run(moveTo(0.5f, gearSpot()));
        gearItems.at(item)->setTag(foldedTag);
    }
}

} // namespace pavilion
