#include "levels/workshop/BatView1.h"

#include "levels/common/LevelMotions.h"

#include <algorithm>
#include <utility>

namespace pavilion {

struct BatView1::TreeDesign {
    Vec2 baseSpot;
    Vec2 topSpot;
    Vec2 arrowSpot;
    Rect cutZone;
    std::vector<Vec2> sawStrokes;
    Vec2 fallenSpot;
    Vec2 logSpot;
    Vec2 logArrowSpot;
    Vec2 missedLogSpot;
    Vec2 loadedLogSpot;
};

namespace {

constexpr int opacityCut = 240;
constexpr Vec2 bottomCentre{0.5f, 0};

const BatView1::TreeDesign leftTree{
    .baseSpot = {288, 311},
    .topSpot = {287, 310},
    .arrowSpot = {304, 520},
    .cutZone = {259, 449, 95, 50},
    .sawStrokes = {{277, 440}, {246, 442}, {295, 446}, {232, 452}, {279, 463}},
    .fallenSpot = {298, 317},
    .logSpot = {240, 364},
    .logArrowSpot = {195, 410},
    .missedLogSpot = {177, 369},
    .loadedLogSpot = {759, 344},
};

const BatView1::TreeDesign rightTree{
    .baseSpot = {624, 314},
    .topSpot = {624, 314},
    .arrowSpot = {640, 527},
    .cutZone = {597, 454, 95, 50},
    .sawStrokes = {{618, 451}, {580, 445}, {628, 454}, {580, 459}, {635, 467}},
    .fallenSpot = {498, 317},
    .logSpot = {243, 294},
    .logArrowSpot = {399, 390},
    .missedLogSpot = {199, 294},
    .loadedLogSpot = {759, 364},
};

constexpr Vec2 sawSpot{484, 212};
constexpr Vec2 usedSawSpot{392, 264};
constexpr Vec2 missedSawSpot{409, 274};

struct TruckLayer {
    const char* picture;
    int z;
    Vec2 start;
    Vec2 arrival;
};

constexpr std::array truckDesign = std::to_array<TruckLayer>({
    {"BV1_truck_1.png", 10, {-339, 293}, {939, 293}},
    {"BV1_truck_2.png", 12, {-341, 293}, {941, 293}},
});
constexpr int carriedLogZ = 11;
constexpr Rect truckBed{605, 289, 120, 60};

} // namespace

BatView1::BatView1() {
    addBackground("BatView1_Bg.png");
    CreateObject();
    addArrows();
}

void BatView1::CreateObject() {
    trees = {Tree{&leftTree}, Tree{&rightTree}};
    // Right to left, so that the right tree falls behind the left one.
    for (Tree* tree : {&trees.back(), &trees.front()}) {
        tree->base = addSprite("BV1_tree1.png", tree->design->baseSpot, {.anchor = bottomCentre});
        tree->top = addSprite("BV1_tree2.png", tree->design->topSpot, {.z = 2, .anchor = bottomCentre});
    }
    for (Tree& tree : trees) {
        tree.log = addSprite("BV1_truck_wood.png", tree.design->logSpot, {.opacity = 0});
    }
    saw = addSprite("BV1_woodCutter.png", sawSpot);
    addTruck();
}

void BatView1::addTruck() {
    std::ranges::transform(truckDesign, truckLayers.begin(), [this](const TruckLayer& layer) {
        return addSprite(layer.picture, layer.start, {.z = layer.z});
    });
    tyres = {truckLayers.front()->addSprite("BV1_truck_tyre_1.png", {780, 71}, {.z = 10}),
             truckLayers.front()->addSprite("BV1_truck_tyre_2.png", {231, 71}, {.z = 10})};
}

void BatView1::addArrows() {
    sawArrow = HintArrow::addUpright(*this, {461, 295});
    bedArrow = HintArrow::addUpright(*this, {660, 401});
    for (Tree& tree : trees) {
        tree.arrow = HintArrow::addUpright(*this, tree.design->arrowSpot);
        tree.logArrow = HintArrow::addUpright(*this, tree.design->logArrowSpot);
    }
    sawArrow->setVisible(true);
}

void BatView1::onTouchBegan(Vec2 touch) {
    if (cutCount < std::ssize(trees) && isReadyAt(*saw, touch)) {
        takeSaw();
    }
    const auto* tree = std::ranges::find_if(trees, [touch](const Tree& tree) { return isReadyAt(*tree.log, touch); });
    if (tree != trees.end()) {
        takeLog(*tree);
    }
}

void BatView1::onTouchMoved(Vec2 touch) {
    if (isSawHeld) {
        saw->setPosition(touch);
    } else if (heldLog) {
        heldLog->log->setZOrder(carriedLogZ);
        heldLog->log->setPosition(touch);
    }
}

void BatView1::onTouchEnded(Vec2 /*touch*/) {
    if (isGateClosed()) {
        return; // What is in hand stays in hand, and follows the next touch.
    }
    if (isSawHeld) {
        dropSaw();
    } else if (heldLog) {
        dropLog();
    }
    if (loadedCount == std::ssize(trees)) {
        driveOff();
    }
}

void BatView1::takeSaw() {
    playEffect("tool_pick_up.mp3");
    isSawHeld = true;
    saw->stopActions(); // Its way back after a miss would pull it out of the hand.
    saw->setZOrder(4);
    sawArrow->setVisible(false);
    (trees.back().isStanding() ? trees.back() : trees.front()).arrow->setVisible(true);
}

void BatView1::dropSaw() {
    isSawHeld = false;
    const auto* tree = std::ranges::find_if(
        trees, [this](const Tree& tree) { return tree.isStanding() && saw->meets(tree.design->cutZone); });
    if (tree == trees.end()) {
        saw->run(moveTo(0.5f, missedSawSpot));
        return;
    }
    fell(*tree);
    if (++cutCount == std::ssize(trees)) {
        callTruck();
    }
}

void BatView1::fell(const Tree& tree) {
    playEffect("saw_wood.mp3");
    tree.arrow->setVisible(false);
    tree.base->setOpacity(opacityCut);

    saw->setZOrder(0);
    saw->setOpacity(opacityUsed);
    saw->run(sequence(through(0.5f, tree.design->sawStrokes), moveTo(0.5f, usedSawSpot), fadeIn(0.5f)));

    tree.top->run(sequence(delay(3), playing("tree_fall.mp3"), rotateTo(0.3f, -90), delay(0.2f),
                           moveTo(0.2f, tree.design->fallenSpot), fadeOut(0.1f)));
    tree.log->run(after(3.2f, fadeTo(0.2f, opacityUsed)));
}

void BatView1::callTruck() {
    constexpr float setsOff = 3.6f;
    constexpr float drive = 2;

    saw->run(sequence(delay(setsOff), playing("tractor.mp3"), fadeOut(0.2f)));
    for (std::size_t i = 0; i < truckLayers.size(); ++i) {
        truckLayers[i]->run(after(setsOff, moveTo(drive, truckDesign[i].arrival)));
    }
    for (Sprite* tyre : tyres) {
        tyre->run(after(setsOff, rotateTo(drive, 360)));
    }
    for (const Tree& tree : trees) {
        tree.logArrow->run(after(setsOff + drive, show()));
        tree.log->run(after(setsOff + drive, fadeTo(0.2f, opacityReady)));
    }
}

void BatView1::takeLog(const Tree& tree) {
    playEffect("tool_pick_up.mp3");
    heldLog = &tree;
    tree.log->stopActions();
    bedArrow->run(after(0.5f, show()));
}

void BatView1::dropLog() {
    const Tree& tree = *std::exchange(heldLog, nullptr);
    if (!tree.log->meets(truckBed)) {
        tree.log->run(moveTo(0.5f, tree.design->missedLogSpot));
        return;
    }
    playEffect("put_wood.mp3");
    tree.logArrow->setVisible(false);
    tree.log->setOpacity(opacityUsed);
    tree.log->run(moveTo(0.5f, tree.design->loadedLogSpot));
    ++loadedCount;
}

void BatView1::driveOff() {
    bedArrow->run(after(0.5f, hide()));
    for (const Tree& tree : trees) {
        tree.log->run(after(0.7f, moveTo(1, {2000, 324})));
    }
    for (Sprite* layer : truckLayers) {
        layer->run(after(0.7f, moveTo(1, {2000, 293})));
    }
    scheduleOnce(&BatView1::RedirectToNext, 1.8f);
}

} // namespace pavilion
