#pragma once

#include "levels/common/LevelMotions.h"
#include "levels/common/LevelScene.h"
#include "levels/refreshments/ThumbPanel.h"
#include "shell/widgets/Hint.h"

namespace pavilion {

/// Level 6: the fruit that a customer asks for goes through the mixer with some ice, and is served with a straw.
class JuiceView final : public LevelScene, public Factories<JuiceView> {
public:
    JuiceView();

private:
    enum class Step : std::uint8_t { chooseFruit, fruitDish, ice, switchOn, switchOff, pour, strawOrServe, served };

    static constexpr int fruitCount = 9;
    static constexpr int strawCount = 9;
    static constexpr Vec2 fruitDishHome{159, 215};
    static constexpr Vec2 iceDishHome{622, 208};
    static constexpr Vec2 iceAboveDish{0, 50};
    static constexpr Vec2 baseHome{396, 362};
    static constexpr Vec2 buttonHome{375, 213};
    static constexpr Vec2 jugHome{397, 363};
    static constexpr Vec2 lidHome{383, 503};
    /// How far an emptied dish or jug is whisked away from where it was dropped.
    static constexpr Vec2 awayToTheLeft{-1000, 0};

    void addGlass();
    void addMixer();
    void addPanel();

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;
    void takeStep(Vec2 touch);
    void grab();
    void carry(Vec2 position);
    void tapThumb(Sprite& thumb, int number);

    // Mixing.
    void chooseFruit(Sprite& thumb);
    void grabFruitDish();
    void tipFruit(Vec2 droppedAt);
    void tipIce(Vec2 droppedAt);
    void pressSwitch(const std::string& picture);
    void switchOn();
    void switchOff();

    // Serving.
    void pour(Vec2 droppedAt);
    void pickStraw(int number);
    void serve();

    Step juiceStep = Step::chooseFruit;
    bool toolHeld = false;
    int wantedFruit = 1;
    int customerNo = 1;
    EffectId mixerSoundId = 0;
    EffectId drinkSoundId = 0;

    Hint* const hintLayer = add(Hint::create(), overlayZ);
    Sprite* orderPopup = nullptr;
    Sprite* orderJuiceIcon = nullptr;

    Layer* glassLayer = nullptr;
    Sprite* coaster = nullptr;
    Sprite* glass = nullptr;
    Sprite* juiceFill = nullptr;
    Sprite* strawSprite = nullptr;
    Sprite* juiceStream = nullptr;

    Sprite* mixerBase = nullptr;
    Sprite* mixerButton = nullptr;
    Sprite* mixerJug = nullptr;
    Sprite* juiceInJug = nullptr;
    Sprite* jugLid = nullptr;
    Sprite* fruitDish = nullptr;
    Sprite* dishFood = nullptr;
    Sprite* iceDish = nullptr;
    Sprite* iceSprite = nullptr;

    ThumbPanel* panelLayer = nullptr; ///< The fruits, and from the pour on the straws.
};

} // namespace pavilion
