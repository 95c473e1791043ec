#pragma once

#include "levels/refreshments/HotDrinkScene.h"

namespace pavilion {

/// Asks whether the customer would like tea or coffee, and makes the tea. Every choice of a cup completes the level.
class TeaView final : public HotDrinkScene, public Factories<TeaView> {
public:
    TeaView();

private:
    void addChoice();
    void onTouchBegan(Vec2 touch) override;
    void choose(std::size_t button);
    void teaViewStart();

    void bringFlavour(float wait) override { flavourTool->run(slideAfter(wait, toolRestPos)); }
    void pourFlavour(Vec2 droppedAt) override;
    void chooseThumbnail(int number) override;

    Layer* choiceLayer = nullptr;
    std::array<Sprite*, 2> choiceButtons{};
    std::array<Sprite*, 2> choiceMarks{};
};

} // namespace pavilion
