#pragma once

#include "shell/GameLayer.h"

namespace pavilion {

/// Asks whether to leave the level, which runs on behind it. A touch that begins on it is its alone.
class ExitPopoupView final : public GameLayer, public Factories<ExitPopoupView> {
public:
    ExitPopoupView();

    /// What it shows, for a scene to have decoded before the popup is asked for.
    static std::vector<std::string> pictures();

    /// Called when NO takes the popup away.
    std::function<void()> onClosed = [] {};

    /// Shrinks away the popup's loading dots, of which it draws none.
    void dotAction() const;

private:
    [[nodiscard]] bool isGateClosed() const override { return game.isLoadingScreen; }
    void onTouchBegan(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override { logTouch(touch); }
    void onBackKey() override;

    void more_app();
    void close();

    Layer* popupLayer = nullptr;
    Sprite* noButton = nullptr;
    Sprite* moreButton = nullptr;
    Sprite* yesButton = nullptr;
    std::vector<Sprite*> dots; ///< The popup makes no loading dots, so this stays empty.
};

} // namespace pavilion
