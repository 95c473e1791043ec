#pragma once

#include "levels/common/LevelScene.h"
#include "levels/common/PageArrows.h"
#include "shell/widgets/Hint.h"

namespace pavilion {

/// Level 6: the fruit that a customer asks for goes through the mixer with some ice, and is served with a straw.
class JuiceView final : public LevelScene, public Factories<JuiceView> {
public:
    JuiceView();

private:
    enum class Step : std::uint8_t { chooseFruit, fruitDish, ice, switchOn, switchOff, pour, strawOrServe, served };

    static constexpr int fruitCount = 9;
    static constexpr Vec2 fruitDishHome{159, 215};
    static constexpr Vec2 iceDishHome{622, 208};
    static constexpr Vec2 iceAboveDish{0, 50};
    static constexpr Vec2 jugHome{397, 363};
    static constexpr Vec2 lidHome{383, 503};
    static constexpr Vec2 panelShown{0, -80};
    static constexpr Vec2 panelGone{-1500, -80};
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

    void tapArrows(Vec2 panelPoint);
    void upDownClick();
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
    void offerStraws();
    void pickStraw(int number);
    void serve();

    Step juiceStep = Step::chooseFruit;
    bool toolHeld = false;
    int wantedFruit = 1;
    int customerNo = 1;
    int panelPage = 0;
    EffectId mixerSoundId = 0;
    EffectId drinkSoundId = 0;

    Hint* const hintLayer = add(Hint::create(), overlayZ);
    Sprite* bgSprite = nullptr;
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
    Sprite* jugLid = nullptr;
    Sprite* fruitDish = nullptr;
    Sprite* dishFood = nullptr;
    Sprite* iceDish = nullptr;
    Sprite* iceSprite = nullptr;

    Layer* panelLayer = nullptr;
    PageArrows arrows{.dimmed = 180};
    std::array<Sprite*, fruitCount> panelThumbs{}; ///< The fruits, and from the pour on the straws.
};

} // namespace pavilion
