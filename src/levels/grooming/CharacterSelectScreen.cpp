/*
 * Pages through four characters and leaves for the beard scene with the chosen number stored in
 * `game.whichChar`. The arrows swap a picture and its eyelid overlay together, and a touch inside
 * `playerArea` accepts the character then showing. Character numbers count from 1 in the state and
 * the file names, and from 0 where they index positions or pages.
 */
#include "levels/grooming/CharacterSelectScreen.h"

#include "levels/common/LevelMotions.h"
#include "levels/grooming/ArrowPress.h"

namespace pavilion {
namespace {

constexpr std::array charPositions = std::to_array<Vec2>({{395, 359}, {400, 337}, {398, 328}, {390, 337}});
constexpr Rect playerArea{180, 161, 396, 381};

} // namespace

CharacterSelectScreen::CharacterSelectScreen() : particleLayer(add(Particle::create(), overlayZ)) {
    addBackground("CharacterSelectScreen_Bg.png");
    arrows.prevArrow = addSprite("CharScreen_NextPrev.png", {64, 515}, {.opacity = 150, .flipX = true});
    arrows.nextArrow = addSprite("CharScreen_NextPrev.png", {708, 515});
    backButton = addSprite("PrevBtn.png", {63, 715});
    charSprite = addSprite("CharacterSelect_Char1.png", charPositions.front());
    blinkSprite = addSprite("CharacterSelect_Char1EB.png", charPositions.front(), {.z = 5, .visible = false});
    blinkSprite->run(blinking(2, 0.2f));
}

void CharacterSelectScreen::onTouchBegan(Vec2 touch) {
    if (backButton->contains(touch)) {
        playEffect("Button_Click.mp3");
        goTo(SceneId::LevelScreen);
    }
    // A step of 0 means that neither arrow was pressed, and the page stays as it is.
    if (const int step = pressArrow(arrows, touch)) {
        showPlayer(charIndex + step);
    }
    if (playerArea.contains(touch)) {
        choosePlayer();
    }
}

void CharacterSelectScreen::showPlayer(int number) {
    charIndex = number;
    // Number 4 becomes page 3 of 4 and takes `charPositions.at(3)`, {390, 337}; `at` throws on a
    // number outside 1 to 4.
    arrows.showPage(number - 1, charPositions.size());
    charSprite->setPicture(fmt::format("CharacterSelect_Char{}.png", number));
    blinkSprite->setPicture(fmt::format("CharacterSelect_Char{}EB.png", number));
    for (Sprite* sprite : {charSprite, blinkSprite}) {
        sprite->setPosition(charPositions.at(number - 1));
    }
}

void CharacterSelectScreen::choosePlayer() {
    particleLayer->showParticle(charSprite->position(), false, 0);
    // Stored before the scene change, which follows half a second after the particle starts.
    game.whichChar = charIndex;
    TouchOff();
    scheduleOnce(&CharacterSelectScreen::redirToBeardView, 0.5f);
}

void CharacterSelectScreen::redirToBeardView() { goTo(SceneId::BeardView); }

} // namespace pavilion
