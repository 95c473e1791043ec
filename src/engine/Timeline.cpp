/*
 * Steps one node's actions and timers by index, up to the counts taken in `beginFrame`. Callbacks
 * may append to both lists meanwhile: the new entries lie beyond those counts, and the old ones
 * keep their addresses, being held by pointer.
 */
#include "engine/Timeline.h"

#include <algorithm>

namespace engine {

struct Timeline::Run {
    Action::Target target;
    Action action;
    std::unique_ptr<Action::Playback> playback;
    double elapsed = 0;

    void step(double seconds) {
        if (!playback) {
            // Started at the first step rather than in `run`, so the start values are those the
            // node has by then.
            playback = action.start(target);
        }
        elapsed += seconds;
        if (elapsed + timeTolerance < action.duration()) {
            playback->advanceTo(elapsed);
        } else {
            playback->finish();
            target.stopped = true;
        }
    }
};

Timeline::Timeline() = default;

Timeline::~Timeline() = default;

void Timeline::run(Node& node, const Action& action) {
    runs_.push_back(std::make_unique<Run>(Run{{node}, action, nullptr}));
}

void Timeline::stopActions() {
    for (const auto& run : runs_) {
        run->target.stopped = true;
    }
}

bool Timeline::hasActions() const {
    return std::ranges::any_of(runs_, [](const auto& run) { return !run->target.stopped; });
}

void Timeline::schedule(Timer timer) { timers_.push_back(std::make_unique<Timer>(std::move(timer))); }

void Timeline::dropTimers() {
    for (const auto& timer : timers_) {
        timer->runsLeft = 0;
    }
}

// Stopping only marks. Things are erased here alone, where none of them can be in the middle of its callback.
void Timeline::beginFrame() {
    std::erase_if(runs_, [](const auto& run) { return run->target.stopped; });
    std::erase_if(timers_, [](const auto& timer) { return timer->runsLeft == 0; });
    runsInFrame_ = runs_.size();
    timersInFrame_ = timers_.size();
}

void Timeline::stepActions(double seconds) {
    for (std::size_t i = 0; i < runsInFrame_; ++i) {
        if (Run& run = *runs_[i]; !run.target.stopped) {
            run.step(seconds);
        }
    }
}

void Timeline::stepTimers(double seconds, const bool& cutOff) {
    for (std::size_t i = 0; i < timersInFrame_ && !cutOff; ++i) {
        Timer& timer = *timers_[i];
        timer.secondsLeft -= seconds;
        if (timer.runsLeft > 0 && timer.secondsLeft <= timeTolerance) {
            // Adding the interval keeps the remainder: with 0.1 left, a step of 0.3 and an
            // interval of 0.5, the next run is due in 0.3. A timer fires at most once a frame,
            // however long the step.
            timer.secondsLeft += timer.interval;
            // Counted before firing, as the callback may drop all timers: taking one from that
            // zero afterwards would wrap round to a huge count.
            --timer.runsLeft;
            timer.fire();
        }
    }
}

} // namespace engine
