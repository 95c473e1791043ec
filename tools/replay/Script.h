#pragma once

#include "replay/Rig.h"

#include <istream>

namespace replay {

enum class Verb { wait, down, up, move, tap, drag, rub, back, mash, shot, note, expect, refuse };

struct Command {
    int line;
    Verb verb;
    std::vector<float> numbers;
    std::string text;

    /// The point given by the numbers from that index on.
    [[nodiscard]] engine::Vec2 point(std::size_t index = 0) const { return {numbers.at(index), numbers.at(index + 1)}; }
    /// The number of frames at that index, if the line gives one.
    [[nodiscard]] int frames(std::size_t index, int otherwise = 1) const {
        return index < numbers.size() ? static_cast<int>(numbers[index]) : otherwise;
    }
};

/// docs/replay.md describes the format.
struct Script {
    Launch launch;
    std::vector<Command> commands;

    /// Throws `ScriptError`.
    static Script read(std::istream& source);
};

/// Its text begins with the line's number.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, std::string_view trouble);
};

} // namespace replay
