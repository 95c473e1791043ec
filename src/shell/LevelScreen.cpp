/*
 * Runs the level map: ten level buttons spread over three pages, and a popup that offers a video
 * to unlock the later ones. A tap goes to the popup when it is fully open, otherwise to the map.
 * `page` decides where each button belongs, while `game.whichLevel` carries the chosen level to
 * the delayed scene change and to the next visit. After a video is requested, `update` polls the
 * preference store until the host reports it watched.
 */
#include "shell/LevelScreen.h"

#include "engine/PreferenceStore.h"

#include <algorithm>

namespace pavilion {
namespace {

constexpr int levelsPerPage = 4;
constexpr int lastPage = 3;
constexpr int lastFreeLevel = 4;
constexpr int dimmed = 150;

using Cells = std::array<Vec2, levelsPerPage>;
// The three tables list their cells in the same order, so a button keeps its place in the grid as
// its page slides. The outer pages wait about 682 units to either side.
constexpr Cells cellsToTheLeft{{{-466, 599}, {-135, 599}, {-466, 212}, {-135, 212}}};
constexpr Cells cellsInView{{{216, 599}, {548, 599}, {216, 212}, {547, 212}}};
constexpr Cells cellsToTheRight{{{898, 599}, {1229, 599}, {898, 212}, {1229, 212}}};

constexpr std::array<SceneId, levelCount> entryScenes{SceneId::BallMaker,
                                                      SceneId::BatView1,
                                                      SceneId::LightView,
                                                      SceneId::ChairCleaning,
                                                      SceneId::StadiumView,
                                                      SceneId::FoodDrinkSubView,
                                                      SceneId::CharacterSelectScreen,
                                                      SceneId::Boy_DressUp,
                                                      SceneId::TrophyCleaningView,
                                                      SceneId::TrophyDecore};

// Beside the popup's buttons, these areas count as them.
constexpr Rect watchArea{523, 247, 240, 75};
constexpr Rect cancelArea{276, 247, 240, 75};

// Level 5 gives 4 / 4 + 1 = 2, and level 10 gives 9 / 4 + 1 = 3. Before any tap `whichLevel` is 0,
// and -1 / 4 truncates to 0, which gives page 1.
constexpr int pageOf(int level) { return std::clamp((level - 1) / levelsPerPage + 1, 1, lastPage); }

// Needs a level of at least 1. With page 1 shown, level 6 belongs to page 2, so it waits to the
// right in cell 5 % 4 = 1, at (1229, 599).
constexpr Vec2 cellOf(int level, int shownPage) {
    const int page = pageOf(level);
    const Cells& cells = page < shownPage ? cellsToTheLeft : page > shownPage ? cellsToTheRight : cellsInView;
    return cells.at((level - 1) % levelsPerPage);
}

} // namespace

LevelScreen::LevelScreen() {
    // `isGateClosed` reads this by default; left true, it would keep taps from `onTouchBegan`.
    game.isExitShow = false;
    game.isFromMainScreen = false;

    addBackground("MainScreen_Bg.png");
    CreateObjects();
    homeButton = addSprite("Setting_2.png", {50, 870});
    moreAppsButton = addSprite("more-apps.png", {720, 870});
    scheduleRepeating(&LevelScreen::LevelEffect, 0.2f, 1.2f);
    CreateWatchVidPop();
}

void LevelScreen::CreateObjects() {
    addSprite("Level_Title.png", {384, 860})->run(after(1, forever(titlePulse())));

    page = pageOf(game.whichLevel);
    nextArrow = addSprite("Level_next.png", {730, 414}, {.z = 2, .opacity = page == lastPage ? dimmed : opacityReady});
    // Any opacity but `opacityReady` turns an arrow off, which keeps `page` between 1 and 3.
    previousArrow = addSprite("Level_prev.png", {44, 414}, {.z = 2, .opacity = page == 1 ? 100 : opacityReady});

    for (int number = 1; number <= levelCount; ++number) {
        // Each button starts where page 1 would put it; `slideToPage` then moves it if another
        // page is open.
        Sprite* button = addSprite(fmt::format("LS_Levels_{}.png", number), cellOf(number, 1));
        Sprite* badge = nullptr;
        if (number > lastFreeLevel) {
            const Vec2 spot{button->size().width / 2 + 7, button->size().height / 2 + 2};
            badge = button->addSprite("watchtounlock.png", spot, {.visible = !game.isAdSeen.at(number)});
        }
        // Pushed in order of number, so level n sits at index n - 1, as `LevelEffect` expects. The
        // badge is null for levels 1 to 4.
        levels.push_back({number, button, badge});
    }
    slideToPage();
}

void LevelScreen::CreateWatchVidPop() {
    // Scale 0 hides the popup and is also its closed state, which `onTouchBegan` reads.
    popup = addLayer({.z = 99, .scale = 0});
    popup->addSprite("VidPop_Por_Bg.png", canvasCentre);
    popup->addSprite("VidPop_Por_Pop.png", canvasCentre, {.scale = {1.2f, 1}});
    watchButton = popup->addSprite("VidPop_Btn_2.png", {541, 423}, {.scale = {0.7f, 0.6f}});
    cancelButton = popup->addSprite("VidPop_Btn_1.png", {244, 423}, {.scale = {0.7f, 0.6f}});
}

void LevelScreen::LevelEffect() {
    // On page 3 the product is 12; the cap at 10 keeps the draw on levels 9 and 10, indices 8 and
    // 9.
    const int lastOnPage = std::min(page * levelsPerPage, levelCount);
    levels.at(randomInt((page - 1) * levelsPerPage + 1, lastOnPage) - 1).button->run(wiggle());
}

void LevelScreen::onTouchBegan(Vec2 touch) {
    if (popup->scale().x == 1) {
        tapPopup(touch);
    } else {
        tapMap(touch);
    }
}

void LevelScreen::tapMap(Vec2 touch) {
    if (homeButton->contains(touch)) {
        playEffect("Button_Click.mp3");
        goTo(SceneId::MainScreen);
    }
    if (moreAppsButton->contains(touch)) {
        playEffect("buttons.mp3");
        callHost(HostCall::showMore);
        moreAppsButton->run(pressBounce());
    }
    // A wiggling level's box reaches under the arrows, so they go first.
    if (isReadyAt(*nextArrow, touch)) {
        turnPage(*nextArrow, +1);
    } else if (isReadyAt(*previousArrow, touch)) {
        turnPage(*previousArrow, -1);
    } else {
        for (const Level& level : levels) {
            if (level.button->contains(touch)) {
                choose(level, touch);
            }
        }
    }
}

void LevelScreen::tapPopup(Vec2 touch) {
    if (watchButton->contains(touch) || watchArea.contains(touch)) {
        watchButton->run(sequence(scaleTo(0.2f, 0.5f), scaleTo(0.3f, 0.6f)));
        showVideoAd();
        ShowPop(false);
    } else if (cancelButton->contains(touch) || cancelArea.contains(touch)) {
        cancelButton->run(sequence(scaleTo(0.2f, 0.5f), scaleTo(0.3f, 0.6f)));
        ShowPop(false);
    }
}

void LevelScreen::turnPage(Sprite& arrow, int step) {
    playEffect("Button_Click.mp3");
    arrow.run(pressBounce());
    // As long as the slower slide, so that input returns about when the new page has arrived.
    lockInput(1);

    page += step;
    previousArrow->setOpacity(page == 1 ? dimmed : opacityReady);
    nextArrow->setOpacity(page == lastPage ? dimmed : opacityReady);
    slideToPage();
}

// The old page hurries off, so that the new one never runs into it.
void LevelScreen::slideToPage() {
    // From page 1 to 2, levels 1 to 4 leave to the left in 0.5 seconds, 5 to 8 come in over 1
    // second, and 9 and 10 keep their cells to the right.
    for (const Level& level : levels) {
        level.button->run(moveTo(pageOf(level.number) == page ? 1 : 0.5f, cellOf(level.number, page)));
    }
}

void LevelScreen::choose(const Level& level, Vec2 touch) {
    // Set for a locked level too, so the map reopens on that level's page.
    game.whichLevel = level.number;
    if (level.isLocked()) {
        playEffect("Button_Click.mp3");
        ShowPop(true);
    } else {
        level.button->run(pressBounce());
        showTouchBurst(touch);
        // The scheduled method takes no argument; it reads `game.whichLevel` when the delay ends.
        scheduleOnce(&LevelScreen::redirectToLevels, 0.7f);
    }
}

void LevelScreen::redirectToLevels() {
    // Keeps out 0, the value before any tap, which would give index -1.
    if (game.whichLevel >= 1 && game.whichLevel <= levelCount) {
        goTo(entryScenes.at(game.whichLevel - 1));
    }
}

void LevelScreen::ShowPop(bool open) { popup->run(scaleTo(0.2f, open ? 1 : 0)); }

void LevelScreen::showVideoAd() {
    TouchOn();
    callHost(HostCall::ApplovinInterstitial);
    setUpdating(true);
}

void LevelScreen::update(float /*seconds*/) {
    if (!preferenceStore().getBool(preference::allowApplovin)) {
        return;
    }
    // One video unlocks every level, not just the one tapped. `isAdSeen` outlives this screen, so
    // the badges stay hidden on later visits in the same run.
    for (const Level& level : levels) {
        game.isAdSeen.at(level.number) = true;
        if (level.lockBadge) {
            level.lockBadge->setVisible(false);
        }
    }
    // Cleared in storage as well, so that one viewing is not counted again for the next request.
    storeFlag(preference::allowApplovin, false);
    setUpdating(false);
}

} // namespace pavilion
