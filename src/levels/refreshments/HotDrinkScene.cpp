#include "levels/refreshments/HotDrinkScene.h"

#include "levels/refreshments/Customer.h"

namespace pavilion {

void HotDrinkScene::addCounter(int customer) {
    addBackground("TV_bg.png");
    addCustomer(*this, customer);
    addSprite("TV_panel.png", {386, 157});
}

void HotDrinkScene::addPanel(const std::vector<std::string>& thumbnails) {
    panelLayer = add(std::make_unique<CupPanel>(thumbnails));
    panelLayer->onChosen = [this](int number) { chooseThumbnail(number); };
}

void HotDrinkScene::onTouchBegan(Vec2 touch) {
    if (trayLayer->scale().x == 1) {
        tapTray(touch);
    } else {
        tapMachine(touch);
    }
}

void HotDrinkScene::onTouchMoved(Vec2 touch) {
    if (!toolHeld) {
        return;
    }
    if (cupPhase == CupPhase::noTray) {
        dragToMachine(touch);
    } else {
        dragToCup(touch);
    }
}

// A tool let go under the exit popup stays in hand, and the next touch carries it on.
void HotDrinkScene::onTouchEnded(Vec2 /*touch*/) {
    if (isGateClosed() || !toolHeld) {
        return;
    }
    toolHeld = false;
    releaseOnTray();
    releaseAtMachine();
}

bool HotDrinkScene::take(const Sprite& tool, Vec2 touch) {
    if (toolHeld || !tool.contains(touch)) {
        return false;
    }
    playEffect("tool_pick_up.mp3");
    toolHeld = true;
    return true;
}

Action HotDrinkScene::pourAt(Vec2 spot, const Action& pouring, Vec2 droppedAt) {
    return sequence(delay(0.3f), moveTo(0.3f, spot), pouring, leaveFrom(droppedAt));
}

Action HotDrinkScene::playing(const char* effect) {
    return call([effect] { playEffect(effect); });
}

} // namespace pavilion
