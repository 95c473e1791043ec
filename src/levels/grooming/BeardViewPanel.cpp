/*
 * Runs the counter: two paged sets of sprites, the tools and the beard thumbnails, and the tool in
 * the player's hand. An arrow tap changes a page number, and that page's sprites pop up while the
 * others shrink. A tap on a lit tool makes it `currentTool`, `carryTool` keeps it with the finger,
 * and `touchEnd` sends it home. When a tool's work is done, `handOver` dims it and lights the
 * next, so opacity is what keeps the tools in order.
 */
#include "levels/grooming/ArrowPress.h"
#include "levels/grooming/BeardView.h"

#include <algorithm>

namespace pavilion {
namespace {

constexpr int dimmed = 150;
constexpr int perPage = 4;
constexpr int pageCount = 3; // of the panel, and of the styles too
constexpr int stylesPage = 2;
// No sprite's index divided by `perPage` gives -1, so asking for this page hides the whole set.
constexpr int noPage = -1;
constexpr int styleCount = 11;

// Indexed by `Tool`: the first four stand on page 0 and the last four on page 1.
constexpr std::array toolHomes = std::to_array<Vec2>(
    {{105, 269}, {281, 273}, {452, 264}, {643, 220}, {97, 211}, {266, 208}, {452, 188}, {661, 188}});

/// Where a carried tool's picture and its reach stand, from the finger.
struct Grip {
    Vec2 pictureOffset;
    Vec2 sensorOffset;
};

constexpr std::array grips = std::to_array<Grip>({
    {{0, 0}, {0, 0}},        // trimmer
    {{0, 0}, {0, 70}},       // foam
    {{0, 0}, {0, 0}},        // razor
    {{-30, 30}, {-50, 40}},  // plucker
    {{-30, 30}, {-50, 40}},  // band-aid
    {{-30, 30}, {-50, 90}},  // face pack
    {{-30, -210}, {-30, 0}}, // shower
    {{0, 30}, {0, 40}},      // towel
});
constexpr Vec2 waterOffset{-20, 200};

constexpr std::array<Vec2, perPage> thumbSlots{{{126, 264}, {300, 262}, {471, 264}, {635, 260}}};

std::string restingPicture(int tool) { return fmt::format("BeardView_Tool{}.png", tool + 1); }
std::string heldPicture(int tool) { return fmt::format("BeardView_UseTool{}.png", tool + 1); }

/// Everything shrinks away, and the page's own four spring back. The others are held at nothing meanwhile, or they
/// would spring back too if their page had been asked for a moment before.
void popToPage(std::span<Sprite* const> sprites, int page) {
    for (int index = 0; Sprite * sprite : sprites) {
        // Index 3 falls on page 0 and index 4 on page 1. Page 2 matches none of the eight tools,
        // which clears the counter for the styles.
        const bool onPage = index++ / perPage == page;
        sprite->run(sequence(scaleTo(0.2f, 0), onPage ? easeElasticOut(scaleTo(0.3f, 1)) : scaleTo(0.3f, 0)));
    }
}

} // namespace

void BeardView::addPanel() {
    addSprite("BeardView_Panel.png", {384, 143});
    toolArrows.prevArrow = addSprite("Beard_NextPrevious.png", {64, 723}, {.opacity = dimmed, .flipX = true});
    toolArrows.nextArrow = addSprite("Beard_NextPrevious.png", {708, 723});
    for (int tool = trimmer; tool <= towel; ++tool) {
        // The second page's tools start shrunk to nothing, and the trimmer alone starts lit.
        const Look look{.scale = tool < perPage ? 1.0f : 0.0f, .opacity = tool == trimmer ? opacityReady : dimmed};
        toolSprites.push_back(addSprite(restingPicture(tool), toolHomes[tool], look));
    }
    // Each tool changes its picture as it is taken.
    std::vector<std::string> held{"BeardView_UseTool4_2.png"};
    for (int tool = trimmer; tool <= towel; ++tool) {
        held.push_back(heldPicture(tool));
    }
    prefetchPictures(held);
    thumbArrows.prevArrow = addSprite("BeardView_NxtPrev.png", {36, 229}, {.scale = 0, .opacity = dimmed});
    thumbArrows.nextArrow = addSprite("BeardView_NxtPrev.png", {732, 229}, {.scale = 0, .flipX = true});
    for (int style = 0; style < styleCount; ++style) {
        // Style 5 takes slot 1 of page 1, as 5 % 4 and 5 / 4 are both 1. Eleven styles leave three
        // on the last page.
        styleThumbs.push_back(
            addSprite(fmt::format("BeardView_BeardThumb{}.png", style), thumbSlots[style % perPage], {.scale = 0}));
    }
}

void BeardView::turnPages(Vec2 touch) {
    if (const int step = pressArrow(toolArrows, touch)) {
        // The page needs no clamping, because the arrow that would lead past an end is dimmed and
        // gives no step.
        panelPage += step;
        showNextPrev();
    }
    if (const int step = pressArrow(thumbArrows, touch)) {
        thumbPage += step;
        showBeardNxtPrev();
    }
}

void BeardView::showNextPrev() {
    const bool showsStyles = panelPage == stylesPage;
    toolArrows.showPage(panelPage, pageCount);
    popToPage(toolSprites, panelPage);

    // Each turn of the panel takes the styles back to their first page, whether they show or not.
    thumbPage = 0;
    thumbArrows.showPage(thumbPage, pageCount);
    popToPage(styleThumbs, showsStyles ? thumbPage : noPage);
    for (Sprite* arrow : {thumbArrows.prevArrow, thumbArrows.nextArrow}) {
        arrow->stopActions(); // a bounce would bring it back among the tools
        arrow->setScale(showsStyles ? 1.0f : 0.0f);
    }
}

void BeardView::showBeardNxtPrev() {
    thumbArrows.showPage(thumbPage, pageCount);
    popToPage(styleThumbs, thumbPage);
}

void BeardView::pickTool(Vec2 touch) {
    const auto picked = std::ranges::find_if(toolSprites, [&](const Sprite* tool) { return isReadyAt(*tool, touch); });
    if (picked == toolSprites.end()) {
        return;
    }
    playEffect("tool_pick_up.mp3");
    // The place in the list is the tool's number, because `addPanel` adds the sprites in the order
    // of `Tool`.
    currentTool = static_cast<Tool>(picked - toolSprites.begin());
    dragging = true;
    (*picked)->setPicture(currentTool == plucker ? "BeardView_UseTool4_2.png" : heldPicture(currentTool));
    (*picked)->setZOrder(10);

    // Each layer is prepared at the tool's first pick only. Doing it again would redraw what has
    // been rubbed away and lose the player's progress.
    if (currentTool == trimmer && !trimCaptured) {
        trimmerCapture();
    } else if (currentTool == razor && !razorCaptured) {
        razorCapture();
    } else if (currentTool == packBrush && !maskDrawn) {
        resetMask();
    }
}

void BeardView::carryTool(Vec2 touch) {
    const Grip& grip = grips[currentTool];
    toolSprites[currentTool]->setPosition(touch + grip.pictureOffset);
    // The shower has its own sensor. A finger at (400, 300) puts its picture at (370, 90), the
    // sensor at (370, 300) and the water at (380, 500).
    if (currentTool == shower) {
        showerSensor->setPosition(touch + grip.sensorOffset);
        showerParticles->setPosition(touch + waterOffset);
    } else {
        sensorDot->setPosition(touch + grip.sensorOffset);
    }
}

void BeardView::touchEnd() {
    // A finished step calls this in mid-stroke, and the release calls it again; the second call
    // stops here.
    if (!dragging) {
        return;
    }
    workSound->resetSFX();
    showerParticles->setPosition(offScreenPos);
    showerSensor->setPosition(offScreenPos);
    sensorDot->setPosition(offScreenPos);
    dragging = false;

    // The tool is copied, since `currentTool` may have changed when this runs 0.3 seconds later.
    // If the same tool was caught again on its way home, it must keep its held picture.
    const auto rest = [this, tool = currentTool] {
        const bool caughtOnTheWay = dragging && currentTool == tool;
        if (!caughtOnTheWay) {
            toolSprites[tool]->setPicture(restingPicture(tool));
        }
    };
    toolSprites[currentTool]->run(sequence(moveTo(0.3f, toolHomes[currentTool]), call(rest)));
}

void BeardView::putAway(Tool tool) {
    stepDone.set(tool);
    toolSprites[tool]->run(fadeTo(0.3f, dimmed));
}

void BeardView::handOver(Tool tool) {
    putAway(tool);
    // The towel has no successor and `at` would throw for it, so `dry` calls `putAway` instead.
    toolSprites.at(tool + 1)->run(fadeTo(0.3f, opacityReady));
}

} // namespace pavilion
