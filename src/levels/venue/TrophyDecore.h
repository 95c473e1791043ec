#pragma once

#include "levels/common/LevelScene.h"

#include <bitset>

namespace pavilion {

/// Level 10: a trophy is put together from a cup, handles, a badge and a stand. The cup sets the style of the rest.
class TrophyDecore final : public LevelScene, public Factories<TrophyDecore> {
public:
    static constexpr std::size_t partCount = 4;

    TrophyDecore();

private:
    void CreateObject();
    void onTouchBegan(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;

    void showChoices(std::size_t category);
    [[nodiscard]] std::vector<std::string> picturesOfChoices() const;
    void choose(int choice);
    void TrophyPositions();

    std::array<Sprite*, partCount> parts{};
    std::array<Sprite*, partCount> categoryButtons{};
    std::vector<Sprite*> choiceSlots;
    std::size_t currentCategory = 0;
    int trophyStyle = 1;
    std::bitset<partCount> isPartChosen;
    bool isDecorated = false;
};

} // namespace pavilion
