/*
 * Carries the juice level from the picked fruit to the glass that waits for the pour. The three
 * methods that handle fruit and ice move juiceStep on at once and let timed actions catch up,
 * while the two switch presses move it on through a callback after secondsPerSwitch. Several
 * sprites act side by side with no link but their delays, so a changed duration has to be matched
 * in the others.
 */
#include "levels/refreshments/JuiceView.h"

#include <algorithm>

namespace pavilion {
namespace {

constexpr Vec2 fruitTippingSpot{329, 635};
constexpr Vec2 lidOpen{248, 544};
// Longer than a mixerShake, which takes 6 x 0.2 = 1.2 s, so the shaking is over before the step
// changes.
constexpr float secondsPerSwitch = 1.5f;

// Lasts 0.9 s. A dish and its food both begin with it, which keeps them together until the food
// falls.
Action tipAt(Vec2 spot) { return sequence(delay(0.3f), moveTo(0.3f, spot), rotateTo(0.3f, 60)); }

Action leaveEmptied(Vec2 to) { return sequence(delay(1), rotateTo(0.3f, 0), moveTo(0.3f, to)); }

// Takes 1.7 s: the drop into the jug, then three shrinking stages before the piece is hidden.
Action sinkInJug(Vec2 spot, const std::array<float, 3>& scales) {
    return sequence(delay(0.3f), moveTo(0.5f, spot), scaleTo(0.3f, scales[0]), scaleTo(0.3f, scales[1]),
                    scaleTo(0.3f, scales[2]), hide());
}

/// Always back to `home`, so that a press in mid-shake does not leave the mixer in pieces.
Action mixerShake(Vec2 home, float reach) {
    return repeat(6, sequence(moveTo(0.1f, home - Vec2{reach, 0}), moveTo(0.1f, home)));
}

} // namespace

void JuiceView::chooseFruit(Sprite& thumb) {
    stepBurst(fruitDish->position(), 2);
    // Kept before the flight, so that the thumbnail can be put back, hidden, into its place on the
    // panel.
    const Vec2 home = thumb.position();
    thumb.run(sequence(delay(0.5f), moveTo(0.3f, home + Vec2{60, 0}), moveTo(0.5f, {175, 324}),
                       moveTo(0.5f, {175, 354}), moveTo(0.3f, dishFood->position()), hide(), place(home)));
    dishFood->setPicture(fmt::format("JFoodInDish_{}.png", wantedFruit));
    // The thumbnail's flight adds up to 2.1 s, so the food appears in the dish just as the
    // thumbnail vanishes.
    dishFood->run(sequence(delay(2.1f), playing("GameComplete.mp3"), show()));
    panelLayer->slideOutAfter(2.8f);
    juiceStep = Step::fruitDish;
    hintLayer->OneWayHint(2, dishFood->position(), mixerJug->position());
}

void JuiceView::grabFruitDish() {
    grab();
    playEffect("mixer_lid_open.mp3");
    // The lid stays open through the fruit and the ice, until tipIce closes it.
    jugLid->run(moveTo(0.5f, lidOpen));
}

void JuiceView::tipFruit(Vec2 droppedAt) {
    juiceStep = Step::ice;
    toolHeld = false;
    const Action letFall = call([this] {
        playEffect("add_veg_fruit.mp3");
        fruitDish->setZOrder(0);
        dishFood->setZOrder(0);
    });
    // The emptied dish leaves level with the drop: let go at (400, 600), it ends at (-600, 600).
    fruitDish->run(sequence(tipAt(fruitTippingSpot), letFall, leaveEmptied(droppedAt + awayToTheLeft)));
    dishFood->run(sequence(tipAt(fruitTippingSpot), rotateTo(0.3f, 90), sinkInJug({374, 441}, {0.4f, 0.3f, 0.1f})));
    stepBurst(mixerJug->position(), 1.5f);
    hintLayer->OneWayHint(2, iceDish->position(), mixerJug->position());
}

void JuiceView::tipIce(Vec2 droppedAt) {
    juiceStep = Step::switchOn;
    toolHeld = false;
    const Action letFall = call([this] {
        playEffect("Ice cubes fall.mp3");
        iceSprite->setZOrder(1);
        iceDish->setZOrder(0);
    });
    iceDish->run(sequence(tipAt({319, 635}), letFall, leaveEmptied(droppedAt + awayToTheLeft)));
    iceSprite->run(sequence(tipAt({369, 685}), sinkInJug({424, 491}, {0.8f, 0.5f, 0.3f})));
    stepBurst(mixerJug->position(), 1.5f);
    // The ice reaches its spot in the jug after 1.7 s, so the lid may start back at 2 s.
    jugLid->run(sequence(delay(2), moveTo(0.5f, lidHome), playing("mixer_close_lid.mp3")));
    hintLayer->ShowRoundHint(2, mixerButton->position());
}

void JuiceView::pressSwitch(const std::string& picture) {
    playEffect("mixer_turn_on_off.mp3");
    mixerButton->setPicture(picture);
    hintLayer->HideRoundHint();
}

// The switch can be pressed again before its step is over. Only the first press may then move the step on.

void JuiceView::switchOn() {
    pressSwitch("JOnBtn.png");
    toolHeld = true;
    mixerSoundId = playEffect("mixer.mp3");
    mixerBase->run(mixerShake(baseHome, 10));
    mixerJug->run(mixerShake(jugHome, 20));
    jugLid->run(mixerShake(lidHome, 10));
    mixerButton->run(mixerShake(buttonHome, 10));
    juiceInJug->run(scaleTo(0.8f, {1, 0.95f}));
    const Action finishMixing = call([this] {
        stopEffect(mixerSoundId);
        // Relies on Step being declared in playing order: if a second press fires when the step is
        // already pour, the larger value, pour, is kept.
        juiceStep = std::max(juiceStep, Step::switchOff);
    });
    run(after(secondsPerSwitch, finishMixing));
    hintLayer->ShowRoundHint(secondsPerSwitch, mixerButton->position());
}

void JuiceView::switchOff() {
    pressSwitch("JOffBtn.png");
    const Action bringGlass = call([this] {
        // A repeated press finds the step already at pour here, so the glass slides in only once.
        if (juiceStep == Step::switchOff) {
            juiceStep = Step::pour;
            glassLayer->run(after(0.3f, slideIn(0.3f, {0, 0})));
        }
    });
    run(after(secondsPerSwitch, bringGlass));
    hintLayer->OneWayHint(2, mixerJug->position(), glass->position());
    // The shake moves the lid only sideways, so its height can be read even in mid-shake.
    jugLid->run(sequence(delay(1.3f), playing("mixer_close_lid.mp3"), slideIn(0.3f, {1500, jugLid->position().y})));
}

} // namespace pavilion
