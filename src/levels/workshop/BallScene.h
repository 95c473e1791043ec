#pragma once

#include "levels/common/HintArrow.h"
#include "levels/common/LevelScene.h"

#include <algorithm>

namespace pavilion {

/// A step that the hint arrow can ask for, known by where the arrow then bobs.
struct HintMode {
    Vec2 spot;
};

/// Where one ring of a stove has its flame, its knob and the arrow over the knob.
struct BurnerSpots {
    Vec2 flame;
    Vec2 knob;
    Vec2 arrow;
};

/// What the two scenes of level 1 share: views shown one at a time, a stove, a hint arrow and a way of dragging.
class BallScene : public LevelScene {
protected:
    /// The item is dropped as soon as it meets the target, with the finger still down.
    struct Drag {
        Sprite* item;
        Rect target;
        Action wayBack;
        std::function<void()> onDrop;
    };

    static constexpr float wayBackSeconds = 0.3f;

    Node* addView(const std::string& background, bool active = false);
    [[nodiscard]] static bool isActive(const Node* view) { return view->scale() == Scale{1}; }
    static void changeView(Node* from, Node* to, float delay);

    void addBurner(Node& view, const BurnerSpots& spots);
    /// True if the touch has just lit the last burner.
    bool turnKnobAt(Vec2 touch);
    [[nodiscard]] bool isStoveLit() const { return knobsOn == burners.size(); }

    void hint(HintMode mode);
    void hintAfter(float seconds, HintMode mode);
    virtual void showToolHint();
    void hideToolHint();

    /// The index of the first of `items` that is under the touch and has not been put away.
    [[nodiscard]] static std::optional<std::size_t> firstReadyHit(const auto& items, Vec2 touch) {
        const auto hit = std::ranges::find_if(items, [touch](const Node* item) { return isReadyAt(*item, touch); });
        return hit == items.end() ? std::nullopt : std::optional<std::size_t>(hit - items.begin());
    }
    /// A dropped item is marked as used, so that it cannot be taken again on its way in.
    void hold(Drag next);

private:
    struct Burner {
        Sprite* flame;
        Sprite* knob;
        HintArrow* arrow;
    };

    void onTouchMoved(Vec2 touch) final;
    void onTouchEnded(Vec2 touch) final;

    [[nodiscard]] bool isHolding() const { return drag.has_value(); }
    void letGo();

    std::vector<Burner> burners;
    std::size_t knobsOn = 0;
    HintArrow* hintArrow = HintArrow::addSlanted(*this);
    HintMode hintMode;
    std::optional<Drag> drag;
};

} // namespace pavilion
