#include "levels/workshop/BallMaker2.h"

namespace pavilion {
namespace {

struct Shape {
    Vec2 home;
    Vec2 pencilStart;
    Vec2 knifeStart;
    std::array<Vec2, 14> path; ///< Of the pencil's middle, as its tip goes round.
};

// clang-format off
constexpr std::array<Shape, 5> shapes{{
    {.home = {619, 324}, .pencilStart = {692, 416}, .knifeStart = {620, 404},
     .path = {{{711, 415}, {733, 416}, {754, 402}, {742, 390}, {722, 387}, {704, 391}, {683, 391},
               {671, 392}, {650, 387}, {638, 393}, {633, 411}, {646, 419}, {670, 416}, {692, 416}}}},
    {.home = {462, 324}, .pencilStart = {537, 416}, .knifeStart = {463, 404},
     .path = {{{532, 415}, {557, 416}, {585, 417}, {595, 404}, {579, 388}, {562, 392}, {545, 393},
               {520, 393}, {499, 388}, {481, 394}, {476, 408}, {495, 420}, {516, 416}, {538, 415}}}},
    {.home = {309, 319}, .pencilStart = {383, 410}, .knifeStart = {310, 399},
     .path = {{{380, 412}, {405, 411}, {429, 414}, {442, 399}, {425, 383}, {408, 387}, {390, 389},
               {367, 388}, {346, 383}, {327, 390}, {326, 407}, {345, 416}, {369, 413}, {382, 410}}}},
    {.home = {402, 272}, .pencilStart = {477, 364}, .knifeStart = {402, 352},
     .path = {{{474, 364}, {497, 364}, {520, 368}, {536, 352}, {521, 337}, {502, 339}, {481, 341},
               {456, 340}, {432, 337}, {417, 345}, {420, 363}, {441, 368}, {458, 365}, {474, 364}}}},
    {.home = {565, 274}, .pencilStart = {640, 366}, .knifeStart = {565, 354},
     .path = {{{660, 366}, {683, 370}, {699, 355}, {683, 338}, {666, 341}, {647, 344}, {630, 342},
               {609, 340}, {595, 339}, {582, 348}, {585, 365}, {601, 371}, {619, 367}, {640, 366}}}},
}};
// clang-format on
constexpr Vec2 knifeOffset{-72, -12};
constexpr float secondsPerPoint = 0.1f;
constexpr float traceSeconds = 1.4f;

constexpr Rect stackArea{28, 236, 151, 104};
constexpr std::array<Vec2, 5> stackSpots{{{45, 355}, {89, 321}, {43, 279}, {167, 278}, {106, 235}}};

constexpr HintMode takeAPanel{{453, 385}};
constexpr HintMode dropOnStack{{108, 318}};

ProgressTimer* addSweep(Node& view, const std::string& picture, Vec2 position) {
    return view.add(std::make_unique<ProgressTimer>(picture, ProgressTimer::Sweep::radial), position, {});
}

Action waitAt(Vec2 start) { return sequence(moveTo(0.3f, start), fadeTo(0, opacityReady)); }

void trace(Sprite& tool, const Shape& shape, Vec2 offset, const Action& ending) {
    std::vector<Action> steps;
    for (const Vec2 point : shape.path) {
        steps.push_back(moveTo(secondsPerPoint, point + offset));
    }
    steps.push_back(ending);
    tool.stopActions(); // the knife can be tapped while it is still sliding in
    tool.setPosition(shape.path.back() + offset);
    tool.run(sequence(std::move(steps)));
}

Action restOfSweep(const ProgressTimer& outline) {
    return progressTo(traceSeconds * (1 - outline.percentage() / 100), 100);
}

} // namespace

void BallMaker2::addCuttingView() {
    cuttingView = addView("BallMaker_Bg.png");
    sheet = cuttingView->addSprite("BallMaker_View5Mate.png", {478, 293});
    prefetchPictures({"BallMaker_View5MateCut.png"}); // what the sheet turns into once it is cut
    for (const Shape& shape : shapes) {
        shapeLines.push_back(addSweep(*cuttingView, "BallMaker_View5ShapeLine.png", shape.home));
        cutPanels.push_back(addSweep(*cuttingView, "BallMaker_View5ShapeCut.png", shape.home));
    }
    pencil = cuttingView->addSprite("BallMaker_View5Pencil.png", shapes.front().pencilStart);
    knife = cuttingView->addSprite("BallMaker_View5Knife.png", shapes.front().knifeStart + Vec2{600, 0});
}

void BallMaker2::touchCuttingView(Vec2 touch) {
    const auto start = [this](Sprite& tool, std::size_t& taps, void (BallMaker2::*action)()) {
        playEffect("tool_pick_up.mp3");
        tool.setOpacity(opacityUsed);
        ++taps;
        scheduleOnce(action, 0);
    };
    if (isReadyAt(*pencil, touch)) {
        start(*pencil, pencilTaps, &BallMaker2::PencilAction);
    } else if (isReadyAt(*knife, touch)) {
        start(*knife, knifeTaps, &BallMaker2::KnifeAction);
    } else if (const auto panel = firstReadyHit(cutPanels, touch); panel && knifeTaps == shapes.size()) {
        takePanel(*panel);
    }
}

void BallMaker2::PencilAction() {
    const std::size_t shape = pencilTaps - 1;
    const bool isLast = pencilTaps == shapes.size();
    trace(*pencil, shapes[shape], {}, isLast ? fadeOut(0.5f) : waitAt(shapes[shape + 1].pencilStart));
    if (isLast) {
        knife->run(after(1.5f, moveTo(0.5f, shapes.front().knifeStart)));
    }
    reveal(*shapeLines[shape]);
    pencilSoundId = loopEffect("pencil.mp3");
}

void BallMaker2::KnifeAction() {
    const std::size_t shape = knifeTaps - 1;
    const bool isLast = knifeTaps == shapes.size();
    trace(*knife, shapes[shape], knifeOffset, isLast ? fadeOut(0.5f) : waitAt(shapes[shape + 1].knifeStart));
    if (isLast) {
        scheduleOnce(&BallMaker2::showMate, traceSeconds);
    }
    reveal(*cutPanels[shape]);
    knifeSoundId = loopEffect("cut_wih_knife.mp3");
}

void BallMaker2::reveal(ProgressTimer& outline) {
    outline.run(restOfSweep(outline));
    stepBurst(outline.position(), traceSeconds);
    scheduleOnce(&BallMaker2::stopSketch, traceSeconds);
}

void BallMaker2::stopSketch() {
    stopEffect(knifeSoundId);
    stopEffect(pencilSoundId);
}

void BallMaker2::showMate() {
    hintAfter(0.5f, takeAPanel);
    sheet->setPicture("BallMaker_View5MateCut.png");
    for (ProgressTimer* line : shapeLines) {
        line->setScale(0);
    }
}

void BallMaker2::takePanel(std::size_t index) {
    ProgressTimer* panel = cutPanels[index];
    playEffect("tool_pick_up.mp3");
    hint(dropOnStack);
    hold({.item = panel,
          .target = stackArea,
          .wayBack = moveTo(wayBackSeconds, shapes[index].home),
          .onDrop = [this, panel] { stack(*panel); }});
    panel->run(restOfSweep(*panel)); // the last can be taken half cut, and holding it has stopped its sweep
}

void BallMaker2::stack(Sprite& panel) {
    playEffect("put.mp3");
    hideToolHint();
    panel.run(jumpTo(0.5f, stackSpots[stackedCount], 100, 1));
    if (++stackedCount < cutPanels.size()) {
        hintAfter(0.5f, takeAPanel);
        return;
    }
    changeView(cuttingView, rollingView, 0.5f);
    hintAfter(0.5f, takeLeather);
}

} // namespace pavilion
