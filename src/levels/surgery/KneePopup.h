#pragma once

#include "levels/surgery/TreatmentScene.h"

namespace pavilion {

/// The knee on the X-ray screen, treated in five steps. The last one completes the level.
class KneePopup final : public TreatmentScene, public Factories<KneePopup> {
public:
    KneePopup();

private:
    void onTouchBegan(Vec2 touch) override;
    void pick(int number) override;
    void work(Vec2 touch) override;
    void touchEnd() override;

    void catchGerms(Vec2 touch);
    void brushRashes(Vec2 touch);
    void pluckThorns(Vec2 touch);
    void fitBonePlate();
    void fillCracks(Vec2 touch);
    /// Sparkles once a germ or slot has gone, and ends the step after the last of its kind.
    void settle(const Sprite& target, const Sprites& ofItsKind);

    Sprites germSprites;
    Sprites rashSprites;
    Sprites pluckPieces;
    Sprites bonePlates;
    Sprites boneSlots;
    Sprites tubeSpots;
    std::size_t selectedBone = 0;
};

} // namespace pavilion
