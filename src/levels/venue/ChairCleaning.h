#pragma once

#include "levels/common/ChunkedEffect.h"
#include "levels/common/HintArrow.h"
#include "levels/common/LevelScene.h"

namespace pavilion {

/// Level 4: a brush, a mop and a broom come in turn, each for its own stains. Then the litter goes into a bin.
class ChairCleaning final : public LevelScene, public Factories<ChairCleaning> {
public:
    ChairCleaning();

    struct ToolDesign;

private:
    /// A stain or a piece of litter.
    struct Mess {
        Sprite* sprite;
        Vec2 home;
        HintArrow* arrow;

        [[nodiscard]] bool isGone() const { return sprite->opacity() == 0; }
    };

    struct Tool {
        const ToolDesign* design;
        Sprite* sprite;
        std::vector<Mess> stains;
    };

    void addTools();
    void addLitter();
    Mess addMess(const std::string& picture, Vec2 home);

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;
    void touchEnd();

    void takeTool(Vec2 touch);
    void scrub(Vec2 touch);
    void finishTool();

    [[nodiscard]] bool isBinStage() const { return currentTool == tools.size(); }
    void bringBin();
    void takeLitter(Vec2 touch);
    void carryLitter(Vec2 touch);
    void finishLevel();

    void showToolHint();
    void hideToolHint();

    std::vector<Tool> tools;
    std::vector<Mess> litter;
    Sprite* binRear = nullptr;
    Sprite* binFront = nullptr;
    Sprite* const sensor = addSensorDot();
    ChunkedEffect* const workSound = ChunkedEffect::addTo(*this);

    std::size_t currentTool = 0; ///< The one whose turn it is; no other can be taken.
    const Mess* heldDust = nullptr;
    bool isDragging = false;
};

} // namespace pavilion
