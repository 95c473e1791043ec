/*
 * Decides which keys and values the preference store may hold, and writes flags through to
 * storage. `refusal` asks `kindOf` about the key, then checks the value's type and, for the one
 * numeric key, its range; the first check that fails gives the message.
 */
#include "shell/GameState.h"

#include "engine/PreferenceStore.h"
#include "engine/Services.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pavilion {

void storeFlag(std::string_view key, bool value) {
    engine::preferenceStore().setBool(key, value);
    engine::preferenceStore().flush();
}

namespace preference {

std::optional<Kind> kindOf(std::string_view key) {
    constexpr std::array flags{rectads, allowApplovin, viewScale, bannerPosTop};
    if (key == scaleRate) {
        return Kind::number;
    }
    return std::ranges::find(flags, key) != flags.end() ? std::optional(Kind::flag) : std::nullopt;
}

std::optional<std::string> refusal(std::string_view key, const engine::Property& value) {
    const auto kind = kindOf(key);
    if (!kind) {
        return fmt::format("\"{}\" is not one of the game's keys", key);
    }
    const auto* number = std::get_if<double>(&value);
    if (*kind == Kind::flag) {
        return std::holds_alternative<bool>(value) ? std::nullopt
                                                   : std::optional(fmt::format("\"{}\" must be a flag", key));
    }
    if (!number) {
        return fmt::format("\"{}\" must be a number", key);
    }
    // As the game reads it. The share of the height that is left for the scene.
    const auto share = static_cast<float>(*number);
    // The value is judged after narrowing to float: 1.00000001 becomes 1 and passes, while 1e-50
    // becomes 0 and is refused by the range test below.
    if (!std::isfinite(share)) {
        return fmt::format("\"{}\" cannot be {}", key, *number);
    }
    if (!(share > 0 && share <= 1)) {
        return fmt::format("\"{}\" must be more than 0 and at most 1, not {}", key, *number);
    }
    return std::nullopt;
}

} // namespace preference
} // namespace pavilion
