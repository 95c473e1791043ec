/*
 * Carries out script commands on a rig and judges them by the rig's list of events. Two cursors
 * run through that list independently: one for missing assets, so each is reported once, and one
 * for `expect` and `refuse`. Neither check waits; both see only what has already happened.
 */
#include "replay/Player.h"

#include "replay/Mash.h"

#include <fmt/core.h>

namespace replay {

std::vector<std::string> Player::perform(const Command& command) {
    // Acts first, so that assets found missing during this very command are reported with it.
    const std::optional<std::string> failure = act(command);
    std::vector<std::string> failures = newlyMissing();
    if (failure) {
        failures.push_back(*failure);
    }
    return failures;
}

std::vector<std::string> Player::newlyMissing() {
    std::vector<std::string> missing;
    for (; firstUnchecked_ < rig_.events().size(); ++firstUnchecked_) {
        if (const std::string& event = rig_.events()[firstUnchecked_].text; event.starts_with("missing ")) {
            missing.push_back(event);
        }
    }
    return missing;
}

std::optional<std::string> Player::act(const Command& command) {
    switch (command.verb) {
    case Verb::wait: rig_.wait(command.numbers.front()); break;
    case Verb::down: rig_.down(command.point()); break;
    case Verb::up: rig_.up(); break;
    case Verb::move: rig_.move(command.point(), command.frames(2)); break;
    case Verb::tap: rig_.tap(command.point()); break;
    case Verb::drag: rig_.drag(command.point(), command.point(2), command.frames(4, 20)); break;
    case Verb::rub: rig_.rub(command.point(), command.frames(2)); break;
    case Verb::back: rig_.back(); break;
    case Verb::mash: mash(rig_, random_, command.numbers.front()); break;
    case Verb::note: rig_.note(command.text); break;
    case Verb::shot:
        if (const auto trouble = rig_.shot(command.text)) {
            return fmt::format("cannot write {}: {}", command.text, *trouble);
        }
        break;
    case Verb::expect:
        if (const auto found = findEvent(command.text)) {
            // Steps past the match, so one event cannot meet two expectations and anything before
            // it is out of reach of later checks.
            firstUnmatched_ = *found + 1;
            break;
        }
        return fmt::format("expected \"{}\"", command.text);
    case Verb::refuse:
        // Leaves the cursor where it is: a refused event is found again by the next `refuse` until
        // an `expect` passes it.
        if (const auto found = findEvent(command.text)) {
            const Rig::Event& event = rig_.events()[*found];
            return fmt::format("refused \"{}\", at {:.3f}", event.text, event.time);
        }
        break;
    }
    return std::nullopt;
}

// Matches by beginning, so "scene Stadium" finds "scene StadiumView". The index counts from the
// start of the list, not from the cursor.
std::optional<std::size_t> Player::findEvent(std::string_view text) const {
    for (std::size_t index = firstUnmatched_; index < rig_.events().size(); ++index) {
        if (rig_.events()[index].text.starts_with(text)) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace replay
