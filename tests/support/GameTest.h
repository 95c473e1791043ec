#pragma once

#include "replay/Player.h"
#include "shell/GameState.h"
#include "shell/Idioms.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <random>

namespace pavilion {

/// The names of the scripts in tests/playthroughs/.
std::vector<std::string> playthroughNames();
replay::Script readPlaythrough(const std::string& name);

/// The real game on its real assets, played by touch and looked at from outside.
class GameTest : public testing::Test {
protected:
    /// Plays lines of a replay script; a failed `expect` or `refuse` or a missing asset fails the test. The first
    /// script launches the game and may begin with `seed` and `start`.
    void play(const std::string& script);
    /// Launches the game afresh and plays tests/playthroughs/NAME.replay up to the line `note NOTE`, without its
    /// shots. What has happened so far is then behind any later `expect` or `refuse`.
    void playUntil(const std::string& name, const std::string& note);
    /// So that the next `play` launches the game again.
    void quit();

    replay::Rig& rig() { return *rig_; }

    /// The touch is delivered with the next frame.
    static void queue(Touch::Phase phase, Vec2 point);
    /// A child in a hurry, on uneven frames: a double tap at `point` that drags on to `target`, now and then the back
    /// key on the way, and NO to the exit popup.
    void grabImpatiently(std::mt19937& random, Vec2 point, Vec2 target);

    /// The running scene's sprites with that picture, back to front.
    static std::vector<Sprite*> sprites(std::string_view picture);
    /// The first of them. Throws if there is none.
    static Sprite& sprite(std::string_view picture) { return *sprites(picture).at(0); }
    /// Whether any of them would be drawn on the canvas now.
    static bool isShown(std::string_view picture);
    /// The running scene's own layer.
    static Node& sceneLayer();

    /// When the events that begin with the text happened, since launch.
    [[nodiscard]] std::vector<double> timesOf(std::string_view event) const;
    [[nodiscard]] int countOf(std::string_view event) const { return static_cast<int>(timesOf(event).size()); }

private:
    void launch(const replay::Launch& launch);
    void perform(const replay::Command& command);

    std::optional<replay::Rig> rig_;
    std::optional<replay::Player> player_;
};

} // namespace pavilion
