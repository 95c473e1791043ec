#pragma once

#include "engine/Action.h"

#include <any>

namespace engine {

/// One node's running actions and pending timers. Any callback may start or stop any of them.
class Timeline {
public:
    struct Timer {
        std::any key;
        std::function<void()> fire;
        double secondsLeft;
        double interval;
        std::uint64_t runsLeft;
    };

    Timeline();
    ~Timeline();

    void run(Node& node, const Action& action);
    void stopActions();
    [[nodiscard]] bool hasActions() const;

    void schedule(Timer timer);
    void dropTimers();
    template <class Key> [[nodiscard]] bool isPending(Key key) const {
        for (const auto& timer : timers_) {
            const Key* pending = std::any_cast<Key>(&timer->key);
            if (timer->runsLeft > 0 && pending && *pending == key) {
                return true;
            }
        }
        return false;
    }

    /// Settles what takes part in this frame: whatever is started after it waits for the next.
    void beginFrame();
    void stepActions(double seconds);
    /// No timer fires once `cutOff` is set, which a timer itself may do.
    void stepTimers(double seconds, const bool& cutOff);

private:
    struct Run;

    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t runsInFrame_ = 0;
    std::size_t timersInFrame_ = 0;
};

} // namespace engine
