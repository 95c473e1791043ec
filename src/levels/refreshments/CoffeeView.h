#pragma once

#include "levels/refreshments/HotDrinkScene.h"

namespace pavilion {

/// Makes coffee for the tea scene's customer. The panel offers cream patterns and, after Done, cups; every choice of
/// a cup completes the level.
class CoffeeView final : public HotDrinkScene, public Factories<CoffeeView> {
public:
    CoffeeView();

private:
    enum class PanelMode : std::uint8_t { creamPatterns, cupSets };

    void addCoffeeBowl();
    void slideBowl(float wait, Vec2 position);

    void bringFlavour(float wait) override;
    void onFlavourTaken() override { flavourTool->setPicture("co_spoon.png"); }
    void onFlavourCarried() override { flavourTool->setZOrder(5); }
    void pourFlavour(Vec2 droppedAt) override;

    void chooseThumbnail(int number) override;
    void onDone() override;
    void offerCupSets();

    Sprite* coffeeBowl = nullptr;
    Sprite* coffeeInBowl = nullptr;
    Sprite* coffeeBowlFront = nullptr;
    Sprite* creamSprite = nullptr;
    PanelMode panelMode = PanelMode::creamPatterns;
    bool cupSetsOffered = false;
};

} // namespace pavilion
