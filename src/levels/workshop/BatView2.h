#pragma once

#include "levels/common/HintArrow.h"
#include "levels/common/LevelScene.h"

namespace pavilion {

/// Level 2 goes on at the bench. One plank becomes the blade and another the handle: each is drawn, cut, glued and
/// brushed, and the mallet then joins the two. Each tool's step makes the next tool ready.
class BatView2 final : public LevelScene, public Factories<BatView2> {
public:
    BatView2();

private:
    struct Tool {
        int number;
        Vec2 home;
        void (BatView2::*work)();
        Sprite* sprite = nullptr;

        [[nodiscard]] std::string restingPicture() const { return fmt::format("BV2_panel_{}.png", number); }
        [[nodiscard]] Action goHome() const { return moveTo(0.5f, home); }
        [[nodiscard]] Action putAway() const { return sequence(goHome(), changePicture(restingPicture())); }
        [[nodiscard]] Action makeReady() const;
    };

    /// The blade or the handle.
    struct Piece {
        Sprite* outline = nullptr;       ///< Its plank on the table. Seen or not, this is where the tools are dropped.
        ProgressTimer* reveal = nullptr; ///< Its shape, which the pencil draws.
        ProgressTimer* glue = nullptr;
        ProgressTimer* varnish = nullptr;
        Sprite* finished = nullptr;
    };

    void CreateObject();
    Piece addPiece(const std::string& name);
    void addTools();

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;

    void takePlank();
    void dropPlank();
    void fetchNextPlank();
    void pointAtStack();
    void takeTool(const Tool& tool);
    void dropTool();

    // The steps, in BatView2Steps.cpp.
    void drawShape();
    void cutOut();
    void spreadGlue();
    void brushOver();
    void brushBlade();
    void brushHandle();
    void join();
    void RedirectToNext() { goTo(SceneId::BatView3); }

    [[nodiscard]] std::array<Tool*, 5> tools() { return {&pencil, &cutter, &glue, &brush, &mallet}; }
    [[nodiscard]] const Piece& piece() const { return isHandlePass ? handle : blade; }

    Tool pencil{1, {47, 831}, &BatView2::drawShape};
    Tool cutter{2, {47, 708}, &BatView2::cutOut};
    Tool glue{3, {47, 597}, &BatView2::spreadGlue};
    Tool brush{4, {47, 487}, &BatView2::brushOver};
    Tool mallet{5, {47, 377}, &BatView2::join};
    Sprite* glueDrop = nullptr;
    Sprite* topPlank = nullptr;
    Piece blade;
    Piece handle;
    HintArrow* const stackArrow = HintArrow::addUpright(*this, {493, 533});
    HintArrow* const tableArrow = HintArrow::addUpright(*this, {380, 316});
    HintArrow* const workArrow = HintArrow::addUpright(*this, {364, 297});

    const Tool* currentTool = nullptr; ///< Null while none is being dragged.
    bool isPlankHeld = false;
    bool isPlankPlaced = false;
    bool isHandlePass = false;
    EffectId cutterSoundId = 0;
    EffectId glueSoundId = 0;
};

} // namespace pavilion
