/*
 * Dresses a boy from a panel of nine categories, in front of a place that can be changed. Each row
 * of `clothes` becomes one layer, whose picture is swapped when an item is chosen, while the body
 * parts stay as they were built. A touch is offered to the panel's arrows, the background button,
 * the categories and the items in turn, and a chosen item ends in `putOn`. The release celebrates
 * once, when the panel reports a choice from every category.
 */
#include "levels/grooming/Boy_DressUp.h"

namespace pavilion {
namespace {

struct BoyPiece {
    Vec2 spot;
    int z;
    int opacity;
    bool isHeadwear = false; ///< He wears only one of these at a time.
};

// Row 0 is category 1, both in the panel and in the picture names. Pieces with opacity 0 are not
// worn until an item of theirs is chosen.
constexpr std::array clothes = std::to_array<BoyPiece>({
    {{490, 614}, 3, 255},       // shirt
    {{485, 318}, 10, 255},      // trousers
    {{486, 210}, 15, 0},        // pads
    {{416, 484}, 13, 0},        // gloves
    {{476, 70}, 4, 0},          // shoes
    {{478, 865}, 3, 255, true}, // hair
    {{482, 843}, 3, 0, true},   // helmet
    {{478, 879}, 3, 0, true},   // cap
    {{207, 318}, 15, 0},        // bat
});

constexpr std::array bodyParts = std::to_array<BoyPiece>(
    {{{426, 410}, 1, 255}, {{481, 847}, 1, 255}, {{584, 581}, 12, 255}, {{532, 183}, 0, 255}, {{488, 52}, 0, 0}});

constexpr int placeCount = 8;
constexpr Vec2 bgChangeButtonPos{699, 66};

constexpr std::array panelSlots = std::to_array<Vec2>(
    {{73, 635}, {73, 528}, {73, 422}, {73, 316}, {73, 210}, {73, 635}, {73, 529}, {73, 422}, {73, 315}, {73, 210}});

constexpr CategoryPanel::Design panelDesign{
    .board = {"panel.png", {73, 416}},
    .upArrow = {"up.png", {73, 777}},
    .downArrow = {"down.png", {72, 56}},
    .dimmed = 100,
    .firstDimmed = opacityUsed,
    .categoryCount = clothes.size(),
    .categoryPictures = "Main_obj_{}.png",
    .itemPictures = "panel_obj{}_{}.png",
    .shownPictures = "boy_obj{}_{}.png",
    .slots = panelSlots,
    .openSpot = bgChangeButtonPos,
};

std::string wornPicture(int category, int item) {
    // The pattern is read from `panelDesign`, hence `fmt::runtime`. Category 2 with item 3 gives
    // "boy_obj2_3.png".
    return fmt::format(fmt::runtime(panelDesign.shownPictures), category, item);
}

std::string placePicture(int number) { return fmt::format("BD_Back_{}.png", number); }

} // namespace

Boy_DressUp::Boy_DressUp() {
    background = addPlace(placeCount);
    CreateObjcts();
    prefetchPictures({placePicture(bgIndex)});
}

// Only a place that shows is loaded, as each fills the screen. They stack by number, under all else.
Sprite* Boy_DressUp::addPlace(int number) { return addBackground(placePicture(number), number - placeCount - 1); }

void Boy_DressUp::CreateObjcts() {
    bgChangeButton = addSprite("Btn_BgChange.png", bgChangeButtonPos);
    panel = add(std::make_unique<CategoryPanel>(panelDesign));

    const auto addPiece = [this](const std::string& picture, const BoyPiece& piece) {
        return addSprite(picture, piece.spot, {.z = piece.z, .opacity = piece.opacity});
    };
    for (int category = 1; const BoyPiece& piece : clothes) {
        boyLayers.push_back(addPiece(wornPicture(category++, 1), piece));
    }
    for (int number = 1; const BoyPiece& piece : bodyParts) {
        addPiece(fmt::format("bodypart_{}.png", number++), piece);
    }
}

void Boy_DressUp::onTouchBegan(Vec2 touch) {
    // While a category is open, its icon stands at the button's spot, so a tap there still clicks
    // but leaves the background alone.
    if (!panel->tapArrow(touch) && bgChangeButton->contains(touch)) {
        playAlone("btnClick.mp3");
        if (!panel->isOpen()) {
            changeBackground();
        }
    }
    // This must follow the button's check: if the tap closed the category first, the same tap
    // would also change the background.
    if (panel->tapCategory(touch)) {
        // The open category's icon takes the button's place.
        bgChangeButton->run(panel->isOpen() ? fadeOut(0.5f) : fadeIn(0.5f));
    }
    if (const auto item = panel->tapItem(touch)) {
        putOn(panel->category(), *item);
    }
}

// The last place is seen only until the first tap; the others come round in turn.
void Boy_DressUp::changeBackground() {
    // The old pointer is copied into the closure, because `background` already names the new place
    // when the fade ends.
    background->run(sequence(fadeOut(0.2f), call([old = background] { old->removeFromParent(); })));
    background = addPlace(bgIndex);
    background->setOpacity(0);
    background->run(fadeIn(0.2f));
    // Runs from 1 to 7 and round again: 6 gives 7, and 7 gives 7 % 7 + 1 = 1.
    bgIndex = bgIndex % (placeCount - 1) + 1;
    prefetchPictures({placePicture(bgIndex)});
}

void Boy_DressUp::putOn(int category, int item) {
    const std::size_t worn = category - 1;
    for (std::size_t other = 0; other < clothes.size(); ++other) {
        // Choosing the cap, category 8, hides the hair and the helmet; choosing a shirt hides
        // nothing.
        if (other != worn && clothes[other].isHeadwear && clothes.at(worn).isHeadwear) {
            boyLayers[other]->setOpacity(0);
        }
    }
    boyLayers[worn]->setPicture(wornPicture(category, item));
    boyLayers[worn]->run(fadeIn(0.5f));
}

void Boy_DressUp::onTouchEnded(Vec2 /*touch*/) {
    // `dressDone` keeps later releases from celebrating again while the player goes on dressing
    // him.
    if (panel->hasChosenFromAll() && !dressDone) {
        dressDone = true;
        sceneSuccessBurst(canvasCentre, 10);
        inviteToLeave();
    }
}

} // namespace pavilion
