#pragma once

#include "engine/Geometry.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Times this close count as the same, so that 18 frames of 1/60 s are 0.3 s.
inline constexpr double timeTolerance = 1e-5;

/// A change to a node over time. An action is a value: it can be kept, copied and run on any number of nodes.
class Action {
public:
    /// What one run of an action acts on. Any callback may stop the run.
    struct Target {
        Node& node;
        bool stopped = false;
    };

    /// One run of an action, from the moment its turn has come.
    class Playback {
    public:
        virtual ~Playback() = default;
        /// An easing may take `seconds` below 0 or beyond the duration.
        virtual void advanceTo(double seconds) = 0;
        virtual void finish() = 0;
    };

    using Starter = std::function<std::unique_ptr<Playback>(Target&)>;

    Action(double duration, Starter starter);

    [[nodiscard]] double duration() const { return duration_; }
    [[nodiscard]] std::unique_ptr<Playback> start(Target& target) const { return (*starter_)(target); }

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
};

// Over time. Each starts from what the node has when its turn comes, and ends exactly on its target.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action scaleTo(float seconds, Scale scale);
/// Goes numerically: from 0 to 360 is a full turn.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action delay(float seconds);
/// For a `ProgressTimer`.
Action progressTo(float seconds, float percentage);
/// For a `Sprite`. The last frame stays.
Action animate(const std::vector<std::string>& pictures, float secondsPerFrame);

// At once.
Action show();
Action hide();
Action place(Vec2 position);
/// For a `Sprite`.
Action changePicture(const std::string& picture);
Action call(std::function<void()> function);

// Together.
Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
Action repeat(std::uint64_t times, const Action& round);
Action forever(const Action& round);

Action sequence(const std::same_as<Action> auto&... steps) { return sequence(std::vector<Action>{steps...}); }
Action spawn(const std::same_as<Action> auto&... parts) { return spawn(std::vector<Action>{parts...}); }
inline Action after(float seconds, const Action& action) { return sequence(delay(seconds), action); }

// Easings.
Action easeBackIn(const Action& action);
Action easeBackOut(const Action& action);
Action easeElasticOut(const Action& action, float period = 0.3f);

} // namespace engine
