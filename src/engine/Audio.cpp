/*
 * Plays music and effects through the speaker and keeps its own list of the effects still running.
 * Effects enter the list in start and leave it by being stopped or, unless they loop, when advance
 * has used up their length.
 */
#include "engine/Audio.h"

#include "engine/Journal.h"

namespace engine {

EffectId Audio::start(const std::string& file, bool looping) {
    // Counted up before use, so the first id is 1. A refused loop or a missing file gets an id
    // too, which stopEffect simply will not find in the list.
    const EffectId id = ++lastId_;
    if (looping && refusesLoops_) {
        return id;
    }
    if (const auto length = speaker_.playEffect(id, file, looping)) {
        playing_.push_back({id, file, looping, *length});
        journal_.record(looping ? "loop" : "sound", file);
    } else {
        journal_.recordMissing(file);
    }
    return id;
}

template <class Test> void Audio::stopWhere(Test test) {
    // Stops first and erases afterwards, so the test must give the same answer twice.
    for (const Effect& effect : playing_) {
        if (test(effect)) {
            speaker_.stopEffect(effect.id);
            journal_.record("stop", effect.file);
        }
    }
    std::erase_if(playing_, test);
}

void Audio::stopEffect(EffectId id) {
    stopWhere([id](const Effect& effect) { return effect.id == id; });
}

void Audio::stopAllEffects() {
    stopWhere([](const Effect&) { return true; });
}

void Audio::stopLoops() {
    stopWhere([](const Effect& effect) { return effect.looping; });
}

void Audio::playMusic(const std::string& file) {
    if (speaker_.playMusic(file)) {
        journal_.record("music", file);
    } else {
        journal_.recordMissing(file);
    }
}

// Effects end by the game's clock, not the device's, so that a replay always tells the same story.
void Audio::advance(double seconds) {
    speaker_.update();
    for (Effect& effect : playing_) {
        effect.secondsLeft -= seconds;
    }
    std::erase_if(playing_, [](const Effect& effect) { return !effect.looping && effect.secondsLeft <= 0; });
}

} // namespace engine
