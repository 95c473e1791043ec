#pragma once

#include "engine/RenderTexture.h"
#include "levels/common/ChunkedEffect.h"
#include "levels/common/LevelScene.h"
#include "levels/common/PageArrows.h"

#include <bitset>
#include <span>

namespace pavilion {

/// Level 7: the chosen player is groomed with eight tools, one after another, and then tries on beards.
class BeardView final : public LevelScene, public Factories<BeardView> {
public:
    BeardView();

private:
    /// In the order of use.
    enum Tool : std::uint8_t { trimmer, foam, razor, plucker, bandAid, packBrush, shower, towel };

    /// Unseen dots that measure how much of the face a tool has been over.
    struct DotGrid {
        std::vector<Sprite*> dots;
        std::size_t needed = 0;
        std::size_t passed = 0;
    };

    // The player in his chair, and the finger: BeardView.cpp.
    void addPlayer();
    void addBlemishes();
    void addFoamAndDrops();
    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;

    // The counter and its tools: BeardViewPanel.cpp.
    void addPanel();
    void turnPages(Vec2 touch);
    void showNextPrev();
    void showBeardNxtPrev();
    void pickTool(Vec2 touch);
    void carryTool(Vec2 touch);
    void touchEnd();
    void putAway(Tool tool);
    void handOver(Tool tool);

    // The tools that work on the erasable layer: BeardViewLayer.cpp.
    void addEraseLayer();
    DotGrid addGrid(std::span<const Vec2> spots, std::size_t needed);
    void trimmerCapture();
    void razorCapture();
    void resetMask();
    void trim(Vec2 touch);
    void shave(Vec2 touch);
    void paintPack(Vec2 touch);
    void passDot(DotGrid& grid, const std::string& sound, float seconds, const Node& burstAt);
    void erase(Vec2 touch, int stamps);
    void uncoverPack(Vec2 touch);

    // The other tools, and the styles: BeardViewSteps.cpp.
    [[nodiscard]] Sprite* firstReadyUnderSensor(std::span<Sprite* const> sprites) const;
    void lather();
    void pluck();
    void layBandAid();
    void pressBandAid(Vec2 touch);
    void rinse();
    void dry();
    void chooseStyle(Vec2 touch);

    const int player = game.whichChar;
    Sprite* bgSprite = nullptr;
    Sprite* charSprite = nullptr;
    Sprite* stubbleSprite = nullptr;
    Sprite* beardSprite = nullptr;
    Sprite* facePack = nullptr;
    Sprite* styleBeard = nullptr;
    std::vector<Sprite*> pluckerHairs;
    std::vector<Sprite*> injuries;
    std::vector<Sprite*> bandAids;
    std::vector<Sprite*> foamBlobs;
    std::vector<Sprite*> drops;

    PageArrows toolArrows;
    PageArrows thumbArrows;
    std::vector<Sprite*> toolSprites;
    std::vector<Sprite*> styleThumbs;
    int panelPage = 0;
    int thumbPage = 0;

    Tool currentTool = trimmer; ///< The one picked last, held or not.
    bool dragging = false;
    Sprite* sensorDot = nullptr;
    Sprite* showerSensor = nullptr;
    ParticleSystem* showerParticles = nullptr;
    ChunkedEffect* workSound = ChunkedEffect::addTo(*this);

    RenderTexture* eraseLayer = nullptr;
    Sprite eraser{"BeardView_CutTrim.png"}; ///< Like the next, only ever drawn into the layer.
    Sprite paintStamp{"dot2.png"};
    DotGrid trimDots;
    DotGrid razorDots;
    DotGrid packDots;
    bool trimCaptured = false;
    bool razorCaptured = false;
    bool maskDrawn = false;

    std::bitset<towel + 1> stepDone;
    bool styleChosen = false;
    bool celebrated = false;
};

} // namespace pavilion
