/*
 * Builds actions out of other actions: in a row, side by side, repeated, or along an easing curve.
 * An Action only describes the change; each run calls its starter, which makes a fresh playback
 * with that run's state. Playbacks nest: a parent hands its children their time through advanceTo
 * and settles them with finish. They share one Target, whose stopped flag is checked between
 * children so that a callback can end the run halfway.
 */
#include "engine/Action.h"

#include <algorithm>
#include <limits>
#include <numbers>

// The actions that are made of other actions.

namespace engine {
namespace {

using Playback = Action::Playback;
using Target = Action::Target;

// Counted down one round at a time, which in practice never reaches zero.
constexpr std::uint64_t endless = std::numeric_limits<std::uint64_t>::max();

/// Plays `count` steps one after another, going round `steps` as often as that takes.
class Chain final : public Playback {
public:
    Chain(Target& target, std::vector<Action> steps, std::uint64_t count)
        : target_(target), steps_(std::move(steps)), stepsLeft_(count) {}

    void advanceTo(double seconds) override {
        // The last step is left to `finish`, as an easing may run past the end and come back.
        while (stepsLeft_ > 1 && !target_.stopped && seconds + timeTolerance >= stepStart_ + step().duration()) {
            finishStep();
        }
        if (stepsLeft_ > 0 && !target_.stopped) {
            // A step may be finished up to the tolerance early, which would give the next one a
            // tiny negative time; that becomes 0. A larger negative time, from an easing, goes
            // through.
            playback().advanceTo(std::abs(seconds - stepStart_) < timeTolerance ? 0 : seconds - stepStart_);
        }
    }

    void finish() override {
        while (stepsLeft_ > 0 && !target_.stopped) {
            finishStep();
        }
    }

private:
    [[nodiscard]] const Action& step() const { return steps_[index_]; }

    // Starts a step only when it is first needed, so that it sees the node as the step before left
    // it. A step that a long frame skips over is still started here and then finished.
    Playback& playback() {
        if (!playback_) {
            playback_ = step().start(target_);
        }
        return *playback_;
    }

    void finishStep() {
        playback().finish();
        playback_.reset();
        stepStart_ += step().duration();
        index_ = (index_ + 1) % steps_.size();
        --stepsLeft_;
    }

    Target& target_;
    std::vector<Action> steps_;
    std::uint64_t stepsLeft_;
    std::size_t index_ = 0;
    double stepStart_ = 0;
    std::unique_ptr<Playback> playback_;
};

class Parallel final : public Playback {
public:
    // All parts start before any of them is advanced.
    Parallel(Target& target, const std::vector<Action>& parts) : target_(target) {
        for (const Action& part : parts) {
            parts_.push_back(part.start(target));
        }
    }

    void advanceTo(double seconds) override {
        forEachPart([seconds](Playback& part) { part.advanceTo(seconds); });
    }
    void finish() override {
        forEachPart([](Playback& part) { part.finish(); });
    }

private:
    void forEachPart(const auto& step) {
        for (const auto& part : parts_) {
            if (!target_.stopped) {
                step(*part);
            }
        }
    }

    Target& target_;
    std::vector<std::unique_ptr<Playback>> parts_;
};

using Curve = std::function<double(double)>;

class Eased final : public Playback {
public:
    Eased(Target& target, const Action& action, Curve curve)
        : inner_(action.start(target)), duration_(action.duration()), curve_(std::move(curve)) {}

    void advanceTo(double seconds) override {
        if (duration_ > 0) {
            // Halfway through a 2 s action, backIn gives about -0.088, so the inner playback is
            // asked for -0.175 s.
            inner_->advanceTo(curve_(seconds / duration_) * duration_);
        }
    }
    // Leaves the curve out, as it need not end on 1: the elastic one ends near 1.0005 with a
    // period of 0.3.
    void finish() override { inner_->finish(); }

private:
    std::unique_ptr<Playback> inner_;
    double duration_;
    Curve curve_;
};

Action eased(const Action& action, const Curve& curve) {
    return {action.duration(), [=](Target& target) { return std::make_unique<Eased>(target, action, curve); }};
}

Action chain(double duration, std::vector<Action> steps, std::uint64_t count) {
    return {duration, [steps = std::move(steps), count](Target& target) {
                return std::make_unique<Chain>(target, steps, count);
            }};
}

double backIn(double way) {
    constexpr double overshoot = 1.70158; // draws back by a tenth
    return way * way * ((overshoot + 1) * way - overshoot);
}

} // namespace

Action::Action(double duration, Starter starter)
    : duration_(duration), starter_(std::make_shared<const Starter>(std::move(starter))) {}

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) {
        duration += step.duration();
    }
    // Read before the move, as the order in which arguments are evaluated is not fixed.
    const std::size_t count = steps.size();
    return chain(duration, std::move(steps), count);
}

Action spawn(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) {
        duration = std::max(duration, part.duration());
    }
    for (Action& part : parts) {
        // With parts of 1 s and 3 s, the first gets a delay of 2 s behind it. It is then finished
        // at 1 s instead of being advanced past its own end until 3 s.
        if (part.duration() + timeTolerance < duration) {
            part = sequence(part, delay(static_cast<float>(duration - part.duration())));
        }
    }
    return {duration, [parts = std::move(parts)](Target& target) { return std::make_unique<Parallel>(target, parts); }};
}

Action repeat(std::uint64_t times, const Action& round) {
    return chain(round.duration() * static_cast<double>(times), {round}, times);
}

Action forever(const Action& round) {
    // A round that took no time would never let the frame end.
    return repeat(endless, round.duration() > 0 ? round : sequence(round, delay(1.0f / 60)));
}

Action easeBackIn(const Action& action) { return eased(action, backIn); }

Action easeBackOut(const Action& action) {
    return eased(action, [](double way) { return 1 - backIn(1 - way); });
}

Action easeElasticOut(const Action& action, float period) {
    return eased(action, [period](double way) {
        return 1 - std::exp2(-10 * way) * std::cos(2 * std::numbers::pi * way / period);
    });
}

} // namespace engine
