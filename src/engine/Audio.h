#pragma once

#include "engine/Platform.h"

namespace engine {

class Journal;

/// Music and sound effects. An effect's id is never 0 and never reused.
class Audio {
public:
    Audio(Speaker& speaker, Journal& journal) : speaker_(speaker), journal_(journal) {}

    EffectId playEffect(const std::string& file) { return start(file, false); }
    /// Plays until it is stopped or its scene is left.
    EffectId loopEffect(const std::string& file) { return start(file, true); }
    /// Does nothing for 0 or an effect that has ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseEffects(bool paused) { speaker_.pauseEffects(paused); }

    /// Starts from the beginning, and loops.
    void playMusic(const std::string& file);
    void setMusicVolume(float volume) { speaker_.setMusicVolume(volume); }
    void pauseMusic(bool paused) { speaker_.pauseMusic(paused); }

private:
    friend class Director;

    struct Effect {
        EffectId id;
        std::string file;
        bool looping;
        double secondsLeft;
    };

    EffectId start(const std::string& file, bool looping);
    void advance(double seconds);
    void stopLoops();
    template <class Test> void stopWhere(Test test);

    Speaker& speaker_;
    Journal& journal_;
    std::vector<Effect> playing_;
    EffectId lastId_ = 0;
    bool refusesLoops_ = false;
};

} // namespace engine
