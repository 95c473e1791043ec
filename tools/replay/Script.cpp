/*
 * Turns a script's text into launch settings and a list of checked commands. Each line loses its
 * comment and is split into words; the first word picks a form from a table, and the form's
 * argument string then decides how many words may follow and what range each must lie in. The
 * first line that does not fit ends the reading with a ScriptError that carries its number, so a
 * script is accepted whole or not at all.
 */
#include "replay/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace replay {
namespace {

using Words = std::vector<std::string>;

/// `arguments` has a word for each: X and Y, SECONDS, FRAMES, or the rest of the line as TEXT or FILE.
struct Form {
    std::string_view name;
    Verb verb;
    // Serves both as the rule that readCommand checks against and as the text of its error
    // message. Only the last word may stand in brackets, which makes it optional.
    std::string_view arguments;
};

constexpr std::array forms = std::to_array<Form>({
    {"wait", Verb::wait, "SECONDS"},
    {"down", Verb::down, "X Y"},
    {"up", Verb::up, ""},
    {"move", Verb::move, "X Y [FRAMES]"},
    {"tap", Verb::tap, "X Y"},
    {"drag", Verb::drag, "X1 Y1 X2 Y2 [FRAMES]"},
    {"rub", Verb::rub, "X Y FRAMES"},
    {"back", Verb::back, ""},
    {"mash", Verb::mash, "SECONDS"},
    {"shot", Verb::shot, "FILE"},
    {"note", Verb::note, "TEXT"},
    {"expect", Verb::expect, "TEXT"},
    {"refuse", Verb::refuse, "TEXT"},
});

// Splits at any run of white space, so a blank line gives no words.
Words split(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

template <class Number> std::optional<Number> parse(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be used up: "12" is a number, "12x" is not. A number too large for its
    // type is refused as well.
    return error == std::errc{} && end == word.end() ? std::optional(number) : std::nullopt;
}

bool suits(std::string_view argument, float number) {
    constexpr float largest = 1e6;
    // Matches "[FRAMES]" too. The upper limit keeps whole numbers exact in a float and lets
    // Command::frames turn them into an int without overflow. Words such as "nan" and "inf" parse
    // as floats, but fail these comparisons.
    if (argument.find("FRAMES") != std::string_view::npos) {
        return number >= 1 && number <= largest && number == std::floor(number);
    }
    return number >= (argument == "SECONDS" ? 0 : -largest) && number <= largest;
}

Command readCommand(int line, const std::string& name, const Words& given) {
    const auto* form = std::ranges::find(forms, name, &Form::name);
    if (form == forms.end()) {
        throw ScriptError(line, fmt::format("there is no command '{}'", name));
    }
    const auto misused = [&] { return ScriptError(line, fmt::format("the form is: {} {}", name, form->arguments)); };

    Command command{line, form->verb};
    const Words wanted = split(form->arguments);
    // For "X Y [FRAMES]" three words are wanted and two are enough. Words beyond the form are
    // caught in the loop below.
    if (given.size() < wanted.size() - (form->arguments.ends_with(']') ? 1 : 0)) {
        throw misused();
    }
    if (form->arguments == "TEXT" || form->arguments == "FILE") {
        // Joined with single spaces, so wider gaps in the line are not kept.
        command.text = fmt::format("{}", fmt::join(given, " "));
        return command;
    }
    for (const std::string& word : given) {
        const std::size_t index = command.numbers.size();
        const auto number = parse<float>(word);
        // The index is tested first, as wanted[index] would be out of bounds for a surplus word. A
        // form without arguments, such as "up", refuses its first word here.
        if (index == wanted.size() || !number || !suits(wanted[index], *number)) {
            throw misused();
        }
        command.numbers.push_back(*number);
    }
    return command;
}

std::uint32_t readSeed(int line, const Words& given) {
    if (const auto seed = given.size() == 1 ? parse<std::uint32_t>(given[0]) : std::nullopt) {
        return *seed;
    }
    throw ScriptError(line, "the form is: seed N");
}

// Changes the launch only once both the level and the scene have been found good.
void readStart(int line, const Words& given, Launch& launch) {
    const auto level = given.size() == 2 ? parse<int>(given[1]) : std::nullopt;
    if (!level || *level < 0 || *level > pavilion::highestLevel) {
        throw ScriptError(
            line, fmt::format("the form is: start CLASS LEVEL, with a level from 0 to {}", pavilion::highestLevel));
    }
    const auto scene = pavilion::sceneNamed(given[0]);
    if (!scene) {
        throw ScriptError(line, fmt::format("the scenes are: {}", fmt::join(pavilion::sceneNames(), ", ")));
    }
    launch.scene = *scene;
    launch.level = *level;
}

} // namespace

ScriptError::ScriptError(int line, std::string_view trouble) : runtime_error(fmt::format("{}: {}", line, trouble)) {}

Script Script::read(std::istream& source) {
    Script script;
    std::string text;
    for (int line = 1; std::getline(source, text); ++line) {
        // Without a '#', find gives npos and substr keeps the whole line.
        const Words words = split(std::string_view(text).substr(0, text.find('#')));
        if (words.empty()) {
            continue;
        }
        const std::string& name = words.front();
        const Words given(words.begin() + 1, words.end());
        if (name != "seed" && name != "start") {
            // From the first command on, seed and start are refused. Before that either may be
            // repeated, and the last one counts.
            script.commands.push_back(readCommand(line, name, given));
        } else if (!script.commands.empty()) {
            throw ScriptError(line, fmt::format("'{}' comes before the other commands", name));
        } else if (name == "seed") {
            script.launch.seed = readSeed(line, given);
        } else {
            readStart(line, given, script.launch);
        }
    }
    return script;
}

} // namespace replay
