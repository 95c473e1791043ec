#pragma once

#include "levels/common/HintArrow.h"
#include "levels/common/LevelScene.h"

namespace pavilion {

/// Level 9: five tools, in any order, each rub their own kind of blemish off a trophy. Clearing the cobweb
/// completes the level.
class TrophyCleaningView final : public LevelScene, public Factories<TrophyCleaningView> {
public:
    TrophyCleaningView();

    struct ToolDesign;

private:
    struct Blemish {
        Sprite* sprite;
        HintArrow* arrow;

        [[nodiscard]] bool isGone() const { return sprite->opacity() == 0; }
    };

    struct Tool {
        const ToolDesign* design;
        int number;
        Sprite* ring;
        Sprite* sprite;
        std::vector<Blemish> blemishes;
    };

    void addTools();

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;

    void take(Tool& tool);
    void carry(const Tool& tool, Vec2 touch);
    void rub(const Tool& tool, const Blemish& blemish);
    void finish(const Tool& tool);
    void touchEnd();

    void showToolHint();
    void hideToolHint();

    Sprite* background = nullptr;
    Sprite* sensor = nullptr;
    ParticleSystem* weldingSparks = nullptr;
    ParticleSystem* dustCloud = nullptr;
    std::vector<Tool> tools;
    Tool* currentTool = nullptr; ///< Null while none is being dragged.
};

} // namespace pavilion
