/*
 * Shows a stadium whose parts change their look through a category panel. The panel turns a touch
 * into a category and a look, and giveLook puts the matching picture on that part. Parts and looks
 * count from 1, while the vector of sprites counts from 0. Once the panel reports a choice from
 * all categories, the level ends once, though looks can still be changed.
 */
#include "levels/venue/StadiumView.h"

namespace pavilion {
namespace {

struct PartPlace {
    Vec2 spot;
    int z;
};

// The order fixes the part numbers used in picture names and as panel categories.
constexpr std::array partPlaces = std::to_array<PartPlace>({
    {{387, 510}, 0}, // sky
    {{385, 234}, 0}, // outfield
    {{386, 460}, 5}, // boundary boards
    {{383, 811}, 0}, // garland
    {{410, 586}, 0}, // stands
    {{407, 262}, 5}, // wickets
    {{361, 236}, 5}, // boundary rope
});

constexpr std::array panelSlots = std::to_array<Vec2>(
    {{73, 675}, {73, 568}, {73, 462}, {73, 356}, {73, 250}, {73, 675}, {73, 569}, {73, 462}, {73, 355}});

constexpr CategoryPanel::Design panelDesign{
    .board = {"SV_Panel.png", {73, 456}},
    .upArrow = {"SV_next.png", {73, 767}},
    .downArrow = {"SV_prev.png", {72, 146}},
    .dimmed = 150,
    .firstDimmed = 150,
    .categoryCount = partPlaces.size(),
    .categoryPictures = "SV_Main_{}.png",
    .itemPictures = "SV_obj{}_{}.png",
    .shownPictures = "Stadium_Obj{}_{}.png",
    .slots = panelSlots,
    .openSpot = {75, 63},
};

// Part 3 with look 2 gives Stadium_Obj3_2.png.
std::string partPicture(int part, int look) { return fmt::format(fmt::runtime(panelDesign.shownPictures), part, look); }

} // namespace

StadiumView::StadiumView() {
    addBackground(partPicture(1, 1));
    CreateObjcts();
}

void StadiumView::CreateObjcts() {
    panel = add(std::make_unique<CategoryPanel>(panelDesign), 10);
    for (int part = 1; const auto& [spot, z] : partPlaces) {
        parts.push_back(addSprite(partPicture(part++, 1), spot, {.z = z}));
    }
    // Lies between the parts at z 0 and those at z 5, such as the wickets.
    addSprite("SV_Pitch.png", {391, 237}, {.z = 3});
}

void StadiumView::onTouchBegan(Vec2 touch) {
    panel->tapArrow(touch);
    panel->tapCategory(touch);
    if (const auto look = panel->tapItem(touch)) {
        giveLook(panel->category(), *look);
    }
}

void StadiumView::giveLook(int part, int look) {
    parts.at(part - 1)->setPicture(partPicture(part, look));
    if (panel->hasChosenFromAll() && !isLevelDone) {
        isLevelDone = true;
        sceneSuccessBurst();
        inviteToLeave();
    }
}

} // namespace pavilion
