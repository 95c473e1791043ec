#include "levels/grooming/BeardView.h"

// The trimmer, the razor and the face pack all rub holes in a copy: of the beard, of the foam, and of the bare face
// with the pack waiting beneath it.

namespace pavilion {
namespace {

constexpr std::array trimSpots =
    std::to_array<Vec2>({{251, 655}, {252, 631}, {255, 608}, {258, 586}, {275, 594}, {271, 569}, {292, 559}, {287, 535},
                         {300, 514}, {313, 539}, {342, 538}, {328, 514}, {315, 490}, {339, 478}, {356, 504}, {367, 532},
                         {371, 476}, {406, 474}, {389, 502}, {394, 532}, {414, 499}, {418, 525}, {436, 485}, {449, 509},
                         {441, 534}, {466, 541}, {444, 560}, {466, 572}, {479, 595}, {484, 622}, {445, 596}, {429, 607},
                         {409, 602}, {391, 609}, {364, 603}, {344, 605}, {321, 602}});

constexpr std::array razorSpots = std::to_array<Vec2>(
    {{254, 657}, {253, 631}, {272, 613}, {254, 597}, {267, 576}, {288, 592}, {313, 605}, {314, 585}, {341, 613},
     {344, 595}, {367, 607}, {375, 587}, {395, 604}, {405, 585}, {423, 611}, {432, 589}, {453, 607}, {463, 588},
     {479, 610}, {483, 641}, {296, 565}, {274, 550}, {287, 529}, {319, 549}, {310, 527}, {302, 504}, {331, 512},
     {345, 540}, {320, 493}, {335, 469}, {350, 494}, {361, 522}, {386, 537}, {413, 542}, {441, 550}, {466, 559},
     {488, 580}, {469, 531}, {453, 508}, {435, 488}, {412, 472}, {391, 458}, {361, 457}, {378, 484}, {387, 509},
     {412, 514}, {405, 492}, {435, 517}, {447, 532}});

constexpr std::array packSpots = std::to_array<Vec2>(
    {{291, 792}, {289, 766}, {316, 787}, {314, 766}, {342, 788}, {370, 792}, {397, 802}, {421, 816}, {341, 765},
     {367, 768}, {394, 777}, {423, 789}, {448, 771}, {421, 765}, {386, 751}, {368, 739}, {371, 713}, {372, 687},
     {352, 668}, {375, 658}, {399, 673}, {428, 667}, {456, 665}, {477, 649}, {474, 622}, {451, 639}, {424, 642},
     {398, 644}, {269, 667}, {267, 644}, {294, 659}, {326, 659}, {312, 633}, {286, 632}, {265, 613}, {274, 586},
     {294, 607}, {342, 639}, {371, 637}, {427, 619}, {452, 611}, {466, 586}, {453, 562}, {441, 584}, {427, 562},
     {435, 537}, {406, 546}, {413, 520}, {380, 542}, {387, 517}, {364, 502}, {359, 526}, {346, 549}, {333, 527},
     {337, 507}, {326, 614}, {308, 584}, {289, 563}, {318, 560}});

constexpr std::size_t trimDotsNeeded = 35;
constexpr Vec2 paintOffset{-70, 90};
constexpr int mostStampsInAMove = 160;

/// One unit apart, from the finger back towards where it was. A long swipe skips some: they overlap so much that it
/// looks the same, and drawing them all would stall the frame.
std::vector<Vec2> stampSpots(Vec2 touch, Vec2 previous, int stamps) {
    const float distance = (previous - touch).length();
    const int stride = 1 + stamps / mostStampsInAMove;
    std::vector<Vec2> spots;
    for (int stamp = 0; stamp < stamps; stamp += stride) {
        spots.push_back(lerp(touch, previous, static_cast<float>(stamp) / distance));
    }
    return spots;
}

/// Any move at all leaves a stamp.
int stampsAlong(Vec2 move) { return static_cast<int>(std::ceil(move.length())); }

} // namespace

void BeardView::addEraseLayer() {
    eraser.setScale(1.1f);
    eraser.setBlendFunc({BlendFactor::zero, BlendFactor::oneMinusSourceAlpha});
    paintStamp.setScale(0.3f);
    paintStamp.setBlendFunc({BlendFactor::sourceAlpha, BlendFactor::zero});
    eraseLayer = add(std::make_unique<RenderTexture>(designSpace), canvasCentre, {});
    trimDots = addGrid(trimSpots, trimDotsNeeded);
    razorDots = addGrid(razorSpots, razorSpots.size());
    packDots = addGrid(packSpots, packSpots.size());
}

BeardView::DotGrid BeardView::addGrid(std::span<const Vec2> spots, std::size_t needed) {
    DotGrid grid;
    grid.needed = needed;
    for (const Vec2 spot : spots) {
        grid.dots.push_back(addSprite("dotBlack.png", spot, {.z = -1, .scale = 0.3f}));
    }
    return grid;
}

void BeardView::trimmerCapture() {
    trimCaptured = true;
    eraseLayer->clear();
    eraseLayer->open().draw(*beardSprite);
    beardSprite->setVisible(false);
}

void BeardView::razorCapture() {
    razorCaptured = true;
    eraseLayer->clear();
    auto pen = eraseLayer->open();
    pen.draw(*stubbleSprite);
    stubbleSprite->setVisible(false);
    for (Sprite* blob : foamBlobs) {
        pen.draw(*blob);
        blob->setVisible(false);
    }
}

void BeardView::resetMask() {
    maskDrawn = true;
    auto pen = eraseLayer->open();
    pen.draw(*bgSprite);
    pen.draw(*charSprite);
    facePack->setVisible(true);
}

// The stroke comes before the dot, so that a finished step leaves the layer blank, which costs nothing to draw.
void BeardView::trim(Vec2 touch) {
    erase(touch, stampsAlong(touch - previousTouch()));
    passDot(trimDots, "Beardtool1.mp3", 2, *beardSprite);
}

void BeardView::shave(Vec2 touch) {
    if (const float distance = (touch - previousTouch()).length(); distance > 1) {
        erase(touch, static_cast<int>(distance));
    }
    passDot(razorDots, "Beardtool3.mp3", 1, *beardSprite);
}

void BeardView::paintPack(Vec2 touch) {
    uncoverPack(touch);
    passDot(packDots, "Beardtool6.mp3", 1, *facePack);
}

void BeardView::uncoverPack(Vec2 touch) {
    auto pen = eraseLayer->open();
    for (const Vec2 spot : stampSpots(touch, previousTouch(), stampsAlong(touch - previousTouch()))) {
        paintStamp.setPosition(spot + paintOffset);
        paintStamp.setRotation(static_cast<float>(randomInt(0, 359)));
        pen.draw(paintStamp);
    }
}

void BeardView::erase(Vec2 touch, int stamps) {
    auto pen = eraseLayer->open();
    for (const Vec2 spot : stampSpots(touch, previousTouch(), stamps)) {
        eraser.setPosition(spot);
        pen.draw(eraser);
    }
}

// One dot a move at most, so that no step is over in a single swipe.
void BeardView::passDot(DotGrid& grid, const std::string& sound, float seconds, const Node& burstAt) {
    Sprite* dot = firstReadyUnderSensor(grid.dots);
    if (!dot) {
        return;
    }
    workSound->play(sound, seconds);
    dot->setOpacity(0);
    if (++grid.passed == grid.needed) {
        stepBurst(burstAt.position());
        eraseLayer->clear();
        handOver(currentTool);
        touchEnd();
    }
}

} // namespace pavilion
