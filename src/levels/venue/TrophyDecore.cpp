/*
 * Lets the player put together a trophy from four parts, each with five choices. A category button
 * fills the slots through showChoices, and a slot passes its number to choose, which changes
 * either one part or, for a cup, the whole trophy. currentCategory and trophyStyle together decide
 * which pictures are meant. Part indexes count from 0 and are shared by the categories, sprites,
 * buttons, layout columns and chosen flags, while styles and choices count from 1.
 */
#include "levels/venue/TrophyDecore.h"

namespace pavilion {
namespace {

struct Category {
    const char* partPictures; ///< A pattern for the trophy's style and the choice.
    const char* slotPictures; ///< A pattern for the choice.
    Vec2 buttonSpot;
    int z;
};

// Must stay the index of the cup's row in `categories`.
constexpr std::size_t cup = 0;

constexpr std::array<Category, TrophyDecore::partCount> categories{{
    {"TC_Trophy_{}.png", "TC_panel3_{}.png", {94, 729}, 2},
    {"TC_Handle{}_{}.png", "TC_panel2_{}.png", {94, 575}, 0},
    {"TC_Batch{}_{}.png", "TC_panel1_{}.png", {94, 424}, 3},
    {"TC_Stand{}_{}.png", "TC_panel4_{}.png", {94, 271}, 0},
}};

constexpr std::array slotSpots = std::to_array<Vec2>({{683, 729}, {683, 575}, {683, 424}, {683, 271}, {683, 118}});
// Also the number of styles, since a cup's choice becomes the style. `layouts` therefore needs a
// row for each choice.
constexpr int choiceCount = slotSpots.size();

/// A row for each style: where its cup, handles, badge and stand go.
constexpr std::array layouts = std::to_array<std::array<Vec2, TrophyDecore::partCount>>({
    {{{390, 513}, {375, 518}, {355, 747}, {384, 198}}},
    {{{381, 454}, {382, 496}, {330, 754}, {384, 191}}},
    {{{381, 454}, {382, 496}, {330, 754}, {384, 191}}},
    {{{382, 436}, {384, 505}, {335, 714}, {387, 186}}},
    {{{384, 470}, {382, 505}, {340, 735}, {384, 191}}},
});

std::string partPicture(std::size_t part, int style, int choice) {
    // Part 1 in style 3 with choice 2 gives TC_Handle3_2.png. The cup's pattern has one
    // placeholder, so it takes the style and ignores the choice.
    return fmt::format(fmt::runtime(categories.at(part).partPictures), style, choice);
}

} // namespace

TrophyDecore::TrophyDecore() {
    addBackground("TrophyDecore_Bg.png");
    CreateObject();
}

void TrophyDecore::CreateObject() {
    for (std::size_t part = 0; part < partCount; ++part) {
        parts[part] = addSprite(partPicture(part, trophyStyle, 1), layouts.front()[part], {.z = categories[part].z});
        categoryButtons[part] = addSprite(fmt::format("TD_Main_{}.png", part + 1), categories[part].buttonSpot);
    }
    for (int choice = 1; const Vec2 spot : slotSpots) {
        // The handle pictures only fill the sprites for now: at scale 0 they can't be seen, and
        // showChoices replaces them.
        choiceSlots.push_back(addSprite(fmt::format("TC_panel2_{}.png", choice++), spot, {.scale = 0}));
    }
    std::vector<std::string> slotPictures;
    for (const Category& category : categories) {
        for (int choice = 1; choice <= choiceCount; ++choice) {
            slotPictures.push_back(fmt::format(fmt::runtime(category.slotPictures), choice));
        }
    }
    prefetchPictures(slotPictures);
}

void TrophyDecore::onTouchBegan(Vec2 touch) {
    if (const auto category = firstHit(categoryButtons, touch)) {
        showChoices(*category);
    }
    if (const auto slot = firstHit(choiceSlots, touch)) {
        choiceSlots[*slot]->run(pressBounce());
        choose(static_cast<int>(*slot) + 1);
    }
}

void TrophyDecore::showChoices(std::size_t category) {
    categoryButtons.at(category)->run(pressBounce());
    playEffect("tool_pick_up.mp3");
    // Must run before currentCategory changes, because the list is worked out from it. The style
    // can't have altered the list since: it changes only under the cup category, whose list
    // doesn't use it.
    dropPrefetchedPictures(picturesOfChoices());
    currentCategory = category;
    prefetchPictures(picturesOfChoices());
    for (int choice = 1; auto* slot : choiceSlots) {
        slot->setPicture(fmt::format(fmt::runtime(categories.at(category).slotPictures), choice++));
        // Shrinks each slot to nothing first, so that it pops up again even when already shown.
        slot->run(sequence(scaleTo(0, 0), easeBackOut(scaleTo(0.5f, 1))));
    }
}

// What a tap on a slot may bring: a cup brings the first of all its parts.
std::vector<std::string> TrophyDecore::picturesOfChoices() const {
    std::vector<std::string> pictures;
    for (int choice = 1; choice <= choiceCount; ++choice) {
        if (currentCategory == cup) {
            for (std::size_t part = 0; part < partCount; ++part) {
                // For the cup this makes 5 × 4 = 20 names, against 5 for another part.
                pictures.push_back(partPicture(part, choice, 1));
            }
        } else {
            pictures.push_back(partPicture(currentCategory, trophyStyle, choice));
        }
    }
    return pictures;
}

void TrophyDecore::choose(int choice) {
    if (currentCategory == cup) {
        trophyStyle = choice;
        TrophyPositions();
    } else {
        parts.at(currentCategory)->setPicture(partPicture(currentCategory, trophyStyle, choice));
    }
    // Flags are never cleared: a new cup resets the other parts' pictures, but they still count as
    // chosen.
    isPartChosen.set(currentCategory);
}

// A new cup brings the first of its own handles, badges and stands.
void TrophyDecore::TrophyPositions() {
    for (std::size_t part = 0; part < partCount; ++part) {
        parts[part]->setPicture(partPicture(part, trophyStyle, 1));
        parts[part]->run(moveTo(0.3f, layouts.at(trophyStyle - 1)[part]));
    }
}

void TrophyDecore::onTouchEnded(Vec2 /*touch*/) {
    // The touch that makes the last choice has already set its flag in onTouchBegan, so its
    // release ends the level. isDecorated keeps later releases from repeating it.
    if (isPartChosen.all() && !isDecorated) {
        isDecorated = true;
        sceneSuccessBurst(canvasCentre, 10);
        inviteToLeave();
    }
}

} // namespace pavilion
