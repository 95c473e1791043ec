#include "levels/workshop/BallScene.h"

namespace pavilion {

Node* BallScene::addView(const std::string& background, bool active) {
    Node* view = addLayer({.scale = active ? 1.0f : 0.0f});
    view->addSprite(background, canvasCentre);
    return view;
}

void BallScene::changeView(Node* from, Node* to, float delay) {
    from->run(after(delay, scaleTo(0, 0)));
    to->run(after(delay, scaleTo(0, 1)));
}

void BallScene::addBurner(Node& view, const BurnerSpots& spots) {
    Sprite* flame = view.addSprite("BallMaker_View1Fire1.png", spots.flame, {.visible = false});
    flame->run(forever(animate({"BallMaker_View1Fire2.png", "BallMaker_View1Fire1.png"}, 0.2f)));
    Sprite* knob = view.addSprite("BallMaker_View1GasBtn.png", spots.knob);

    HintArrow* arrow = HintArrow::addSlanted(*this);
    arrow->setPosition(spots.arrow);
    arrow->setVisible(true);
    arrow->bobBetween(spots.arrow + Vec2{10, 20}, spots.arrow);
    burners.push_back({flame, knob, arrow});
}

bool BallScene::turnKnobAt(Vec2 touch) {
    const auto burner = std::ranges::find_if(burners, [touch](const Burner& b) { return isReadyAt(*b.knob, touch); });
    if (burner == burners.end()) {
        return false;
    }
    playEffect("stove_on_off_button.mp3");
    ++knobsOn;
    burner->arrow->setScale(0);
    burner->knob->setOpacity(opacityUsed);
    burner->knob->run(rotateTo(0.5f, 20));
    burner->flame->run(after(0.5f, show()));
    stepBurst(burner->knob->position(), 0.5f);
    return isStoveLit();
}

void BallScene::hint(HintMode mode) {
    hintMode = mode;
    showToolHint();
}

void BallScene::hintAfter(float seconds, HintMode mode) {
    hintMode = mode;
    scheduleOnce(&BallScene::showToolHint, seconds);
}

void BallScene::showToolHint() { hintArrow->pointAt(hintMode.spot); }

void BallScene::hideToolHint() {
    hintArrow->dismiss();
    for (const Burner& burner : burners) {
        burner.arrow->dismiss();
    }
}

void BallScene::hold(Drag next) {
    letGo();                  // whatever the exit popup left in mid-air
    next.item->stopActions(); // or one caught on its way back would slide out from under the finger
    drag = std::move(next);
}

void BallScene::onTouchMoved(Vec2 touch) {
    if (!isHolding()) {
        return;
    }
    drag->item->setPosition(touch);
    if (drag->item->meets(drag->target)) {
        drag->item->setOpacity(opacityUsed);
        drag->onDrop();
        drag.reset();
    }
}

void BallScene::onTouchEnded(Vec2 /*touch*/) {
    if (!isGateClosed()) {
        letGo();
    }
}

void BallScene::letGo() {
    if (isHolding()) {
        drag->item->run(drag->wayBack);
        drag.reset();
    }
}

} // namespace pavilion
