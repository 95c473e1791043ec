#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// The game's own advertisements: a banner and a picture that can be closed. Taps are noted in the game state.
/// No scene shows it.
class InHouseAds final : public GameLayer, public Factories<InHouseAds> {
public:
    InHouseAds();

    /// Draws a new advertisement now, and again every 7 to 13 seconds.
    void randomAds();
    void FullAdsShow();
    void showRectangleAds();
    void closeAds();

private:
    [[nodiscard]] bool isGateClosed() const override { return false; }
    void onTouchBegan(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override { logTouch(touch, "POSX", "POSY"); }
    void onBackKey() override;

    Sprite* banner = nullptr;
    Sprite* fullPicture = nullptr;
    Sprite* closeButton = nullptr;
};

} // namespace pavilion
