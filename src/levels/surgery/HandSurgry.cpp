/*
 * Builds the hand scene and turns touches into tool use. A press turns the panel's page or picks a
 * ready tool, a drag moves that tool and hands the touch to work(), and a release sends it home.
 * Progress shows in the tools' opacity: the first starts at opacityReady, the others at
 * opacityUsed until the step before them unlocks them. While a tool works by itself toolActive is
 * false, so drags and releases leave it alone.
 */
#include "levels/surgery/HandSurgry.h"

namespace pavilion {
namespace {

constexpr Vec2 panelSpot{380, 127};
constexpr int toolsPerPage = 4;

struct ToolDesign {
    float homeX;
    const char* inUsePicture;
    int draggedZ = 2;

    [[nodiscard]] constexpr Vec2 home() const { return {homeX, panelSpot.y}; }
};

// In the order of the Tool enum, so an entry's index is the enum value minus one. Entries 0 to 3
// share their columns' page, and 4 to 7 fill the second page.
constexpr std::array<ToolDesign, 8> toolDesigns{{
    {98, "HS_Use1_1.png"},
    {300, "HS_Use2_1.png"},
    {500, "HS_Use3_1.png"},
    {688, "HS_Use4_1.png"},
    {118, "LS_UseTool3.png"},
    {331, "HS_Use6_1.png", 3},
    {533, "HS_Use7_1.png"},
    {695, "HS_panel_obj_8.png", 10},
}};

constexpr PluckPlate::Pictures plucking{"HS_Plate.png", "HD_ing4_{}.png", "HS_Use5_{}.png", "LS_UseTool3_2.png"};

constexpr std::array<Vec2, 3> germSpots{{{462, 802}, {316, 711}, {657, 584}}};
constexpr std::array<Vec2, 3> thornSpots{{{495, 315}, {558, 557}, {354, 635}}};
constexpr std::array<Vec2, 2> grazeSpots{{{380, 793}, {502, 632}}};

std::string panelPicture(std::size_t index) { return fmt::format("HS_panel_obj_{}.png", index + 1); }

// The integer division gives the page: index 5 gives 5 / 4 = 1, so that tool has scale 1 on page 1
// and 0 on page 0.
float scaleOnPage(std::size_t index, int page) { return static_cast<int>(index) / toolsPerPage == page ? 1 : 0; }

} // namespace

HandSurgry::HandSurgry() {
    bgSprite = addBackground("HandSurgry_Bg.png");
    CreateObject();
    addHints();
    successParticle = addParticles("success.plist", {}, {.z = 10, .scale = 0.7f});
    successParticle->stop();
}

void HandSurgry::CreateObject() {
    addSprite("HS_Person.png", {222, 584});
    handSprite = addSprite("HS_Hand.png", {510, 494});
    addPanel();
    addHurts();
    pluckPlate = add(std::make_unique<PluckPlate>(plucking), 1);
    sensorDot = addSensorDot();
    step8Cover = addSprite("HS_Use8_1.png", {464, 323}, {.z = 5, .opacity = 0});
}

void HandSurgry::addPanel() {
    addSprite("HS_panel.png", panelSpot);
    for (std::size_t i = 0; i < toolCount; ++i) {
        toolSprites[i] =
            addSprite(panelPicture(i), toolDesigns[i].home(), {.scale = scaleOnPage(i, 0), .opacity = opacityUsed});
    }
    toolSprites.front()->setOpacity(opacityReady);
    arrows.nextArrow = addSprite("LS_Next.png", {709, 247});
    arrows.prevArrow = addSprite("LS_Prev.png", {56, 247}, {.opacity = arrows.dimmed});
}

void HandSurgry::addHurts() {
    rubSpot = addSprite("HD_ing1_1.png", {552, 772});
    // Germs and thorns share this loop, so thornSpots must have as many entries as germSpots.
    for (std::size_t i = 0; i < germSpots.size(); ++i) {
        fadePieces[i] = addSprite(fmt::format("HD_ing2_{}.png", i + 1), germSpots[i]);
        pluckPieces[i] = addSprite(fmt::format("HD_ing4_{}.png", i + 1), thornSpots[i], {.z = 1});
    }
    // Graze, cream and plaster share an index and a spot. The plaster has the highest z, so it
    // lies over the cream, and both stay transparent until creamGraze() fades them in.
    for (std::size_t i = 0; i < grazeSpots.size(); ++i) {
        creamSpots[i] = addSprite(fmt::format("HD_ing5_{}.png", i + 1), grazeSpots[i]);
        creamSprites[i] = addSprite(fmt::format("HS_cream_{}.png", i + 1), grazeSpots[i], {.z = 2, .opacity = 0});
        tapSprites[i] = addSprite(fmt::format("HS_tap_{}.png", i + 1), grazeSpots[i], {.z = 3, .opacity = 0});
    }
    stitchSprite = addSprite("HD_ing6_1.png", {512, 313});
    step4Spot = addSprite("HD_ing3_1.png", {387, 492});
    step4Cover = addSprite("HS_Use4_2.png", {385, 509}, {.opacity = 0});
}

void HandSurgry::addHints() {
    for (std::size_t i = 0; i < toolCount; ++i) {
        hintSprites[i] = addSprite(fmt::format("HS_Hint_{}.png", i + 1), {146, 447}, {.z = 20, .visible = false});
        hintSprites[i]->run(pulse(0.5f, 0.9f, 1));
    }
}

void HandSurgry::onTouchBegan(Vec2 touch) {
    turnPage(touch);
    // The first ready, idle tool under the touch wins, so one touch picks at most one.
    for (std::size_t i = 0; i < toolCount; ++i) {
        if (isReadyAt(*toolSprites[i], touch) && !toolSprites[i]->isBusy()) {
            pick(i);
            return;
        }
    }
}

void HandSurgry::onTouchMoved(Vec2 touch) {
    if (toolActive) {
        tool().setPosition(touch);
        tool().setZOrder(toolDesigns.at(toolIndex()).draggedZ);
        work(touch);
    }
}

// A tool let go under the exit popup stays in hand: the next touch carries on with it.
void HandSurgry::onTouchEnded(Vec2 /*touch*/) {
    if (toolActive && !game.isExitShow) {
        TouchEnd();
    }
}

void HandSurgry::turnPage(Vec2 touch) {
    const int step = arrows.stepAt(touch);
    if (step == 0) {
        return;
    }
    // With two pages the direction alone names the page: forward is always page 1, back is always
    // page 0.
    const int page = step > 0 ? 1 : 0;
    playEffect("Button_Click.mp3");
    arrows.showPage(page, 2);
    for (std::size_t i = 0; i < toolCount; ++i) {
        toolSprites[i]->run(easeBackIn(scaleTo(0.5f, scaleOnPage(i, page))));
    }
}

void HandSurgry::pick(std::size_t index) {
    // Tool counts from 1, so index 4 becomes tweezers (5). This must be set before tool() is used
    // below, because tool() looks the sprite up through selectedTool.
    selectedTool = static_cast<Tool>(index + 1);
    toolActive = true;
    hintSprites.at(index)->run(show());
    tool().setPicture(toolDesigns.at(index).inUsePicture);
    playEffect("tool_pick_up.mp3");
    if (selectedTool == Tool::tweezers) {
        pluckPlate->slideTo(PluckPlate::workingSpot, 0.4f);
    }
}

void HandSurgry::TouchEnd() {
    toolActive = false;
    // Home and picture are worked out now, so a later pick cannot change them. The panel picture
    // returns only after the tool has arrived.
    tool().run(sequence(moveTo(0.5f, toolHome()), changePicture(panelPicture(toolIndex()))));
}

Vec2 HandSurgry::toolHome() const { return toolDesigns.at(toolIndex()).home(); }

} // namespace pavilion
