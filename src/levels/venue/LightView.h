#pragma once

#include "levels/common/HintArrow.h"
#include "levels/common/LevelScene.h"

namespace pavilion {

/// Level 3: the floodlights are switched on three times. The first time they go out and the fuse box must be rewired,
/// the second time six lamps crack and must be replaced, and the third time they stay lit.
class LightView final : public LevelScene, public Factories<LightView> {
public:
    LightView();

private:
    struct Lamp {
        Sprite* sprite;
        HintArrow* arrow = nullptr; ///< Only the lamps that crack have one.
    };

    struct Bulb {
        Sprite* sprite;
        Vec2 slot;
    };

    struct Bolt {
        Sprite* sprite;
        HintArrow* arrow;
    };

    /// A spark is carried from one cut end to the other.
    struct Wire {
        Sprite* start;
        Sprite* target;
        Sprite* whole = nullptr;
        ParticleSystem* spark;
        std::array<HintArrow*, 2> arrows;
        bool isJoined = false;
    };

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;

    // The tower.

    void CreateObject();
    void addLamps();
    void switchOn();
    void throwSwitch(Vec2 position, int opacity);
    void setLit(bool isLit);
    void LightsOff();
    void offerSwitchAgain();
    void SparkAction();
    void CrackLight();
    void takeBulb(Vec2 touch);
    void dropBulb(const Bulb& bulb);

    // The fuse box, close up.

    void CreateLayer();
    void addWires();
    void openFuseBox();
    void touchFuseBox(Vec2 touch);
    void dropDriver();
    void unscrew(const Bolt& bolt);
    void offerCover();
    void takeCoverOff();
    void dropSpark(Wire& wire);
    void closeFuseBox();

    Sprite* beams = nullptr;
    Sprite* lightSwitch = nullptr;
    ParticleSystem* smoke = nullptr;
    Sprite* fuseBox = nullptr;
    Sprite* sparkFlash = nullptr;
    Sprite* spareBox = nullptr;
    std::vector<Lamp> lamps;
    std::vector<Bulb> spareBulbs;

    Layer* fuseBoxPopup = nullptr;
    Sprite* innerCover = nullptr;
    Sprite* screwdriver = nullptr;
    std::vector<Bolt> bolts;
    std::vector<Wire> wires;

    HintArrow* firstSwitchArrow = nullptr;
    HintArrow* secondSwitchArrow = nullptr;
    HintArrow* lastSwitchArrow = nullptr;
    HintArrow* fuseBoxArrow = nullptr;
    HintArrow* coverArrow = nullptr;

    bool isLightTested = false;
    bool isCoverOff = false;
    bool sparkDone = false;
    bool isLightCracked = false;
    std::size_t boltCount = 0;
    std::size_t bulbCount = 0;

    bool isDriverHeld = false;
    Wire* heldWire = nullptr;
    const Bulb* heldBulb = nullptr;
};

} // namespace pavilion
