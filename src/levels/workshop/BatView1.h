#pragma once

#include "levels/common/HintArrow.h"
#include "levels/common/LevelScene.h"

namespace pavilion {

/// Level 2 begins in the wood: two willows are sawn down, and their logs are loaded onto a truck.
class BatView1 final : public LevelScene, public Factories<BatView1> {
public:
    BatView1();

    struct TreeDesign;

private:
    struct Tree {
        const TreeDesign* design = nullptr;
        Sprite* base = nullptr;
        Sprite* top = nullptr;
        Sprite* log = nullptr;
        HintArrow* arrow = nullptr;
        HintArrow* logArrow = nullptr;

        [[nodiscard]] bool isStanding() const { return isReady(*base); }
    };

    void CreateObject();
    void addTruck();
    void addArrows();

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;

    void takeSaw();
    void dropSaw();
    void fell(const Tree& tree);
    void callTruck();

    void takeLog(const Tree& tree);
    void dropLog();
    void driveOff();
    void RedirectToNext() { goTo(SceneId::BatView2); }

    std::array<Tree, 2> trees; ///< Left, then right.
    Sprite* saw = nullptr;
    std::array<Sprite*, 2> truckLayers{}; ///< Behind the logs, then in front of them.
    std::array<Sprite*, 2> tyres{};
    HintArrow* sawArrow = nullptr;
    HintArrow* bedArrow = nullptr;

    int cutCount = 0;
    int loadedCount = 0;
    bool isSawHeld = false;
    const Tree* heldLog = nullptr; ///< The tree whose log is being dragged, if any is.
};

} // namespace pavilion
