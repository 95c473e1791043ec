/*
 * Runs the stove part of the scene and passes each touch to the view that is active. A knob turned
 * on starts the sound and the hint, after which carbon pieces can be dragged to the bowl. Each
 * drop raises carbonCount, and the fourth stops the stove and moves on to the tray.
 */
#include "levels/workshop/BallMaker.h"

namespace pavilion {
namespace {

constexpr std::array<Vec2, 4> carbonHomes{{{72, 328}, {81, 350}, {688, 333}, {698, 352}}};
constexpr Vec2 bowlSpot{380, 421};
constexpr Vec2 overBowl{387, 558};
constexpr Vec2 bottomOfBowl{385, 354};

constexpr HintMode takeAPiece{{116, 420}};
constexpr HintMode dropInBowl{{392, 559}};

} // namespace

BallMaker::BallMaker() {
    addStoveView();
    addTrayView();
    addTankView();
}

void BallMaker::onTouchBegan(Vec2 touch) {
    if (isActive(stoveView)) {
        touchStoveView(touch);
    } else if (isActive(trayView)) {
        touchTrayView(touch);
    } else if (isActive(tankView)) {
        touchTankView(touch);
    }
}

// The pouring is heard until the arrow asks for the press.
void BallMaker::showToolHint() {
    stopEffect(pourSoundId);
    BallScene::showToolHint();
}

void BallMaker::addStoveView() {
    stoveView = addView("BallMaker_Bg.png", true);
    stoveView->addSprite("BallMaker_View1Stove.png", {450, 301});
    addBurner(*stoveView, {.flame = {486, 362}, .knob = {487, 270}, .arrow = {501, 337}});
    addBurner(*stoveView, {.flame = {271, 363}, .knob = {270, 270}, .arrow = {286, 337}});
    for (const Vec2 home : carbonHomes) {
        carbon.push_back(stoveView->addSprite("BallMaker_View1Carbon.png", home));
    }
    stoveView->addSprite("BallMaker_View1Bowl1.png", bowlSpot);
    stoveView->addSprite("BallMaker_View1Bowl2.png", bowlSpot, {.z = 2});
    bowlContent = stoveView->addSprite("BM_View1BowlCarbon4.png", {380, 422}, {.visible = false});
    // Pictures 1 to 3 are still to come; the sprite above already uses the fourth.
    prefetchPictures(numberedPictures("BM_View1BowlCarbon{}.png", 3)); // the bowl fills a piece at a time
}

void BallMaker::touchStoveView(Vec2 touch) {
    if (turnKnobAt(touch)) {
        stoveSoundId = loopEffect("stove_burning.mp3");
        hint(takeAPiece);
    }
    if (const auto piece = firstReadyHit(carbon, touch); piece && isStoveLit()) {
        takeCarbon(*piece);
    }
}

void BallMaker::takeCarbon(std::size_t index) {
    Sprite* piece = carbon[index];
    playEffect("tool_pick_up.mp3");
    hint(dropInBowl);
    // A piece dropped elsewhere returns to its own home, so `carbon` and carbonHomes must keep the
    // same order.
    hold({.item = piece,
          .target = bowlContent->box(),
          .wayBack = moveTo(wayBackSeconds, carbonHomes[index]),
          .onDrop = [this, piece] { dropIntoBowl(*piece); }});
}

void BallMaker::dropIntoBowl(Sprite& piece) {
    hideToolHint();
    ++carbonCount;
    const auto showCount = [this] { bowlContent->setPicture(fmt::format("BM_View1BowlCarbon{}.png", carbonCount)); };
    // The piece takes 0.3 + 0.5 s to sink, so the fuller bowl appears just after it. showCount
    // reads carbonCount when it runs, not when the piece is dropped.
    bowlContent->run(sequence(delay(1), call(showCount), show()));
    // Puts the piece between the bowl's two pictures, at z 0 and z 2, so that it sinks behind the
    // front one.
    piece.setZOrder(1);
    piece.run(sequence(moveTo(0.3f, overBowl), moveTo(0.5f, bottomOfBowl), scaleTo(0, 0)));

    if (carbonCount == carbon.size()) {
        stopEffect(stoveSoundId);
        stepBurst(bowlContent->position(), 0.5f);
        changeView(stoveView, trayView, 1);
        hintAfter(0.9f, tapBlackBowl);
    }
}

} // namespace pavilion
