/*
 * Lets the player drag tools over a trophy until their blemishes are gone. A touch takes a tool,
 * each move carries it and rubs whatever meets its sensor, and a release or the last blemish sends
 * it back to its slot. One sensor and two particle systems are shared by all the tools and placed
 * anew on each move. currentTool points into `tools`, so that vector must not grow once the
 * constructor has filled it.
 */
#include "levels/venue/TrophyCleaningView.h"

#include "levels/common/RubDown.h"

#include <algorithm>
#include <utility>

namespace pavilion {
namespace {

constexpr int opacityToolDone = 100;

enum class Job : std::uint8_t { dirt, dents, cobweb };

/// What flies from a tool as it is carried.
struct Trail {
    enum class Kind : std::uint8_t { none, dust, sparks } kind = Kind::none;
    Vec2 offset;
    int z = 0;
};

} // namespace

/// Offsets are from the finger.
struct TrophyCleaningView::ToolDesign {
    Vec2 slot;
    Job job;
    // Filled in with the blemish's number, from 1. A pattern without a placeholder, like the
    // cobweb's, ignores the number.
    const char* blemishPictures;
    std::vector<Vec2> blemishSpots;
    Vec2 sensorOffset;
    Trail trail;
    Vec2 pictureOffset;
    // The same size that touchEnd gives back to the sensor, for tools that name no other.
    Scale sensorScale = 0.5f;
};

namespace {

// The order gives the tool numbers, 1 to 5, and so their pictures. Tools keep pointers to these
// rows, which live as long as the program.
const std::array<TrophyCleaningView::ToolDesign, 5> designs{{
    {.slot = {99, 768},
     .job = Job::dirt,
     .blemishPictures = "TrophyCleaning_Tool1Dirt{}.png",
     .blemishSpots = {{318, 270}, {339, 544}, {395, 359}},
     .sensorOffset = {-50, -50},
     .trail = {Trail::Kind::dust, {-40, -70}, 5}},
    {.slot = {99, 618},
     .job = Job::dirt,
     .blemishPictures = "TrophyCleaning_Tool2Dirt{}.png",
     .blemishSpots = {{451, 730}, {453, 250}, {360, 681}, {362, 150}, {366, 819}},
     .sensorOffset = {0, 10}},
    {.slot = {99, 468},
     .job = Job::dirt,
     .blemishPictures = "TrophyCleaning_Tool3Dirt{}.png",
     .blemishSpots = {{410, 516}, {343, 344}},
     .sensorOffset = {-40, 0},
     .trail = {Trail::Kind::dust, {-30, -30}, 3}},
    {.slot = {99, 318},
     .job = Job::dents,
     .blemishPictures = "TrophyCleaning_Dent{}.png",
     .blemishSpots = {{294, 229}, {424, 635}, {393, 727}, {293, 809}},
     .sensorOffset = {-30, 50},
     .trail = {Trail::Kind::sparks, {-50, 40}}},
    {.slot = {99, 168},
     .job = Job::cobweb,
     .blemishPictures = "TrophyCleaning_Web.png",
     .blemishSpots = {{383, 366}},
     .sensorOffset = {80, 130},
     .trail = {Trail::Kind::dust, {120, 170}, 3},
     .pictureOffset = {80, 80},
     .sensorScale = {0.5f, 1.5f}},
}};

std::string panelPicture(int tool) { return fmt::format("TCView_PanelItem{}.png", tool); }

/// Like `rubDown`, but a dent shrinks instead of fading.
bool smoothOut(Node& dent) {
    const double scale = dent.scale().x;
    // From scale 1, about eighteen calls bring the dent down to 0.1; the next one wipes it away
    // and returns true.
    if (scale > 0.1) {
        dent.setScale(static_cast<float>(scale - 0.05));
        return false;
    }
    wipeAway(dent);
    return true;
}

} // namespace

TrophyCleaningView::TrophyCleaningView() {
    background = addBackground("TrophyCleaningView_Bg.png");
    addSprite("TrophyCleaning_Stand.png", {375, 200});
    addSprite("TrophyCleaning_Trophy.png", {385, 528});
    addSprite("TrophyCleaning_Batch.png", {351, 790});
    sensor = addSensorDot();
    addTools();
    weldingSparks = addParticles("welding.plist", offScreenPos, {.rotation = -20});
    dustCloud = addParticles("dustParticles.plist", offScreenPos, {.z = 5});
    dustCloud->setDuration(ParticleSystem::endless);
}

void TrophyCleaningView::addTools() {
    for (int number = 1; const ToolDesign& design : designs) {
        // This reference holds for one turn of the loop only, as the next emplace_back may move
        // the tools.
        Tool& tool = tools.emplace_back(Tool{&design, number++});
        tool.ring = addSprite("TrophyCleaning_Round.png", design.slot);
        tool.sprite = addSprite(panelPicture(tool.number), design.slot, {.z = 4});
        for (const Vec2 spot : design.blemishSpots) {
            // The list's size before the new blemish is added, plus one, numbers the pictures 1,
            // 2, 3 and so on.
            const std::string picture = fmt::format(fmt::runtime(design.blemishPictures), tool.blemishes.size() + 1);
            tool.blemishes.push_back({addSprite(picture, spot), HintArrow::addSlanted(*this)});
        }
    }
}

void TrophyCleaningView::onTouchBegan(Vec2 touch) {
    const auto tool = std::ranges::find_if(tools, [touch](const Tool& tool) { return isReadyAt(*tool.sprite, touch); });
    // The background is busy for 0.4 s after a tool is let go, see touchEnd, and no tool can be
    // taken meanwhile.
    if (tool != tools.end() && !background->isBusy()) {
        take(*tool);
    }
}

void TrophyCleaningView::onTouchMoved(Vec2 touch) {
    if (!currentTool) {
        return;
    }
    // Comes before the rubbing, so that the sensor is tested where the finger is now.
    carry(*currentTool, touch);
    for (const Blemish& blemish : currentTool->blemishes) {
        if (blemish.sprite->meets(*sensor)) {
            rub(*currentTool, blemish);
        }
    }
    if (std::ranges::all_of(currentTool->blemishes, &Blemish::isGone)) {
        // Ends the drag before the finger lifts. currentTool is null afterwards, so later moves
        // and the release do nothing.
        finish(*currentTool);
    }
}

// Even under the exit popup: a tool left in mid-air would stay there for good once another was taken.
void TrophyCleaningView::onTouchEnded(Vec2 /*touch*/) {
    if (currentTool) {
        touchEnd();
    }
}

void TrophyCleaningView::take(Tool& tool) {
    playEffect("Button_Click.mp3");
    tool.sprite->setPicture(fmt::format("TCView_UseTool{}.png", tool.number));
    currentTool = &tool;
    showToolHint();
}

void TrophyCleaningView::carry(const Tool& tool, Vec2 touch) {
    const ToolDesign& design = *tool.design;
    tool.sprite->setPosition(touch + design.pictureOffset);
    // With the dent tool and a finger at (300, 400), the sensor goes to (270, 450) and the sparks
    // to (250, 440).
    sensor->setPosition(touch + design.sensorOffset);
    sensor->setScale(design.sensorScale);
    // A tool without a trail leaves both particle systems off screen, where touchEnd put them.
    if (design.trail.kind != Trail::Kind::none) {
        ParticleSystem* trail = design.trail.kind == Trail::Kind::dust ? dustCloud : weldingSparks;
        trail->setPosition(touch + design.trail.offset);
        trail->setZOrder(design.trail.z);
    }
}

void TrophyCleaningView::rub(const Tool& tool, const Blemish& blemish) {
    Sprite& sprite = *blemish.sprite;
    const Job job = tool.design->job;
    const bool gone = job == Job::dents ? smoothOut(sprite) : rubDown(sprite, job == Job::cobweb ? 1 : 2, 2);
    // The cobweb gets its burst from finish instead, and its arrow is dismissed by touchEnd.
    if (gone && job != Job::cobweb) {
        blemish.arrow->dismiss();
        stepBurst(sprite.position());
    }
}

void TrophyCleaningView::finish(const Tool& tool) {
    // The cobweb ends the level by itself, whatever the other tools have left undone.
    if (tool.design->job == Job::cobweb) {
        successBurst(canvasCentre);
        inviteToLeave();
        callHost(HostCall::showInterstitial);
    }
    tool.sprite->setOpacity(opacityToolDone);
    tool.ring->setOpacity(opacityToolDone);
    touchEnd();
}

void TrophyCleaningView::touchEnd() {
    // Must come before the exchange, as hideToolHint reads currentTool.
    hideToolHint();
    const Tool& tool = *std::exchange(currentTool, nullptr);
    // Serves as a timer: the background does nothing but count as busy, a little longer than the
    // tool's 0.3 s way home.
    background->run(delay(0.4f));
    tool.sprite->stopActions();
    // The panel picture returns only when the tool has reached its slot.
    tool.sprite->run(sequence(moveTo(0.3f, tool.design->slot), changePicture(panelPicture(tool.number))));
    sensor->setScale(0.5f);
    weldingSparks->setPosition(offScreenPos);
    dustCloud->setPosition(offScreenPos);
}

void TrophyCleaningView::showToolHint() {
    for (const auto& [sprite, arrow] : currentTool->blemishes) {
        // A tool taken up a second time points only at the blemishes it still has to clear.
        if (isReady(*sprite)) {
            arrow->pointAt(sprite->position());
        }
    }
}

void TrophyCleaningView::hideToolHint() {
    for (const Blemish& blemish : currentTool->blemishes) {
        blemish.arrow->dismiss();
    }
}

} // namespace pavilion
