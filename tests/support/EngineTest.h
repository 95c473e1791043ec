/*
 * Runs the engine's Director without a window, sound or files, so that tests can step time by
 * hand. NullMachine stands behind all three of the Director's interfaces and answers each call at
 * once, keeping just enough state for a test to look at. EngineTest starts an empty scene on it
 * and gathers journal events as text. Time moves only through `frames` and `wait`.
 */
#pragma once

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace engine {

/// A machine that draws and plays nothing. A picture's name is its size, as in "100x50"; an effect lasts a second.
struct NullMachine final : Painter, Speaker, Files {
    std::shared_ptr<Texture> loadPicture(const std::string& file) override {
        Size size;
        // Both numbers must be read: "100x50" gives 100 by 50, while any name not of that form
        // acts as a missing file.
        const bool named = std::sscanf(file.c_str(), "%fx%f", &size.width, &size.height) == 2;
        return named ? makeCanvas(size) : nullptr;
    }
    std::shared_ptr<Texture> makeCanvas(Size size) override {
        auto texture = std::make_shared<Texture>();
        texture->size = size;
        texture->inked = {0, 0, size.width, size.height};
        // Kept weakly, so the list keeps no texture alive and a test can see from an expired entry
        // that the engine let it go.
        textures.push_back(texture);
        return texture;
    }
    void clear(Texture* /*canvas*/, Color /*color*/) override {}
    void draw(Texture* /*canvas*/, const DrawList& /*list*/) override {}

    std::optional<double> playEffect(EffectId /*id*/, const std::string& /*file*/, bool /*looping*/) override {
        return 1;
    }
    void stopEffect(EffectId /*id*/) override {}
    void pauseEffects(bool paused) override { effectsPaused = paused; }
    void releaseEffects() override {}
    bool playMusic(const std::string& /*file*/) override { return true; }
    void setMusicVolume(float /*volume*/) override {}
    void pauseMusic(bool paused) override { musicPaused = paused; }

    std::optional<PropertyList> readPropertyList(const std::string& /*file*/) override { return propertyList; }
    PropertyList loadPreferences() override { return {}; }
    bool savePreferences(const PropertyList& /*values*/) override { return true; }

    std::vector<std::weak_ptr<Texture>> textures;
    std::optional<PropertyList> propertyList;
    bool effectsPaused = false;
    bool musicPaused = false;
};

/// An empty scene running on a null machine.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        director.setView({"test", {768, 1024}});
        // The listener is set after this, so `events` starts out without what the set-up itself
        // journals.
        director.runScene(emptyScene("first"));
        director.journal().setListener([this](const std::string& event) { events.push_back(event); });
    }

    static SceneMaker emptyScene(const std::string& name) { return {name, std::make_unique<Scene>}; }
    // Looked up at each call, so after a scene change it means the new scene; a reference kept
    // from before does not follow.
    Scene& scene() { return *director.scene(); }
    Sprite& addSprite(Vec2 position = {}, const Look& look = {}) {
        return *scene().addSprite("100x50", position, look);
    }

    void frames(int count, double seconds = 1.0 / 60) {
        for (; count > 0; --count) {
            director.advance(seconds);
        }
    }
    // Rounds to whole frames: 0.5 s is 30 frames, and less than half a frame plays none.
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    // Must stay above `director`, which is built on it and has to be destroyed first.
    NullMachine machine;
    Director director{machine, machine, machine, 1};
    std::vector<std::string> events;
};

} // namespace engine
