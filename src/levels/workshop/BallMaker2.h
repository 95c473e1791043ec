/*
 * Declares a scene of three views, for boiling, cutting and sewing, all built by the constructor.
 * Each view has its own touch handler, and onTouchBegan calls only that of the active view. The
 * state is grouped the same way, with separate sprites and counters for each view.
 */
#pragma once

#include "levels/workshop/BallScene.h"

namespace pavilion {

/// Level 1, second scene: the cores are boiled, leather is cut for them, and a machine sews it on.
class BallMaker2 final : public BallScene, public Factories<BallMaker2> {
public:
    BallMaker2();

private:
    static constexpr HintMode takeLeather{{207, 831}};

    void onTouchBegan(Vec2 touch) override;

    // Boiling: BallMaker2.cpp.
    void addBoilingView();
    void touchBoilingView(Vec2 touch);
    // Sends off one core per call and changes the view after the last, so it relies on being
    // called once for each core.
    void ballToPlate();

    Node* boilingView = nullptr;
    std::vector<Sprite*> cores;
    // Cores already sent off, and so also the index of the next one.
    std::size_t coreCount = 0;

    // Cutting and stacking: BallMaker2Cutting.cpp.
    void addCuttingView();
    void touchCuttingView(Vec2 touch);
    void PencilAction();
    void KnifeAction();
    void reveal(ProgressTimer& outline);
    void stopSketch();
    void showMate();
    void takePanel(std::size_t index);
    void stack(Sprite& panel);

    Node* cuttingView = nullptr;
    Sprite* sheet = nullptr;
    Sprite* pencil = nullptr;
    Sprite* knife = nullptr;
    std::vector<ProgressTimer*> shapeLines;
    std::vector<ProgressTimer*> cutPanels;
    std::size_t pencilTaps = 0;
    std::size_t knifeTaps = 0;
    std::size_t stackedCount = 0;
    EffectId pencilSoundId = 0;
    EffectId knifeSoundId = 0;

    // Sewing: BallMaker2Rolling.cpp.
    void addRollingView();
    void touchRollingView(Vec2 touch);
    void feedMachine();
    void ballComeEffect();

    Node* rollingView = nullptr;
    Sprite* roller = nullptr;
    Sprite* machine = nullptr;
    Sprite* cutPiece = nullptr;
    std::vector<Sprite*> balls;
    std::size_t ballCount = 0;
    EffectId machineSoundId = 0;
};

} // namespace pavilion
