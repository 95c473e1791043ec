#pragma once

#include "levels/workshop/BallScene.h"

namespace pavilion {

/// Level 1, first scene: lumps of carbon are melted, poured into a mould, pressed into cores and washed.
class BallMaker final : public BallScene, public Factories<BallMaker> {
public:
    BallMaker();

private:
    static constexpr std::size_t ballsInBatch = 8;
    static constexpr HintMode tapBlackBowl{{276, 554}};
    static constexpr HintMode takeFromPlate{{588, 444}};

    void onTouchBegan(Vec2 touch) override;
    void showToolHint() override;

    // Melting: BallMaker.cpp.
    void addStoveView();
    void touchStoveView(Vec2 touch);
    void takeCarbon(std::size_t index);
    void dropIntoBowl(Sprite& piece);

    Node* stoveView = nullptr;
    Sprite* bowlContent = nullptr;
    std::vector<Sprite*> carbon;
    std::size_t carbonCount = 0;
    EffectId stoveSoundId = 0;

    // Pouring and pressing: BallMakerTray.cpp.
    void addTrayView();
    void touchTrayView(Vec2 touch);
    void pour();
    void fillLiquid();
    void press();
    void showBottomBall();
    void showTopBall();
    void showRowOfBalls(std::size_t firstCup);
    void takeTrayBall(std::size_t index);
    void dropOntoPlate(Sprite& ball);

    Node* trayView = nullptr;
    Sprite* tray = nullptr;
    Sprite* trayPlate = nullptr;
    Sprite* blackBowl = nullptr;
    Sprite* stream = nullptr;
    Sprite* machine = nullptr;
    std::vector<Sprite*> cups; ///< Each is first the liquid in a cup, and then the ball made of it.
    std::vector<Sprite*> plateBalls;
    std::size_t fillCount = 0;
    int pressCount = 0;
    std::size_t plateCount = 0;
    EffectId pourSoundId = 0;

    // Washing: BallMakerTank.cpp.
    void addTankView();
    void touchTankView(Vec2 touch);
    void takePlateBall(std::size_t index);
    void dropIntoTank(Sprite& ball);
    void raiseNextBall(float delay);
    void takeOutOfTank(std::size_t index);
    void putBackOnPlate(Sprite& ball);
    void redirToLyr4();

    Node* tankView = nullptr;
    Sprite* tank = nullptr;
    Sprite* tankPlate = nullptr;
    std::vector<Sprite*> tankBalls;
    std::size_t tankCount = 0;
    bool isTakingOut = false;
};

} // namespace pavilion
