/*
 * Runs the bench scene up to the moment a tool starts work. A plank is dragged from the stack to
 * the table, and then each tool is dragged onto it; a drop that hits calls the tool's own step
 * through its member pointer. What is in hand is held in isPlankHeld and currentTool, and piece()
 * gives the part being made. The round is played twice with one and the same plank sprite:
 * fetchNextPlank brings it back to the stack for the handle.
 */
#include "levels/workshop/BatView2.h"

#include "levels/common/LevelMotions.h"

#include <utility>

namespace pavilion {
namespace {

/// From the bottom up.
constexpr std::array stackSpots = std::to_array<Vec2>({{575, 427}, {580, 426}, {574, 427}, {583, 426}, {573, 427}});
constexpr Rect table{65, 150, 633, 132};
constexpr Vec2 placedPlankSpot{384, 218};
constexpr Vec2 outlineSpot{379, 217};
constexpr Vec2 revealSpot{379, 220};

/// A coat is spread from the right, as the tools go, and leaves the table with its shape.
ProgressTimer* addCoat(Node& shape, const std::string& picture) {
    return shape.add(std::make_unique<ProgressTimer>(picture, ProgressTimer::Sweep::fromRight), {}, {.anchor = {0, 0}});
}

} // namespace

BatView2::BatView2() {
    Sprite& backButton = *settingPanel->settingBackButton;
    backButton.setPosition({140, backButton.position().y}); // Clear of the tool panel.
    addBackground("BatView2_Bg.png");
    CreateObject();
    stackArrow->setVisible(true);
}

void BatView2::CreateObject() {
    for (int number = 1; const Vec2 spot : stackSpots) {
        // Ends as the fifth plank, at {573, 427}. That is also stackSpots.back(), where dropPlank
        // and fetchNextPlank send it.
        topPlank = addSprite(fmt::format("Back_Bat_{}.png", number++), spot);
    }
    blade = addPiece("BV2_BatCut");
    addSprite("BatView2_panel.png", {47, 617});
    handle = addPiece("BV2_Handle");
    blade.finished = addSprite("BV2_BatCut_5.png", {-632, 212}, {.scale = 0.8f});
    handle.finished = addSprite("BV2_Handle_5.png", {1295, 214}, {.scale = 0.8f});
    addTools();
}

// The outline starts transparent until dropPlank fades it in. Both pieces use the same spots, as
// they are on the table one after the other. The coats are children of the shape, so it has to be
// made first.
BatView2::Piece BatView2::addPiece(const std::string& name) {
    Sprite* outline = addSprite(name + "_1.png", outlineSpot, {.opacity = 0});
    auto* reveal = add(std::make_unique<ProgressTimer>(name + "_2.png", ProgressTimer::Sweep::radial), revealSpot, {});
    return {.outline = outline,
            .reveal = reveal,
            .glue = addCoat(*reveal, name + "_Glue.png"),
            .varnish = addCoat(*reveal, name + "_Varnish.png")};
}

void BatView2::addTools() {
    for (Tool* tool : tools()) {
        tool->sprite = addSprite(tool->restingPicture(), tool->home, {.opacity = opacityUsed});
    }
    // The drop is a child of the glue, so it moves and turns with it. If the glue were 100 wide
    // and 80 high, the drop would sit at (20, 140). The size can be read only once the loop above
    // has made the sprite.
    const auto [width, height] = glue.sprite->size();
    glueDrop = glue.sprite->addSprite("liq_1.png", {width / 2 - 30, height + 60}, {.scale = 0.8f, .opacity = 0});
}

void BatView2::onTouchBegan(Vec2 touch) {
    if (!isPlankPlaced && topPlank->contains(touch)) {
        takePlank();
    }
    for (const Tool* tool : tools()) {
        if (isReadyAt(*tool->sprite, touch)) {
            takeTool(*tool);
        }
    }
}

void BatView2::onTouchMoved(Vec2 touch) {
    if (isPlankHeld) {
        topPlank->setPosition(touch);
    } else if (currentTool) {
        currentTool->sprite->setPosition(touch);
    }
}

void BatView2::onTouchEnded(Vec2 /*touch*/) {
    if (isGateClosed()) {
        return; // What is in hand stays in hand, and follows the next touch.
    }
    if (isPlankHeld) {
        dropPlank();
    }
    if (currentTool) {
        dropTool();
    }
}

void BatView2::takePlank() {
    playEffect("tool_pick_up.mp3");
    isPlankHeld = true;
    // Ends the way back after a miss, which would pull the plank from under the finger.
    topPlank->stopActions();
    stackArrow->setVisible(false);
    tableArrow->setVisible(true);
}

void BatView2::dropPlank() {
    isPlankHeld = false;
    if (!topPlank->meets(table)) {
        topPlank->run(moveTo(0.3f, stackSpots.back()));
        return;
    }
    playEffect("put_wood_on_table.mp3");
    isPlankPlaced = true;
    tableArrow->setVisible(false);
    // The plank slides for 0.3 s and then fades for 0.2 s, while the outline waits 0.3 s and fades
    // in over the same 0.2 s, so one turns into the other on the spot.
    topPlank->run(sequence(moveTo(0.3f, placedPlankSpot), fadeAway(0.2f)));
    piece().outline->run(after(0.3f, fadeIn(0.2f)));
    pencil.sprite->setOpacity(opacityReady);
}

void BatView2::fetchNextPlank() {
    isPlankPlaced = false;
    topPlank->run(sequence(moveTo(0.3f, stackSpots.back()), fadeIn(0.2f), scaleTo(0, 1)));
}

// A quick child has taken the plank before the arrow is due.
void BatView2::pointAtStack() { stackArrow->setVisible(!isPlankHeld && !isPlankPlaced); }

void BatView2::takeTool(const Tool& tool) {
    playEffect("tool_pick_up.mp3");
    currentTool = &tool;
    workArrow->setVisible(true);
    // Ends the mallet's pulse, and the way home after a miss, which would put the resting picture back in mid-use.
    tool.sprite->stopActions();
    tool.sprite->setPicture(fmt::format("BV2_panelObj{}_1.png", tool.number));
    // The cutter is used in its resting picture, turned to the 90 degrees at which both cutter
    // paths begin. A miss turns it back in dropTool.
    if (&tool == &cutter) {
        tool.sprite->setPicture(tool.restingPicture());
        tool.sprite->setRotation(90);
    }
}

void BatView2::dropTool() {
    // Needs a tool in hand, which onTouchEnded checks. It is let go before its step starts, or the
    // next touch would drag it off its path.
    const Tool& tool = *std::exchange(currentTool, nullptr);
    if (!tool.sprite->meets(*piece().outline)) {
        tool.sprite->setRotation(0);
        tool.sprite->run(tool.putAway());
        return;
    }
    workArrow->setVisible(false);
    tool.sprite->setOpacity(opacityUsed);
    (this->*tool.work)();
}

} // namespace pavilion
