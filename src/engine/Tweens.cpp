/*
 * Builds actions from one pattern: an outer function reads the node's start value when playback
 * starts, and returns an inner one that sets the value for a fraction of the way, from 0 to 1. The
 * action itself keeps only its targets, so each start makes a fresh playback from wherever the
 * node is then. The inner functions hold the node by reference, so it must outlive the playback.
 */
#include "engine/Action.h"

#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <algorithm>

// The actions that change the node itself.

namespace engine {
namespace {

template <class Apply> class Tween final : public Action::Playback {
public:
    Tween(double duration, Apply apply) : duration_(duration), apply_(std::move(apply)) {}

    void advanceTo(double seconds) override {
        // A duration of zero has no fraction to work out; `finish` alone applies it.
        if (duration_ > 0) {
            apply_(static_cast<float>(seconds / duration_));
        }
    }
    // Applies exactly 1, so the node ends on its target whatever the lengths of the frames before.
    void finish() override { apply_(1.0f); }

private:
    double duration_;
    Apply apply_;
};

/// `begin` reads the node's start value and returns what sets it for each fraction of the way.
template <class Begin> Action tween(double seconds, Begin begin) {
    return {seconds, [=](Action::Target& target) {
                return std::make_unique<Tween<decltype(begin(target.node))>>(seconds, begin(target.node));
            }};
}

// With no duration, the first step already finishes the playback, so the effect runs once and
// ignores the fraction.
template <class Effect> Action instant(Effect effect) {
    return tween(0, [=](Node& node) { return [=, &node](float) { effect(node); }; });
}

} // namespace

// With no jumps the hop stays 0, which leaves a straight line.
Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) {
        // Sets start plus offset rather than adding to the current position, so a second move
        // running on the same node is overwritten, not summed.
        return [=, &node, from = node.position()](float way) { node.setPosition(from + offset * way); };
    });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float way) {
            // The hop runs from 0 to 1 within each jump, and 4 * hop * (1 - hop) peaks at 1
            // halfway. With two jumps, a quarter of the way gives hop 0.5 and the full height; at
            // the end the hop is 0 again, so the node lands on the position.
            const float hop = std::fmod(way * static_cast<float>(jumps), 1.0f);
            node.setPosition(lerp(from, position, way) + Vec2{0, 4 * height * hop * (1 - hop)});
        };
    });
}

Action scaleTo(float seconds, Scale scale) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.scale()](float way) {
            node.setScale({std::lerp(from.x, scale.x, way), std::lerp(from.y, scale.y, way)});
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Goes by the plain numbers, not the shorter way round: from 350 to 10 it turns back
        // through 340 degrees.
        return [=, &node, from = node.rotation()](float way) { node.setRotation(std::lerp(from, degrees, way)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float way) { node.setRotation(from + degrees * way); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [to, &node, from = static_cast<float>(node.opacity())](float way) {
            // The cast cuts off the fraction: halfway from 255 to 0 is 127.5, set as 127.
            node.setOpacity(static_cast<int>(std::lerp(from, to, way)));
        };
    });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action progressTo(float seconds, float percentage) {
    return tween(seconds, [=](Node& node) {
        // A node that is no `ProgressTimer` makes the cast throw `std::bad_cast` when the action
        // starts.
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [=, &timer, from = timer.percentage()](float way) {
            timer.setPercentage(std::lerp(from, percentage, way));
        };
    });
}

Action animate(const std::vector<std::string>& pictures, float secondsPerFrame) {
    std::vector<Action> frames;
    for (const std::string& picture : pictures) {
        // Each picture is followed by its delay, the last one too: three pictures at 0.1 seconds
        // take 0.3, and the last then stays.
        frames.push_back(changePicture(picture));
        frames.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(frames));
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) { return moveTo(0, position); }

Action changePicture(const std::string& picture) {
    // Holding the texture keeps it decoded for as long as the action may need it.
    return instant([picture, held = director().pictures().get(picture)](Node& node) {
        dynamic_cast<Sprite&>(node).setPicture(picture);
    });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

} // namespace engine
