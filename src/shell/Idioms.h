#pragma once

#include "shell/Engine.h"

namespace pavilion {

/// The canvas that everything is laid out on. It is stretched to fit the host's surface exactly.
inline constexpr Size designSpace{768, 1024};
inline constexpr Vec2 canvasCentre{designSpace.width / 2, designSpace.height / 2};

/// Where things wait that must not be seen or hit.
inline constexpr Vec2 offScreenPos{1.2345679e10f, 1.2345679e10f};

/// A tool, item or arrow can be used only at this opacity.
inline constexpr int opacityReady = 255;
/// Looks the same as `opacityReady`, but marks a thing as used or busy.
inline constexpr int opacityUsed = 250;

/// The z-order of the widgets that lie over a scene.
inline constexpr int overlayZ = 100;

[[nodiscard]] inline bool isReady(const Node& node) { return node.opacity() == opacityReady; }
[[nodiscard]] inline bool isReadyAt(const Node& node, Vec2 touch) { return isReady(node) && node.contains(touch); }

/// The index of the first of `nodes` whose box holds the touch.
[[nodiscard]] std::optional<std::size_t> firstHit(const auto& nodes, Vec2 touch) {
    for (std::size_t i = 0; i < std::size(nodes); ++i) {
        if (nodes[i]->contains(touch)) {
            return i;
        }
    }
    return std::nullopt;
}

/// The pictures numbered 1 to `count`: `numberedPictures("Fire{}.png", 2)`.
[[nodiscard]] std::vector<std::string> numberedPictures(fmt::format_string<int&> pattern, int count);

/// Stops every effect first, so that quick taps never pile their sounds up.
void playAlone(const std::string& effect);

} // namespace pavilion
