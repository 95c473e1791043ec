#pragma once

#include "levels/common/LevelScene.h"
#include "levels/common/PageArrows.h"
#include "levels/surgery/PluckPlate.h"

#include <span>

namespace pavilion {

/// What the leg and the knee share: a paged panel whose tools unlock one by one, a hint card for the tool in hand,
/// and the rubbing, plucking and anointing that both need. Tools count from 1, as their pictures do.
class TreatmentScene : public LevelScene {
public:
    struct Piece {
        const char* picture;
        Vec2 position;
    };

    struct Design {
        const char* background;
        Piece limb;
        Piece panel;
        std::span<const Vec2> toolHomes;
        // Picture names, with {} for the tool's number.
        const char* toolPictures;
        const char* inUsePictures;
        const char* hintPictures;
        PluckPlate::Pictures plucking;
        int opacityDone;
    };

    /// The two ends of the tube's way over a wound.
    struct Stroke {
        Vec2 top;
        Vec2 bottom;
    };

protected:
    using Sprites = std::vector<Sprite*>;

    static constexpr int opacityLocked = 100;
    static constexpr int toolZ = 5;
    static constexpr float ointmentSeconds = 2;

    explicit TreatmentScene(const Design& design);

    /// One sprite on each spot, its picture numbered from 1.
    Sprites addNumbered(const char* pictures, std::span<const Vec2> spots, const Look& look = {});
    /// Has the sprite come and go with a page of the panel.
    void putOnPage(Sprite& sprite, int page);

    // The finger.

    void onTouchBegan(Vec2 touch) override;
    /// A tool has been touched, and its hint is showing.
    virtual void pick(int number);
    /// The finger has moved while `toolActive` is set.
    virtual void work(Vec2 touch) = 0;
    /// Sends the selected tool home.
    virtual void touchEnd();
    [[nodiscard]] static bool canPick(const Node& node, Vec2 touch) { return isReadyAt(node, touch) && !node.isBusy(); }
    [[nodiscard]] Sprite& tool() const { return *toolSprites.at(static_cast<std::size_t>(selectedTool - 1)); }

    // The pieces of a step.

    /// The selected tool works by itself, and goes home after `seconds`.
    void takeOver(float seconds, float lockSeconds);
    /// Dims the selected tool and lights the next, if there is one.
    void stepUnlock(float wait = 0);
    /// The first target of that opacity that the probe meets.
    [[nodiscard]] std::optional<std::size_t> probe(Vec2 spot, const Sprites& targets, int opacity) const;
    /// One rub. Returns whether it was the last.
    bool rubAway(Sprite& target, float burstDelay = 0);
    /// Plucks every thorn between the tweezers' jaws. Returns whether that was the last of them.
    bool pluck(Vec2 touch, const Sprites& thorns);
    /// Anoints the first bare spot under the tube's nozzle. Returns whether that was the last of them.
    bool anoint(Vec2 touch, const Sprites& spots, std::span<const Stroke> strokes, float burstDelay);

    [[nodiscard]] static bool areGone(const Sprites& targets);
    [[nodiscard]] static bool noneHasOpacity(const Sprites& targets, int opacity);

    int selectedTool = 0;    ///< The tool last picked.
    bool toolActive = false; ///< It follows the finger, and can act.
    Sprite* sensorDot = nullptr;
    PluckPlate* pluckPlate = nullptr;

private:
    struct PanelItem {
        Sprite* sprite;
        int page;
    };

    void onTouchMoved(Vec2 touch) final;
    void onTouchEnded(Vec2 touch) final;

    void turnPage(Vec2 touch);
    void showNextPrev();

    const Design& design;
    PageArrows arrows;
    int toolPage = 0;
    std::vector<PanelItem> panelItems;
    Sprites toolSprites;
    Sprite* hintSprite = nullptr;
};

} // namespace pavilion
