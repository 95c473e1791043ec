#pragma once

#include "engine/Node.h"

namespace engine {

struct Touch {
    /// A cancelled touch counts as ended.
    enum class Phase { began, moved, ended };

    Phase phase;
    Vec2 location; ///< On the canvas.
    Vec2 previous; ///< Where the event before this one was.
};

inline constexpr int backKey = 6;

/// A canvas-sized node that can listen to input. It scales about its anchor, which plays no part in where it stands.
class Layer : public Node {
public:
    enum class Touches {
        ignored,
        shared,    ///< Heard along with the other layers, front to back.
        swallowed, ///< A touch that begins is this layer's alone until it ends.
    };

    Layer();

    void listenToTouches(Touches touches) { touches_ = touches; }
    void listenToKeys() { hearsKeys_ = true; }

protected:
    virtual void onTouch(const Touch& /*touch*/) {}
    virtual void onKeyReleased(int /*keyCode*/) {}

    [[nodiscard]] Vec2 anchorPosition() const override { return position() + anchorOffset(); }
    void retire() override;

private:
    friend class Dispatcher;

    Touches touches_ = Touches::ignored;
    bool hearsKeys_ = false;
    std::uint64_t swallowedTouch_ = 0;
};

} // namespace engine
