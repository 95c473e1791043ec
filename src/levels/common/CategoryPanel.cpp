/*
 * Shows category icons in a column of slots and swaps them for the items of a tapped category. The
 * scene offers each touch to the tap methods, and `panelOpen` decides whether the arrows turn the
 * pages of items or of categories. Both sets of sprites exist from the start and share the slots,
 * so showing and hiding is done by scaling them to 1 or 0.
 */
#include "levels/common/CategoryPanel.h"

#include "levels/common/LevelMotions.h"

namespace pavilion {
namespace {

constexpr int pageCount = 2;

// Slots count from 0, so slot 4 closes the first page and slot 5, the sixth icon, opens the
// second.
constexpr int pageOf(std::size_t slot) { return slot < 5 ? 0 : 1; }

constexpr float scaleOn(int page, std::size_t slot) { return pageOf(slot) == page ? 1 : 0; }

Action flyTo(Vec2 spot, float scale) {
    return sequence(pressBounce(), spawn(rotateBy(0.3f, 360), scaleTo(0.3f, scale), moveTo(0.3f, spot)));
}

} // namespace

CategoryPanel::CategoryPanel(const Design& design) : design(design) {
    addSprite(design.board.picture, design.board.spot);
    arrows = {.prevArrow = addSprite(design.upArrow.picture, design.upArrow.spot, {.opacity = design.firstDimmed}),
              .nextArrow = addSprite(design.downArrow.picture, design.downArrow.spot),
              .dimmed = design.dimmed};
    // `design.slots` must have at least `categoryCount` entries, as indexing a span is not
    // checked.
    for (const std::string& picture : numberedPictures(fmt::runtime(design.categoryPictures), design.categoryCount)) {
        const std::size_t slot = categoryIcons.size();
        categoryIcons.push_back(addSprite(picture, design.slots[slot], {.scale = scaleOn(0, slot)}));
    }
    for (const Vec2 slot : design.slots) {
        // The first picture of category 1 only fills the sprite while its scale is 0.
        // `openCategory` sets the real one before the item grows.
        itemSlots.push_back(addSprite(fmt::format(fmt::runtime(design.itemPictures), 1, 1), slot, {.scale = 0}));
    }
    prefetchPictures(pictures(design.itemPictures));
}

bool CategoryPanel::tapArrow(Vec2 touch) {
    const int step = arrows.stepAt(touch);
    if (step == 0) {
        return false;
    }
    playAlone("btnClick.mp3");
    // Outlasts the page turn, which takes 0.3 seconds for items and 0.5 for categories.
    lockInput(1.1f);

    // With two pages the direction alone names the page, so a step forward on the last page just
    // shows it again.
    const int page = step > 0 ? 1 : 0;
    arrows.showPage(page, pageCount);
    if (panelOpen) {
        for (std::size_t slot = 0; slot < itemSlots.size(); ++slot) {
            itemSlots[slot]->run(scaleTo(0.3f, scaleOn(page, slot)));
        }
    } else {
        // Changed only while no category is open, so that closing one returns to the page it was
        // opened from.
        catPage = page;
        for (std::size_t slot = 0; slot < categoryIcons.size(); ++slot) {
            categoryIcons[slot]->run(spinToScale(0.5f, scaleOn(page, slot)));
        }
    }
    return true;
}

bool CategoryPanel::tapCategory(Vec2 touch) {
    const auto hit = firstHit(categoryIcons, touch);
    if (!hit) {
        return false;
    }
    playAlone("btnClick.mp3");
    lockInput(0.7f);

    // Set before the panel opens or closes, since both read it to find the icon and its pictures.
    selectedCategory = *hit;
    panelOpen = !panelOpen;
    if (panelOpen) {
        openCategory();
    } else {
        closeCategory();
    }
    return true;
}

std::optional<int> CategoryPanel::tapItem(Vec2 touch) {
    const auto hit = firstHit(itemSlots, touch);
    if (!hit) {
        return std::nullopt;
    }
    playAlone("btnClick.mp3");
    // A set, so several items from one category count once towards `hasChosenFromAll`.
    categoryUsed.insert(selectedCategory);
    return static_cast<int>(*hit) + 1;
}

void CategoryPanel::openCategory() {
    prefetchPictures(pictures(design.shownPictures, category()));
    categoryIcons[selectedCategory]->run(flyTo(design.openSpot, 1.2f));
    spinOtherIcons(0.5f, 0);
    for (std::size_t slot = 0; slot < itemSlots.size(); ++slot) {
        itemSlots[slot]->setPicture(fmt::format(fmt::runtime(design.itemPictures), category(), slot + 1));
        itemSlots[slot]->run(spinToScale(0.5f, scaleOn(0, slot)));
    }
    // Items begin on their first page whatever `catPage` is. A category opened from page 1 shows
    // items from page 0, and closing it puts the arrows back on page 1.
    arrows.showPage(0, pageCount);
}

void CategoryPanel::closeCategory() {
    dropPrefetchedPictures(pictures(design.shownPictures, category()));
    categoryIcons[selectedCategory]->run(flyTo(design.slots[selectedCategory], 1));
    spinOtherIcons(0.4f, 1);
    for (Sprite* item : itemSlots) {
        item->run(spinToScale(0.5f, 0));
    }
    arrows.showPage(catPage, pageCount);
}

void CategoryPanel::spinOtherIcons(float seconds, float scale) {
    for (std::size_t slot = 0; slot < categoryIcons.size(); ++slot) {
        // Icons of the other page are at scale 0 already and must stay there when the panel
        // closes.
        if (slot != selectedCategory && pageOf(slot) == catPage) {
            categoryIcons[slot]->run(spinToScale(seconds, scale));
        }
    }
}

// Names the files in category order. With six slots, category 2 gives the pairs 2, 1 to 2, 6, and
// no category gives six for each.
std::vector<std::string> CategoryPanel::pictures(const char* pattern, std::optional<int> category) const {
    std::vector<std::string> files;
    for (int each = 1; each <= design.categoryCount; ++each) {
        if (category && *category != each) {
            continue;
        }
        for (std::size_t item = 1; item <= design.slots.size(); ++item) {
            files.push_back(fmt::format(fmt::runtime(pattern), each, item));
        }
    }
    return files;
}

} // namespace pavilion
