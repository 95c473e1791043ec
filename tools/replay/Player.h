#pragma once

#include "engine/Random.h"
#include "replay/Script.h"

namespace replay {

/// Carries out a script's commands on a rig, and keeps track of what they expect.
class Player {
public:
    Player(Rig& rig, std::uint32_t seed) : rig_(rig), random_(seed) {}

    /// Returns what went wrong, if anything.
    [[nodiscard]] std::vector<std::string> perform(const Command& command);
    /// The assets that were found missing since this was last asked. `perform` asks too.
    [[nodiscard]] std::vector<std::string> newlyMissing();

private:
    std::optional<std::string> act(const Command& command);
    /// The first event since the one last matched that begins with the text.
    [[nodiscard]] std::optional<std::size_t> findEvent(std::string_view text) const;

    Rig& rig_;
    engine::Random random_; ///< Its own, so that mashing never changes the game's luck.
    std::size_t firstUnmatched_ = 0;
    std::size_t firstUnchecked_ = 0;
};

} // namespace replay
