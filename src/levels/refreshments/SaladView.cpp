/*
 * Plays the salad level as a chain of panels followed by two shakers. A touch is offered to the
 * active panel and then to the shakers. closePanel leads from plate to spoon, then to vegetables
 * or fruit as ordered, and at last brings in the salt; shaking the salt brings the pepper, and
 * shaking the pepper completes the level. No variable holds the current step: which panel stands
 * in place and which shaker has arrived decide what a tap can do.
 */
#include "levels/refreshments/SaladView.h"

#include "levels/refreshments/Customer.h"

#include <algorithm>

namespace pavilion {
namespace {

// A line for each page.
// clang-format off
constexpr std::array plateSpots = std::to_array<Vec2>({
    {69, 690}, {69, 613}, {69, 528}, {69, 449}, {69, 369}, {69, 291},
    {69, 690}, {69, 613}});
constexpr std::array spoonSpots = std::to_array<Vec2>({
    {70, 693}, {68, 625}, {72, 557}, {71, 486}, {69, 413}, {70, 337},
    {70, 693}, {68, 625}, {72, 557}, {71, 486}, {69, 413}, {70, 337},
    {70, 693}, {68, 625}, {72, 557}});
constexpr std::array vegetableSpots = std::to_array<Vec2>({
    {74, 677}, {70, 587}, {69, 487}, {65, 394}, {70, 309},
    {72, 680}, {80, 584}, {72, 490}, {73, 398}, {73, 315}});
constexpr std::array fruitSpots = std::to_array<Vec2>({
    {68, 690}, {69, 606}, {72, 519}, {75, 425}, {71, 325},
    {63, 688}, {70, 598}, {72, 512}, {69, 421}, {71, 320},
    {71, 682}});
// clang-format on

constexpr SaladPanel::Design plates{"SaladView_PlateThumb{}.png", "SaladView_PlateUse{}.png", 6, plateSpots};
// The page size has to equal the length of a full line of spots above, because a thumbnail's page
// is its index divided by it: index 12 gives 12 / 6 = 2, the third line.
constexpr SaladPanel::Design spoons{"SaladView_SpoonThumb{}.png", "SaladView_SpoonUse{}.png", 6, spoonSpots};
constexpr SaladPanel::Design vegetables{"SaladView_VegThumb{}.png", "SaladView_UseVeg{}.png", 5, vegetableSpots, true};
constexpr SaladPanel::Design fruits{"SaladView_FruitThumb{}.png", "SaladView_UseFruit{}.png", 5, fruitSpots, true};

// The number of spots is also the limit on helpings, since one slot is made for each and filling
// the last closes the panel.
constexpr std::array slotSpots = std::to_array<Vec2>({{259, 223}, {320, 222}, {380, 228}, {450, 226}, {515, 226}});

constexpr Vec2 shakerParked{1004, 327};
constexpr Vec2 shakerHoles{65, 141};
constexpr float shakerTilt = -130;
// Has to equal the length of pourRoutine: 0.6 + 0.4 + 3 x 0.6 + 0.4 + 0.8 = 4 s. The pepper's
// arrival is timed by it.
constexpr float secondsPerShaker = 4;

Action shakerArrival(float wait) { return after(wait, moveTo(0.6f, {704, 327})); }

Action pourRoutine(ParticleSystem* grains) {
    constexpr Vec2 overPlate{427, 398};
    const Action startPouring = call([grains] {
        grains->setRotation(-shakerTilt); // upright again, so that they fall downwards
        grains->setVisible(true);
    });
    return sequence(moveTo(0.6f, overPlate), rotateTo(0.4f, shakerTilt), startPouring,
                    repeat(3, sequence(moveTo(0.3f, overPlate), moveTo(0.3f, {461, 420}))),
                    call([grains] { grains->setVisible(false); }), rotateTo(0.4f, 0), moveTo(0.8f, shakerParked));
}

} // namespace

// The draw of 1 or 2 matches the enumerators, and the same number picks the pictures of the popup
// and the board.
SaladView::SaladView() : orderKind(static_cast<Order>(randomInt(1, 2))) {
    addBackground("SaladView_Bg.png");
    Sprite* orderPopup =
        addSprite(fmt::format("SaladView_Popup{}.png", static_cast<int>(orderKind)), {578, 843}, {.scale = 0});
    orderPopup->run(after(0.5f, easeBackOut(scaleTo(0.8f, 1))));
    addCustomer(*this, randomCustomer());
    addTable();
    addPanels();
    flyingItem = addSprite("SaladView_UseFruit1.png", offScreenPos, {.z = 5});
    // The slots take their first pictures from fruitPanel, so addPanels has to run before this.
    // They stay transparent until addHelping fills them.
    for (const Vec2 spot : slotSpots) {
        pickSlots.push_back(addSprite(fruitPanel->usedPicture(pickSlots.size()), spot, {.opacity = 0}));
    }
    seasoningTools = {addShaker(1, shakerParked, "saltPouring.plist"),
                      addShaker(2, {1006, 328}, "pepperPouring.plist")};
}

void SaladView::addTable() {
    addSprite("SaladView_Tabel.png", {383, 154});
    plateSprite = addSprite("SaladView_PlateUse1.png", {377, 230});
    spoonSprite = addSprite("SaladView_SpoonUse1.png", {610, 199});
    addSprite(fmt::format("SalardBoard{}.png", static_cast<int>(orderKind)), {392, 49});
}

void SaladView::addPanels() {
    platePanel = add(std::make_unique<SaladPanel>(plates));
    spoonPanel = add(std::make_unique<SaladPanel>(spoons));
    fruitPanel = add(std::make_unique<SaladPanel>(fruits));
    vegPanel = add(std::make_unique<SaladPanel>(vegetables));
    platePanel->open(0.5f);
}

SaladView::Shaker SaladView::addShaker(int number, Vec2 position, const std::string& grains) {
    Shaker shaker{number, addSprite(fmt::format("SaladView_Tool{}.png", number), position)};
    shaker.grains = shaker.sprite->addParticles(grains, shakerHoles, {.visible = false});
    // With no end to the emission, pourRoutine only has to show and hide the grains.
    shaker.grains->setDuration(ParticleSystem::endless);
    return shaker;
}

void SaladView::onTouchBegan(Vec2 touch) {
    const std::array all = panels();
    // A sliding panel is not active, so a tap between two panels changes neither.
    if (const auto* active = std::ranges::find_if(all, &SaladPanel::isActive); active != all.end()) {
        tapPanel(**active, touch);
    }
    tapShakers(touch);
}

void SaladView::tapPanel(SaladPanel& panel, Vec2 touch) {
    if (const std::optional thumb = panel.thumbAt(touch)) {
        if (&panel == platePanel) {
            playEffect("tool_pick_up.mp3");
            lay(*plateSprite, panel.usedPicture(*thumb));
        } else if (&panel == spoonPanel) {
            lay(*spoonSprite, panel.usedPicture(*thumb));
        } else {
            addHelping(panel, *thumb);
        }
    }
    // Asked again because the fifth helping may just have closed the panel. Without this check the
    // same touch could close it a second time.
    if (panel.isActive() && !panel.tapArrows(touch) && panel.tapDone(touch)) {
        closePanel(panel);
    }
}

void SaladView::lay(Sprite& tableware, const std::string& picture) {
    stepBurst(tableware.position());
    tableware.setPicture(picture);
}

void SaladView::addHelping(SaladPanel& panel, std::size_t thumb) {
    // The count before the increment is the slot's index: the first helping goes to slot 0 and
    // leaves the count at 1, which brings up the done button.
    Sprite& slot = *pickSlots.at(pickCount++);
    if (pickCount == 1) {
        panel.offerDone();
    }
    stepBurst(slot.position(), 1);

    // One sprite serves all flights. A quick second pick takes it over, and the old flight must
    // not go on to move it away. The earlier slot still fills, as its fade runs on the slot
    // itself.
    flyingItem->stopActions();
    flyingItem->setPicture(panel.thumb(thumb).picture());
    // An open panel stands at (0, 0), so a thumbnail's position holds for the scene too.
    flyingItem->setPosition(panel.thumb(thumb).position());
    flyingItem->run(sequence(moveTo(0.5f, slot.position()), place(offScreenPos)));
    slot.setPicture(panel.usedPicture(thumb));
    slot.run(after(0.5f, fadeIn(0.5f)));

    if (pickCount == pickSlots.size()) {
        closePanel(panel);
    }
}

void SaladView::closePanel(SaladPanel& panel) {
    // After 1 s the closed panel is out of sight and the next one only starts to slide in, so the
    // jump back to the first pages goes unseen.
    scheduleOnce(&SaladView::resetVariables, 1);
    panel.close();
    if (&panel == platePanel) {
        spoonPanel->open(1);
    } else if (&panel == spoonPanel) {
        (orderKind == Order::vegetables ? vegPanel : fruitPanel)->open(1);
    } else {
        seasoningTools.front().sprite->run(shakerArrival(1));
    }
}

void SaladView::resetVariables() { std::ranges::for_each(panels(), &SaladPanel::reset); }

void SaladView::tapShakers(Vec2 touch) {
    const auto isTapped = [touch](const Shaker& shaker) {
        // A shaker that is arriving or pouring is busy, so it cannot be started twice.
        return shaker.sprite->contains(touch) && !shaker.sprite->isBusy();
    };
    const auto& [salt, pepper] = seasoningTools;
    if (isTapped(salt)) {
        shake(salt);
        pepper.sprite->run(shakerArrival(secondsPerShaker));
    } else if (isTapped(pepper)) {
        shake(pepper);
        successBurst(canvasCentre, 4.6f);
        inviteToLeave();
    }
}

void SaladView::shake(const Shaker& shaker) {
    playEffect("tool_pick_up.mp3");
    shaker.sprite->setPicture(fmt::format("SaladView_UseTool{}.png", shaker.number));
    stepBurst(plateSprite->position(), secondsPerShaker);
    shaker.sprite->run(pourRoutine(shaker.grains));
}

} // namespace pavilion
