#pragma once

#include "levels/surgery/TreatmentScene.h"

namespace pavilion {

/// A bowler's legs are treated with eight tools in turn. The last one looks inside the knee, which leads on to
/// `KneePopup`.
class LegSurgery final : public TreatmentScene, public Factories<LegSurgery> {
public:
    LegSurgery();

private:
    void pick(int number) override;
    void work(Vec2 touch) override;

    void coolBump();
    void inject();
    void pluckThorns(Vec2 touch);
    void pourAntiseptic();
    void cleanSpots(Vec2 touch);
    void anointWounds(Vec2 touch);
    void bandageWounds(Vec2 touch);
    void cut();
    void scanKnee();
    void redirToKnee();

    Sprite* iceInjury = nullptr;
    Sprites pluckPieces;
    Sprites antisepticSpots;
    Sprites tubeDots;
    Sprites bandageSprites;
    Sprite* scratchSprite = nullptr;
    Sprite* bottleSprite = nullptr;
    Sprite* pourCopy = nullptr; ///< Stands in for the cotton while the bottle pours.
};

} // namespace pavilion
