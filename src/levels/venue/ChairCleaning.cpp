/*
 * Plays the level as a queue of three tools followed by a bin. `currentTool` names the tool in
 * turn and, once it equals the number of tools, switches the touch handlers over to the litter. A
 * drag begins in takeTool() or takeLitter(), moves go on to scrub() or carryLitter(), and letting
 * go sends the held thing back to its place. finishTool() brings in the next tool or the bin, and
 * carryLitter() ends the level when no piece is left to take.
 */
#include "levels/venue/ChairCleaning.h"

#include "levels/common/LevelMotions.h"
#include "levels/common/RubDown.h"

#include <algorithm>

namespace pavilion {

struct ChairCleaning::ToolDesign {
    // Tools slide in sideways from here to `rest`: the first two travel 400 to the left, the third
    // 160 to the right.
    Vec2 start;
    Vec2 rest;
    Vec2 sensorOffset; ///< From the finger.
    const char* workSound;
    std::vector<Vec2> stainSpots;
};

namespace {

const std::array<ChairCleaning::ToolDesign, 3> designs{{
    {.start = {1097, 770},
     .rest = {697, 770},
     .sensorOffset = {0, 0},
     .workSound = "cleaning_brush.mp3",
     .stainSpots = {{105, 446}, {101, 555}}},
    {.start = {1093, 852},
     .rest = {693, 852},
     .sensorOffset = {-20, -110},
     .workSound = "mop.mp3",
     .stainSpots = {{333, 283}, {172, 735}, {611, 502}}},
    {.start = {-80, 846},
     .rest = {80, 846},
     .sensorOffset = {-20, -110},
     .workSound = "broom_stick.mp3",
     .stainSpots = {{452, 740}, {453, 499}}},
}};

// clang-format off
constexpr std::array<Vec2, 16> litterHomes{{
    {545, 341}, {600, 747}, {675, 331}, {455, 178}, {300, 202}, {414, 586}, {253, 341}, {184, 506},
    {153, 203}, {116, 334}, {80, 842}, {106, 629}, {89, 179}, {267, 578}, {546, 588}, {348, 159},
}};
// clang-format on
/// Left out of the game: it would lie under the back button.
constexpr std::size_t hiddenLitter = 10;

constexpr Vec2 binStart{1013, 113};
constexpr Vec2 binRest{613, 113};
constexpr Vec2 overTheBin{604, 259};
constexpr Vec2 binBottom{620, 61};
// The 0.2 s move over the bin plus the 0.5 s fall in carryLitter(). Bursts and the bin's exit wait
// this long for the piece to land, so change them together.
constexpr float secondsToDrop = 0.7f;

// Litter passes between the bin's two pictures.
constexpr int toolZ = 4;
constexpr int litterZ = 5;
constexpr int binFrontZ = 6;

void putBack(Sprite& sprite, Vec2 home) {
    // An earlier glide left running would pull against this one.
    sprite.stopActions();
    sprite.run(moveTo(0.3f, home));
}

} // namespace

ChairCleaning::ChairCleaning() {
    addBackground("ChairCleaning_Bg.png");
    addTools();
    addLitter();
    binRear = addSprite("ChairCleaning_Tool4.png", binStart, {.z = toolZ});
    binFront = addSprite("ChairCleaning_Tool4_1.png", binStart, {.z = binFrontZ});
    // The other tools stay at their start until finishTool() calls them in.
    tools.front().sprite->run(after(0.5f, slideIn(0.5f, designs.front().rest)));
}

void ChairCleaning::addTools() {
    for (const ToolDesign& design : designs) {
        const std::string name = fmt::format("ChairCleaning_Tool{}", tools.size() + 1);
        // The size is read before the tool is added, so names begin at Tool1. The reference is
        // used only until the next emplace_back, which may move the elements.
        Tool& tool = tools.emplace_back(Tool{&design, addSprite(name + ".png", design.start, {.z = toolZ})});
        for (const Vec2 spot : design.stainSpots) {
            // The mop's third stain is ChairCleaning_Tool2Dirt3.png.
            tool.stains.push_back(addMess(fmt::format("{}Dirt{}.png", name, tool.stains.size() + 1), spot));
        }
    }
}

void ChairCleaning::addLitter() {
    for (const Vec2 home : litterHomes) {
        litter.push_back(addMess(fmt::format("ChairCleaning_Tool4Dust{}.png", litter.size() + 1), home));
    }
    // The piece is made and then wiped, not skipped, so that later picture numbers still match
    // their homes: index 11 uses Dust12.
    wipeAway(*litter[hiddenLitter].sprite);
}

ChairCleaning::Mess ChairCleaning::addMess(const std::string& picture, Vec2 home) {
    return {addSprite(picture, home), home, HintArrow::addSlanted(*this)};
}

void ChairCleaning::onTouchBegan(Vec2 touch) {
    if (isBinStage()) {
        takeLitter(touch);
    } else {
        takeTool(touch);
    }
}

void ChairCleaning::onTouchMoved(Vec2 touch) {
    if (!isDragging) {
        return;
    }
    if (isBinStage()) {
        carryLitter(touch);
    } else {
        scrub(touch);
    }
}

// What is let go under the exit popup stays held, and the next touch carries it on.
void ChairCleaning::onTouchEnded(Vec2 /*touch*/) {
    if (isDragging && !isGateClosed()) {
        touchEnd();
    }
}

void ChairCleaning::touchEnd() {
    isDragging = false;
    // The stages use hints in opposite ways: a tool's arrows show while it is held, the litter's
    // once a piece has been let go. In the bin stage `heldDust` is set whenever `isDragging` is.
    if (isBinStage()) {
        showToolHint();
        putBack(*heldDust->sprite, heldDust->home);
    } else {
        hideToolHint();
        putBack(*tools[currentTool].sprite, tools[currentTool].design->rest);
    }
}

void ChairCleaning::takeTool(Vec2 touch) {
    if (Sprite& tool = *tools[currentTool].sprite; tool.contains(touch)) {
        playEffect("tool_pick_up.mp3");
        // The tool may still be sliding in or gliding back, and that would pull it away from the
        // finger.
        tool.stopActions();
        showToolHint();
        isDragging = true;
    }
}

void ChairCleaning::scrub(Vec2 touch) {
    const Tool& tool = tools[currentTool];
    tool.sprite->setPosition(touch);
    // The tool's working end cleans, not the finger: with the mop at {400, 600} the sensor sits at
    // {380, 490}.
    sensor->setPosition(touch + tool.design->sensorOffset);
    for (const Mess& stain : tool.stains) {
        if (!stain.sprite->meets(*sensor)) {
            continue;
        }
        workSound->play(tool.design->workSound, 1);
        if (rubDown(*stain.sprite, 2, 2)) {
            stepBurst(stain.home);
            stain.arrow->dismiss();
        }
    }
    if (std::ranges::all_of(tool.stains, &Mess::isGone)) {
        finishTool();
    }
}

void ChairCleaning::finishTool() {
    // The finger is usually still down here. Without this, its next move after the last tool would
    // reach carryLitter() while `heldDust` is null.
    isDragging = false;
    // The old tool fades, and the lines below already see the next one. After the third tool the
    // index is 3, which equals tools.size() and starts the bin stage.
    tools[currentTool++].sprite->run(fadeAway(0.5f));
    if (isBinStage()) {
        bringBin();
    } else {
        tools[currentTool].sprite->run(slideIn(0.5f, tools[currentTool].design->rest));
    }
}

void ChairCleaning::bringBin() {
    binRear->run(slideIn(0.5f, binRest));
    binFront->run(slideIn(0.5f, binRest));
    for (const Mess& piece : litter) {
        // Order 5 lies between the bin's rear at 4 and its front at 6, so a dropped piece sinks
        // behind the front.
        piece.sprite->setZOrder(litterZ);
        piece.arrow->setZOrder(litterZ + 1);
        piece.sprite->run(forever(after(2, repeat(2, pulse(0.2f, 0.8f, 1)))));
    }
}

void ChairCleaning::takeLitter(Vec2 touch) {
    const auto piece = std::ranges::find_if(litter, [touch](const Mess& p) { return isReadyAt(*p.sprite, touch); });
    if (piece != litter.end()) {
        playEffect("tool_pick_up.mp3");
        // One that the exit popup kept in the hand is let go of.
        if (isDragging && heldDust != &*piece) {
            putBack(*heldDust->sprite, heldDust->home);
        }
        piece->arrow->dismiss();
        // Away from home it is gliding back, and that would pull it out of the hand. At home it keeps its pulse.
        if (piece->sprite->position() != piece->home) {
            piece->sprite->stopActions();
        }
        heldDust = &*piece;
        isDragging = true;
    }
}

void ChairCleaning::carryLitter(Vec2 touch) {
    Sprite& piece = *heldDust->sprite;
    piece.setPosition(touch);
    if (!piece.meets(*binFront)) {
        return;
    }
    playEffect("throw_in_trash_can.mp3");
    stepBurst(binFront->position(), secondsToDrop);
    // Marked before the fall ends, so the piece cannot be taken again and the test for remaining
    // litter below leaves it out.
    piece.setOpacity(opacityUsed);
    piece.run(sequence(moveTo(0.2f, overTheBin), spawn(moveTo(0.5f, binBottom), scaleTo(0.5f, 0)), fadeOut(0)));
    // The drag ends with the finger still down; otherwise the next move would use the cleared
    // `heldDust`.
    isDragging = false;
    heldDust = nullptr;
    if (std::ranges::none_of(litter, [](const Mess& p) { return isReady(*p.sprite); })) {
        finishLevel();
    }
}

void ChairCleaning::finishLevel() {
    successBurst(canvasCentre, secondsToDrop);
    inviteToLeave();
    binRear->run(after(secondsToDrop, fadeAway(0.5f)));
    binFront->run(after(secondsToDrop, fadeAway(0.5f)));
}

// Arrows point at homes, because a piece that has just been let go is still on its way back.
void ChairCleaning::showToolHint() {
    // In the bin stage `currentTool` is past the end, so the tools may be indexed only in the
    // other branch.
    for (const Mess& mess : isBinStage() ? litter : tools[currentTool].stains) {
        // A half-rubbed stain still gets its arrow, since only opacity 0 counts as gone; a piece
        // already dropped into the bin gets none.
        if (isBinStage() ? isReady(*mess.sprite) : !mess.isGone()) {
            mess.arrow->pointAt(mess.home);
        }
    }
}

void ChairCleaning::hideToolHint() {
    // Needs a valid `currentTool`, so call it only before the bin stage, as touchEnd() does.
    for (const Mess& stain : tools[currentTool].stains) {
        stain.arrow->dismiss();
    }
}

} // namespace pavilion
