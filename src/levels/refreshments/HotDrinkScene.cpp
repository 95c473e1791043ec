/*
 * Holds what the machine and the tray have in common: the counter, the panel, and the sorting of
 * touches between the two halves. A touch that begins goes by the tray's scale, and a drag goes by
 * `cupPhase`. `toolHeld` is shared by both halves, so one tool at most is in hand.
 */
#include "levels/refreshments/HotDrinkScene.h"

#include "levels/refreshments/Customer.h"

namespace pavilion {
namespace {

// A line for each page.
// clang-format off
constexpr std::array thumbSpots = std::to_array<Vec2>({
    {70, 788}, {70, 701}, {70, 615}, {70, 519}, {70, 425},
    {70, 788}, {70, 701}, {70, 615}, {70, 519}, {70, 425}});
// clang-format on

} // namespace

void HotDrinkScene::addCounter(int customer) {
    addBackground("TV_bg.png");
    addCustomer(*this, customer);
    addSprite("TV_panel.png", {386, 157});
}

void HotDrinkScene::addPanel(const std::vector<std::string>& thumbnails) {
    panelLayer = add(std::make_unique<ThumbPanel>(thumbnails, thumbSpots, [this](Sprite& thumb, int number) {
        playEffect("Button_Click.mp3");
        thumb.run(rock(0.1f, 5));
        chooseThumbnail(number);
    }));
    // Waits off to the left until the tray half slides it in.
    panelLayer->setPosition({-500, 0});
    panelLayer->addDoneButton([this] { onDone(); });
}

void HotDrinkScene::onTouchBegan(Vec2 touch) {
    // The tray is added at scale 0 and reaches 1 only when `bringTray` has grown it, so until then
    // touches belong to the machine.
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
    // Both are called, but one does nothing: before the tray `cupPhase` is `noTray`, and after it
    // `machineStep` is `done`.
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
    // A tool dropped at {400, 500} waits 0.3 seconds, moves for 0.3, pours, then leaves for {-600,
    // 500}.
    return sequence(delay(0.3f), moveTo(0.3f, spot), pouring, leaveFrom(droppedAt));
}

} // namespace pavilion
