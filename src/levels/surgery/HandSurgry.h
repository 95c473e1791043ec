#pragma once

#include "levels/common/LevelScene.h"
#include "levels/common/PageArrows.h"
#include "levels/surgery/PluckPlate.h"

namespace pavilion {

/// A hurt hand is treated in eight steps, each with a tool of its own that the step before unlocks.
class HandSurgry final : public LevelScene, public Factories<HandSurgry> {
public:
    HandSurgry();

private:
    /// In the order of the steps, and numbered as their pictures are.
    enum class Tool : std::uint8_t { syringe = 1, iceBag, dropper, gel, tweezers, cream, needle, bandage };
    static constexpr std::size_t toolCount = 8;

    void CreateObject();
    void addPanel();
    void addHurts();
    void addHints();

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;
    void turnPage(Vec2 touch);
    void pick(std::size_t index);
    /// Sends the selected tool home.
    void TouchEnd();

    [[nodiscard]] std::size_t toolIndex() const { return static_cast<std::size_t>(selectedTool) - 1; }
    [[nodiscard]] Sprite& tool() const { return *toolSprites.at(toolIndex()); }
    [[nodiscard]] Vec2 toolHome() const;

    // The steps, in HandSurgrySteps.cpp.

    void work(Vec2 touch);
    void inject();
    void coolBump();
    void washGerm();
    void sootheBruise();
    void pluckThorn(Vec2 touch);
    void creamGraze();
    void stitch();
    void bandageWrist();

    /// The tool leaves the finger to work by itself, and goes home after `seconds`.
    void takeOver(float seconds);
    /// The tool is spent at once; the rest of the step's ending comes after `wait`.
    void finishStep(Vec2 burstSpot, float wait);
    void hideHint(float wait) const;
    void stepEndBurst(Vec2 spot, float wait) const;
    void stepUnlock(float wait) const;
    void playLater(float wait, const char* effect) const;

    /// Only the tool of the step under way can be picked, so this names the step too.
    Tool selectedTool = Tool::syringe;
    bool toolActive = false; ///< It follows the finger, and can act.
    std::size_t piecesFaded = 0;
    std::size_t piecesPlucked = 0;
    std::size_t creamDone = 0;
    int stitchCount = 1; ///< The next stitch.

    PageArrows arrows{.dimmed = 100};
    std::array<Sprite*, toolCount> toolSprites{};
    std::array<Sprite*, toolCount> hintSprites{};

    Sprite* bgSprite = nullptr;
    Sprite* handSprite = nullptr;
    Sprite* rubSpot = nullptr;             ///< The bump.
    std::array<Sprite*, 3> fadePieces{};   ///< The germs.
    Sprite* step4Spot = nullptr;           ///< The bruise…
    Sprite* step4Cover = nullptr;          ///< …and its gel.
    std::array<Sprite*, 3> pluckPieces{};  ///< The thorns.
    std::array<Sprite*, 2> creamSpots{};   ///< The grazes…
    std::array<Sprite*, 2> creamSprites{}; ///< …their cream…
    std::array<Sprite*, 2> tapSprites{};   ///< …and their plasters.
    Sprite* stitchSprite = nullptr;        ///< The scratch…
    Sprite* step8Cover = nullptr;          ///< …and its bandage.
    PluckPlate* pluckPlate = nullptr;
    Sprite* sensorDot = nullptr;
    ParticleSystem* successParticle = nullptr;
};

} // namespace pavilion
