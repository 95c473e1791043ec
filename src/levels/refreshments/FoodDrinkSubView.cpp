/*
 * Shows three activity buttons and opens the scene of the one tapped. A single table holds
 * picture, position and scene, and `activityButtons` is filled in the same order, so one index
 * serves both. While the menu waits, a repeating timer wiggles a random button.
 */
#include "levels/refreshments/FoodDrinkSubView.h"

namespace pavilion {
namespace {

struct Activity {
    const char* picture;
    Vec2 position;
    SceneId scene;
};

// Adding a row is enough to add a button, provided the array's size is raised with it.
constexpr std::array<Activity, 3> activities{{
    {"SubLevel_1.png", {216, 599}, SceneId::JuiceView},
    {"SubLevel_2.png", {548, 599}, SceneId::SaladView},
    {"SubLevel_3.png", {216, 212}, SceneId::TeaView},
}};

} // namespace

FoodDrinkSubView::FoodDrinkSubView() {
    addBackground("MainScreen_Bg.png");
    addSprite("picnic.png", {610, 220});
    CreateObjects();
    backButton = addSprite("PrevBtn.png", {50, 870});
    scheduleRepeating(&FoodDrinkSubView::LevelEffect, 0.2f, 1.2f);
}

void FoodDrinkSubView::CreateObjects() {
    addSprite("Level_Title.png", {384, 860})->run(after(1, forever(titlePulse())));
    for (const Activity& activity : activities) {
        activityButtons.push_back(addSprite(activity.picture, activity.position));
    }
}

// A draw of 1 to 3 becomes index 0 to 2. The buttons must exist before the timer starts, which is
// why the constructor creates them first.
void FoodDrinkSubView::LevelEffect() { activityButtons.at(randomInt(1, activities.size()) - 1)->run(wiggle()); }

void FoodDrinkSubView::onTouchBegan(Vec2 touch) {
    if (backButton->contains(touch)) {
        playEffect("Button_Click.mp3");
        goTo(SceneId::LevelScreen);
    }
    if (const auto activity = firstHit(activityButtons, touch)) {
        chosenActivity = *activity;
        activityButtons[chosenActivity]->run(pressBounce());
        playEffect("Button_Click.mp3");
        showTouchBurst(touch);
        // The delay leaves time for the bounce and the burst to be seen before the scene goes.
        scheduleOnce(&FoodDrinkSubView::redirectToLevels, 0.7f);
    }
}

void FoodDrinkSubView::redirectToLevels() { goTo(activities.at(chosenActivity).scene); }

} // namespace pavilion
