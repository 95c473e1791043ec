/*
 * Lets the child dress the bat from a panel of ten slots on three pages. Both categories share one
 * row of thumbnail sprites: open changes their pictures, and turnTo scales them in or out by page.
 * choose puts the tapped item on the bat through the current category's overlay, whose opacity
 * also records that something has been chosen.
 */
#include "levels/workshop/BatView3.h"

namespace pavilion {
namespace {

struct Slot {
    int page;
    Vec2 spot;

    [[nodiscard]] constexpr float scaleOn(int shownPage) const { return page == shownPage ? 1 : 0; }
};

constexpr std::array slots = std::to_array<Slot>({
    {0, {722, 718}},
    {0, {722, 564}},
    {0, {720, 400}},
    {0, {722, 208}},
    {1, {721, 695}},
    {1, {722, 529}},
    {1, {722, 371}},
    {1, {722, 206}},
    {2, {722, 686}},
    {2, {721, 494}},
});
// Takes the page of the last slot, 2, and gives 3. The slots must therefore stay in page order.
constexpr int pageCount = slots.back().page + 1;

Action press() { return pulse(0.2f, 0.8f, 1); }

} // namespace

std::string BatView3::Category::thumbnail(std::size_t slot) const {
    // Slots count from 0 and pictures from 1: the last slot of the grips gives
    // Bv3_Panel_Obj2_10.png.
    return fmt::format("Bv3_Panel_Obj{}_{}.png", number, slot + 1);
}

BatView3::BatView3() {
    Sprite& moreApps = *settingPanel->moreAppsButton;
    moreApps.setPosition({650, moreApps.position().y}); // Clear of the page arrow.
    addBackground("BatView3_Bg.png");
    CreateObjects();
}

void BatView3::CreateObjects() {
    addSprite("BV3_Bat.png", {390, 471});
    addSprite("Bv3_Panel_left.png", {54, 447});
    addSprite("Bv3_Panel_right.png", {714, 451});
    // Both overlays must start transparent, because isChosen takes any opacity above 0 as a
    // choice.
    grips.overlay = addSprite(grips.picture(1), {390, 740}, {.opacity = 0});
    stickers.overlay = addSprite(stickers.picture(1), {387, 322}, {.opacity = 0});
    stickers.tab = addSprite("Bv3_Panel_Obj1.png", {49, 600});
    grips.tab = addSprite("Bv3_Panel_Obj2.png", {51, 332});
    for (const Slot& slot : slots) {
        // The number of thumbnails so far is the index of the one being made. The other methods
        // rely on thumbnails and slots having the same order.
        thumbnails.push_back(addSprite(stickers.thumbnail(thumbnails.size()), slot.spot, {.scale = slot.scaleOn(0)}));
    }
    arrows = {.prevArrow = addSprite("imgprev.png", {731, 854}),
              .nextArrow = addSprite("imgnext.png", {731, 55}),
              .dimmed = 100};
    arrows.showPage(0, pageCount);

    std::vector<std::string> choices;
    // Two categories of ten slots, each with a thumbnail and a picture, make 40 names.
    for (const Category* category : {&stickers, &grips}) {
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            choices.push_back(category->thumbnail(slot));
            choices.push_back(category->picture(static_cast<int>(slot) + 1));
        }
    }
    prefetchPictures(choices);
}

void BatView3::onTouchBegan(Vec2 touch) {
    if (const int step = arrows.stepAt(touch); step != 0) {
        turnTo(currentPage + step);
    }
    for (const Category* category : {&stickers, &grips}) {
        if (category->tab->contains(touch)) {
            open(*category);
        }
    }
    // A thumbnail that is still shrinking away takes no tap: its bounce would bring it back on the wrong page.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].page == currentPage && thumbnails[slot]->contains(touch)) {
            choose(slot);
        }
    }
}

void BatView3::turnTo(int page) {
    // Changes at once, not after the 0.2 s of scaling, so touches go by the new page from here on.
    currentPage = page;
    arrows.showPage(page, pageCount);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        thumbnails[slot]->stopActions(); // A bounce would outlast the turn.
        thumbnails[slot]->run(scaleTo(0.2f, slots[slot].scaleOn(page)));
    }
}

void BatView3::open(const Category& category) {
    currentCategory = &category;
    category.tab->run(press());
    // Covers the slots of hidden pages too, so turning the page needs no change of pictures. The
    // page stays as it was.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        thumbnails[slot]->setPicture(category.thumbnail(slot));
    }
}

void BatView3::choose(std::size_t slot) {
    thumbnails[slot]->run(press());
    addBurst("success.plist", grips.overlay->position());
    playEffect("GameComplete.mp3");
    currentCategory->overlay->setOpacity(255);
    currentCategory->overlay->setPicture(currentCategory->picture(static_cast<int>(slot) + 1));

    // With a sticker alone the grip's opacity is still 0 and nothing follows. The first grip then
    // completes the level, and later choices only swap pictures.
    if (stickers.isChosen() && grips.isChosen() && !isLevelDone) {
        isLevelDone = true;
        sceneSuccessBurst();
        inviteToLeave();
    }
}

} // namespace pavilion
