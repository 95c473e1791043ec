#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// The two corner buttons of every level: back, which asks whether to leave, and more apps. It also holds a gear's
/// drop-down, which is built at scale 0 and so never opens.
class setting_penal final : public GameLayer, public Factories<setting_penal> {
public:
    setting_penal();

    // A finished level calls these two, after which the back button pulses, inviting the player to leave.

    void Setting_btn_effect_Open() {}
    void level_btn_effect() const;

    // A scene may move these out of the way of its own things.
    Sprite* const moreAppsButton = addSprite("more-apps.png", {720, 870});
    Sprite* const settingBackButton = addSprite("SettingBack.png", {50, 870});

private:
    void onTouchBegan(Vec2 touch) override;
    void onBackKey() override { Level_page(); }
    void press(Sprite& button, void (setting_penal::*command)());
    void stayBusy(float seconds);
    void Touch_true() { isPanelBusy = false; }
    [[nodiscard]] Action buttonPulse(float seconds) const;

    void Level_page();
    void Home_page();
    void more_app();
    void showFullAds();
    void cacheFullAds();
    void menuCloseCallback();
    /// The rewarded video is the level map's alone.
    void video_effect() {}

    void addDropDown();
    void tapDropDown(Vec2 touch);
    void toggleGear();
    void Setting_btn_effect_Close();

    std::array<Sprite*, 4> gearItems{};
    bool isGearOpen = false;
    bool isPanelBusy = false; ///< Guards only the drop-down.
    float buttonScale = 1;
};

} // namespace pavilion
