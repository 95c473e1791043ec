#pragma once

#include "levels/common/LevelScene.h"
#include "levels/refreshments/SaladPanel.h"

namespace pavilion {

/// Level 6: a plate, a spoon, up to five helpings of vegetables or fruit, then salt. The pepper completes the level.
class SaladView final : public LevelScene, public Factories<SaladView> {
public:
    SaladView();

private:
    /// The numbers are those of the order's pictures.
    enum class Order : std::uint8_t { vegetables = 1, fruit = 2 };

    struct Shaker {
        int number = 0;
        Sprite* sprite = nullptr;
        ParticleSystem* grains = nullptr;
    };

    void addTable();
    void addPanels();
    Shaker addShaker(int number, Vec2 position, const std::string& grains);

    void onTouchBegan(Vec2 touch) override;
    void tapPanel(SaladPanel& panel, Vec2 touch);
    void lay(Sprite& tableware, const std::string& picture);
    void addHelping(SaladPanel& panel, std::size_t thumb);
    void closePanel(SaladPanel& panel);
    void resetVariables();

    void tapShakers(Vec2 touch);
    void shake(const Shaker& shaker);

    [[nodiscard]] std::array<SaladPanel*, 4> panels() const { return {platePanel, spoonPanel, fruitPanel, vegPanel}; }

    Order orderKind = Order::vegetables;
    std::size_t pickCount = 0;

    Sprite* plateSprite = nullptr;
    Sprite* spoonSprite = nullptr;
    SaladPanel* platePanel = nullptr;
    SaladPanel* spoonPanel = nullptr;
    SaladPanel* fruitPanel = nullptr;
    SaladPanel* vegPanel = nullptr;
    Sprite* flyingItem = nullptr;
    std::vector<Sprite*> pickSlots;
    std::array<Shaker, 2> seasoningTools; ///< The salt, then the pepper.
};

} // namespace pavilion
