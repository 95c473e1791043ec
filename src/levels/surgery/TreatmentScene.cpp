/*
 * Turns touches into work with one tool at a time. A touch may first turn the page, then picks a
 * tool under it; that sets `toolActive`, and from then on moves go to the derived scene's work()
 * until touchEnd() sends the tool home. The helpers for rubbing, plucking and anointing are there
 * for work() to call; probe() and pluck() share `sensorDot` and move it to the working point
 * before they test. takeOver() cuts the finger off while a tool plays out its own motion, and
 * stepUnlock() passes the turn to the next tool.
 */
#include "levels/surgery/TreatmentScene.h"

#include "levels/common/LevelMotions.h"
#include "levels/common/RubDown.h"

#include <algorithm>

namespace pavilion {
namespace {

constexpr int toolsPerPage = 3;
constexpr Vec2 tubeNozzle{-50, -40};

std::string numbered(const char* pictures, std::integral auto number) {
    return fmt::format(fmt::runtime(pictures), number);
}

// With three tools to a page, indices 0 to 2 give page 0 and 3 to 5 give page 1.
int pageOf(std::size_t toolIndex) { return static_cast<int>(toolIndex) / toolsPerPage; }

} // namespace

// Only a reference to the design is kept, so the caller's Design must outlive the scene. It needs
// at least one tool home, because front() is used below.
TreatmentScene::TreatmentScene(const Design& sceneDesign) : design(sceneDesign) {
    addBackground(design.background);
    addSprite(design.limb.picture, design.limb.position);
    addSprite(design.panel.picture, design.panel.position);
    arrows.nextArrow = addSprite("LS_NextPrev.png", {714, 250});
    arrows.prevArrow = addSprite("LS_NextPrev.png", {56, 250}, {.opacity = arrows.dimmed, .flipX = true});

    toolSprites = addNumbered(design.toolPictures, design.toolHomes, {.z = toolZ, .opacity = opacityLocked});
    for (std::size_t i = 0; i < toolSprites.size(); ++i) {
        putOnPage(*toolSprites[i], pageOf(i));
    }
    toolSprites.front()->setOpacity(opacityReady);
    // Picking the first tool shows it in use, and the knee's net is large enough to hold up that frame.
    prefetchPictures({numbered(design.inUsePictures, 1)});

    pluckPlate = add(std::make_unique<PluckPlate>(design.plucking), 4);
    sensorDot = addSensorDot();
    hintSprite = addSprite(numbered(design.hintPictures, 1), {83, 408}, {.scale = 0});
}

TreatmentScene::Sprites TreatmentScene::addNumbered(const char* pictures, std::span<const Vec2> spots,
                                                    const Look& look) {
    Sprites sprites;
    for (const Vec2 spot : spots) {
        sprites.push_back(addSprite(numbered(pictures, sprites.size() + 1), spot, look));
    }
    return sprites;
}

void TreatmentScene::putOnPage(Sprite& sprite, int page) {
    // Scale is what hides a page's sprites, so an item added late still starts in the right state.
    sprite.setScale(page == toolPage ? 1.0f : 0.0f);
    panelItems.push_back({&sprite, page});
}

void TreatmentScene::onTouchBegan(Vec2 touch) {
    turnPage(touch);
    const auto touched = std::ranges::find_if(toolSprites, [touch](Sprite* tool) { return canPick(*tool, touch); });
    if (touched == toolSprites.end()) {
        return;
    }
    // The sprite at index 2 becomes tool 3; tool() takes the 1 off again.
    selectedTool = static_cast<int>(touched - toolSprites.begin()) + 1;
    playEffect("tool_pick_up.mp3");
    hintSprite->setPicture(numbered(design.hintPictures, selectedTool));
    hintSprite->run(easeBackOut(scaleTo(0.5f, 1)));
    pick(selectedTool);
}

void TreatmentScene::onTouchMoved(Vec2 touch) {
    if (toolActive) {
        work(touch);
    }
}

// A tool let go under the exit popup stays in hand: the next touch carries on with it.
void TreatmentScene::onTouchEnded(Vec2 /*touch*/) {
    if (toolActive && !game.isExitShow) {
        touchEnd();
    }
}

void TreatmentScene::turnPage(Vec2 touch) {
    const int step = arrows.stepAt(touch);
    Sprite& arrow = step > 0 ? *arrows.nextArrow : *arrows.prevArrow;
    // A step of 0 has also chosen prevArrow above, but the function returns before using it. The
    // busy test ignores presses while the arrow is still bouncing.
    if (step == 0 || arrow.isBusy()) {
        return;
    }
    playEffect("Button_Click.mp3");
    arrow.run(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.3f, 1)));
    toolPage += step;
    showNextPrev();
}

void TreatmentScene::showNextPrev() {
    // The last tool's page plus one is the page count: seven tools give pageOf(6) + 1 = 3.
    arrows.showPage(toolPage, pageOf(toolSprites.size() - 1) + 1);
    // The other pages are held at 0 to the end, or a quick turn back would leave two pages showing.
    for (const auto& [sprite, page] : panelItems) {
        sprite->run(sequence(scaleTo(0.2f, 0), easeElasticOut(scaleTo(0.3f, page == toolPage ? 1.0f : 0.0f))));
    }
}

void TreatmentScene::pick(int number) {
    tool().setPicture(numbered(design.inUsePictures, number));
    toolActive = true;
}

void TreatmentScene::touchEnd() {
    toolActive = false;
    // A hint that is still growing would outlast its shrinking, and stay.
    hintSprite->stopActions();
    hintSprite->run(easeBackIn(scaleTo(0.3f, 0)));
    const Vec2 home = design.toolHomes[static_cast<std::size_t>(selectedTool - 1)];
    // The tool glides home in its in-use picture and gets the resting one on arrival.
    tool().run(sequence(moveTo(0.3f, home), changePicture(numbered(design.toolPictures, selectedTool))));
    pluckPlate->slideTo(PluckPlate::parkingSpot, 0.2f);
}

void TreatmentScene::takeOver(float seconds, float lockSeconds) {
    // Clearing this first stops further work() calls and keeps onTouchEnded() from sending the
    // tool home early. The scheduled call does that instead, and reaches an override, since
    // touchEnd() is virtual.
    toolActive = false;
    scheduleOnce(&TreatmentScene::touchEnd, seconds);
    lockInput(lockSeconds);
}

void TreatmentScene::stepUnlock(float wait) {
    tool().run(after(wait, fadeTo(0.3f, design.opacityDone)));
    // Used as an index, the number names the following tool: after tool 2, index 2 is the third
    // sprite. After the last tool it equals the size, and nothing is lit.
    if (const auto next = static_cast<std::size_t>(selectedTool); next < toolSprites.size()) {
        toolSprites[next]->run(after(wait, fadeTo(0.3f, opacityReady)));
    }
}

std::optional<std::size_t> TreatmentScene::probe(Vec2 spot, const Sprites& targets, int opacity) const {
    sensorDot->setPosition(spot);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]->opacity() == opacity && targets[i]->meets(*sensorDot)) {
            return i;
        }
    }
    return std::nullopt;
}

bool TreatmentScene::rubAway(Sprite& target, float burstDelay) {
    const bool gone = rubDown(target, 2, 2);
    if (gone) {
        stepBurst(target.position(), burstDelay);
    }
    return gone;
}

bool TreatmentScene::pluck(Vec2 touch, const Sprites& thorns) {
    sensorDot->setPosition(touch + PluckPlate::tweezerJaws);
    for (std::size_t i = 0; i < thorns.size(); ++i) {
        if (thorns[i]->meets(*sensorDot)) {
            pluckPlate->collect(*thorns[i], i, tool());
            stepBurst(pluckPlate->position(), PluckPlate::carrySeconds);
            pluckPlate->slideTo(PluckPlate::parkingSpot, 0.2f, 1);
            takeOver(PluckPlate::carrySeconds, 1.2f);
        }
    }
    // collect() sets a thorn's scale to 0, which is what areGone() reads, so thorns plucked in
    // this very call count too.
    return areGone(thorns);
}

bool TreatmentScene::anoint(Vec2 touch, const Sprites& spots, std::span<const Stroke> strokes, float burstDelay) {
    const auto bare = probe(touch + tubeNozzle, spots, 0);
    if (!bare) {
        return false;
    }
    Sprite& spot = *spots[*bare];
    // Leaving 0 at once keeps the next probe from finding this spot again, although the visible
    // fade waits 0.3 s. It also makes the closing noneHasOpacity() count the spot as treated.
    spot.setOpacity(1);
    spot.run(sequence(delay(0.3f), playing("tubepaste.mp3"), fadeIn(1.6f)));
    stepBurst(spot.position(), burstDelay);
    // `strokes` runs parallel to `spots` and must have an entry for each of them.
    const auto [top, bottom] = strokes[*bare];
    // This takes 0.3 + 2 * (0.4 + 0.4) = 1.9 s, just inside the 2 s after which takeOver() sends
    // the tube home. A longer stroke would run into that.
    tool().run(sequence(moveTo(0.3f, top), repeat(2, sequence(moveTo(0.4f, bottom), moveTo(0.4f, top)))));
    takeOver(ointmentSeconds, ointmentSeconds);
    return noneHasOpacity(spots, 0);
}

bool TreatmentScene::areGone(const Sprites& targets) {
    return std::ranges::all_of(targets, [](const Sprite* target) { return target->scale() == 0; });
}

bool TreatmentScene::noneHasOpacity(const Sprites& targets, int opacity) {
    return std::ranges::find(targets, opacity, &Sprite::opacity) == targets.end();
}

} // namespace pavilion
