/*
 * Turns script text into commands, has a replay player perform them on a rig that runs the game,
 * and reports what fails to the test. The rig and player live from a launch to `quit`, so
 * successive `play` calls continue one game. The queries read the running scene's nodes or the
 * rig's events and play no frames.
 */
#include "support/GameTest.h"

#include "engine/Director.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pavilion {

using replay::Command;
using replay::Verb;

std::vector<std::string> playthroughNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PLAYTHROUGHS)) {
        if (entry.path().extension() == ".replay") {
            names.push_back(entry.path().stem());
        }
    }
    // A directory is listed in no particular order; sorting keeps the order of the names the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

replay::Script readPlaythrough(const std::string& name) {
    std::ifstream source(fmt::format("{}/{}.replay", PLAYTHROUGHS, name));
    return replay::Script::read(source);
}

void GameTest::play(const std::string& script) {
    std::istringstream source(script);
    const replay::Script lines = replay::Script::read(source);
    // Once a game is running, the script's own launch settings go unused.
    if (!rig_) {
        launch(lines.launch);
    }
    SCOPED_TRACE(script);
    for (const Command& command : lines.commands) {
        perform(command);
    }
}

void GameTest::playUntil(const std::string& name, const std::string& note) {
    const replay::Script script = readPlaythrough(name);
    launch(script.launch);
    SCOPED_TRACE(name);
    for (const Command& command : script.commands) {
        if (command.verb != Verb::shot) {
            perform(command);
        }
        if (command.verb == Verb::note && command.text == note) {
            // The note has just been journalled; expecting it moves the player's cursor past it,
            // and with it past all that came before.
            perform({command.line, Verb::expect, {}, "note " + note});
            return;
        }
    }
    throw std::invalid_argument(fmt::format("{} has no note '{}'", name, note));
}

void GameTest::quit() {
    // The player works on the rig, so it goes first.
    player_.reset();
    rig_.reset();
}

void GameTest::launch(const replay::Launch& launch) {
    quit();
    player_.emplace(rig_.emplace(launch), launch.seed);
    // Reports assets missing at launch and marks them as seen, so the first command is not blamed
    // for them.
    EXPECT_EQ(player_->newlyMissing(), std::vector<std::string>{});
}

void GameTest::perform(const Command& command) {
    for (const std::string& failure : player_->perform(command)) {
        // Not fatal: the rest of the script still runs and can report more failures.
        ADD_FAILURE() << "line " << command.line << ": " << failure;
    }
}

std::vector<Sprite*> GameTest::sprites(std::string_view picture) {
    std::vector<Sprite*> found;
    for (Node* node : director().scene()->inDrawingOrder()) {
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->picture() == picture) {
            found.push_back(sprite);
        }
    }
    return found;
}

bool GameTest::isShown(std::string_view picture) {
    return std::ranges::any_of(sprites(picture), [](const Sprite* sprite) {
        // One hidden ancestor hides the sprite, but opacity is asked only of the sprite itself.
        // Being covered by another picture does not count as hidden.
        for (const Node* node = sprite; node; node = node->parent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        const Rect box = sprite->toCanvas().around({0, 0, sprite->size().width, sprite->size().height});
        return sprite->opacity() > 0 && box.width > 0 && box.height > 0 &&
               box.meets({0, 0, designSpace.width, designSpace.height});
    });
}

Node& GameTest::sceneLayer() {
    const std::vector<Node*> nodes = director().scene()->inDrawingOrder();
    // Takes the first node whose parent is the scene itself, so the scene must have at least one
    // child.
    return **std::ranges::find(nodes, director().scene(), &Node::parent);
}

std::vector<double> GameTest::timesOf(std::string_view event) const {
    std::vector<double> times;
    for (const auto& [time, text] : rig_->events()) {
        if (text.starts_with(event)) {
            times.push_back(time);
        }
    }
    return times;
}

void GameTest::queue(Touch::Phase phase, Vec2 point) {
    // Scripts measure y upwards and touches measure it downwards: y 108 is sent as 1024 - 108 =
    // 916.
    director().touch(phase, 0, {point.x, designSpace.height - point.y});
}

void GameTest::grabImpatiently(std::mt19937& random, Vec2 point, Vec2 target) {
    const auto frame = [&] { director().advance(random() % 2 == 0 ? Director::longestFrame : 0.01); };
    // All three are queued before one frame, so the double tap arrives within a single step.
    queue(Touch::Phase::began, point);
    queue(Touch::Phase::ended, point);
    queue(Touch::Phase::began, point);
    frame();
    queue(Touch::Phase::moved, target);
    frame();
    if (random() % 10 == 0) {
        rig().back();
    }
    queue(Touch::Phase::ended, target);
    frame();
    // The back key may have opened the exit popup; NO closes it so that the next grab meets the
    // level again.
    if (game.isExitShow) {
        play("wait 0.5 \n tap 564 108 \n wait 0.5");
    }
}

} // namespace pavilion
