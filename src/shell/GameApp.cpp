#include "shell/GameApp.h"

#include "engine/PreferenceStore.h"
#include "shell/GameState.h"
#include "shell/Idioms.h"

#include <algorithm>

namespace pavilion {
namespace {

GameApp* theApp = nullptr;

constexpr std::array smallPhones = std::to_array<Size>(
    {{480, 320}, {960, 640}, {1920, 320}, {568, 320}, {1136, 640}, {320, 480}, {640, 960}, {320, 568}, {640, 1136}});

void setPaused(bool paused) {
    director().setPaused(paused);
    director().audio().pauseMusic(paused);
    director().audio().pauseEffects(paused);
}

} // namespace

GameApp::GameApp(HostActivity& host, std::span<const Route> routes) : host_(host), routes_(routes) {
    theApp = this;
    game = {};
}

GameApp::~GameApp() { theApp = nullptr; }

GameApp& GameApp::instance() { return *theApp; }

void GameApp::launchFinished(SceneId first) const {
    if (!director().view()) {
        director().setView({"MeadowLane", designSpace});
    }
    director().setFrameInterval(1.0f / 60);
    game.isIphone5 = std::ranges::find(smallPhones, director().windowSize()) != smallPhones.end();
    director().setDesignSize(designSpace);
    // The stored values may have come from anywhere; the host's own are refused by the same rule. What another
    // version of the game may have kept under a key of its own is left as it is.
    director().preferences().keepOnly([](std::string_view key, const engine::Property& value) {
        return preference::kindOf(key) ? preference::refusal(key, value) : std::nullopt;
    });
    if (const auto maker = makerOf(first)) {
        director().runScene(*maker);
    }
}

void GameApp::enteredBackground() { setPaused(true); }

void GameApp::willEnterForeground() { setPaused(false); }

std::optional<SceneMaker> GameApp::makerOf(SceneId scene) const {
    const auto route = std::ranges::find(routes_, scene, &Route::id);
    if (route == routes_.end()) {
        return std::nullopt;
    }
    return SceneMaker{std::string(route->name), route->createScene};
}

std::vector<std::string> GameApp::firstPicturesOf(SceneId scene) const {
    const auto route = std::ranges::find(routes_, scene, &Route::id);
    return route != routes_.end() && route->firstPictures ? route->firstPictures() : std::vector<std::string>{};
}

} // namespace pavilion
