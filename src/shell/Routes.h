#pragma once

#include "engine/Scene.h"

#include <string_view>

namespace pavilion {

/// Scenes know each other only by these names.
enum class SceneId {
    StartScreen,
    MainScreen,
    LevelScreen,
    BallMaker,
    BallMaker2,
    BatView1,
    BatView2,
    BatView3,
    LightView,
    ChairCleaning,
    StadiumView,
    FoodDrinkSubView,
    TeaView,
    CoffeeView,
    JuiceView,
    SaladView,
    CharacterSelectScreen,
    BeardView,
    Boy_DressUp,
    TrophyCleaningView,
    TrophyDecore,
    LoadingScreen,
    LegSurgery,
    KneePopup,
    HandSurgry,
};

struct Route {
    SceneId id;
    std::string_view name;
    std::unique_ptr<engine::Scene> (*createScene)();
    /// Those of the pictures of its first frame that may be decoded before there is a screen.
    std::vector<std::string> (*firstPictures)() = nullptr;
};

/// Replaces the running scene through a fade. Of two requests the first wins.
void goTo(SceneId scene, float fadeSeconds = 0.5f);

} // namespace pavilion
