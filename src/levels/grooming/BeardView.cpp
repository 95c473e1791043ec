/*
 * Builds the grooming scene and routes the finger through it. The constructor stacks the player,
 * the erasable layer, the beard to try on, foam and drops, the counter and the sensors. A touch
 * may turn a page, press a band-aid or choose a style, and then pick up a tool; each move carries
 * that tool and lets it work, and the release sends it home and checks whether the level is
 * complete. `currentTool` and `dragging` link the three handlers, while `stepDone` collects the
 * finished steps.
 */
#include "levels/grooming/BeardView.h"

#include "levels/common/LevelMotions.h"

namespace pavilion {
namespace {

struct PlayerLayout {
    Vec2 character;
    Vec2 blink;
    Vec2 stubble;
    Vec2 beard;
    Vec2 facePack;
};

constexpr std::array playerLayouts = std::to_array<PlayerLayout>({
    {{384, 600}, {381, 700}, {372, 592}, {372, 567}, {372, 659}},
    {{385, 592}, {367, 685}, {365, 574}, {358, 559}, {369, 650}},
    {{383, 561}, {372, 688}, {366, 567}, {367, 561}, {372, 646}},
    {{384, 600}, {374, 706}, {368, 567}, {368, 577}, {371, 662}},
});

struct BandAidPlace {
    Vec2 spot;
    float rotation;
    bool flipped;
};

constexpr std::array bandAidPlaces = std::to_array<BandAidPlace>(
    {{{277, 580}, 10, false}, {{412, 520}, 20, false}, {{462, 573}, 0, true}, {{331, 516}, -10, true}});
// The order differs from `bandAidPlaces`: `pressBandAid` pairs a strip with its injury by
// nearness, not by index.
constexpr std::array injurySpots = std::to_array<Vec2>({{277, 586}, {335, 521}, {470, 580}, {410, 528}});
constexpr std::array hairSpots = std::to_array<Vec2>({{473, 621}, {265, 601}, {319, 524}, {436, 547}, {294, 569}});

constexpr std::array foamSpots = std::to_array<Vec2>(
    {{259, 649}, {261, 612}, {269, 579}, {284, 549}, {300, 523}, {309, 499}, {327, 479}, {353, 466}, {385, 467},
     {412, 480}, {434, 500}, {453, 526}, {466, 557}, {475, 591}, {484, 630}, {309, 562}, {332, 528}, {350, 505},
     {348, 532}, {377, 502}, {376, 527}, {408, 521}, {432, 540}, {454, 560}, {440, 596}, {417, 596}, {393, 593},
     {366, 601}, {342, 607}, {313, 602}, {418, 604}, {404, 534}, {291, 587}, {464, 603}});

constexpr std::array dropPositions =
    std::to_array<Vec2>({{465, 664}, {443, 578}, {296, 805}, {403, 795}, {379, 678}, {288, 623}, {325, 540}});

// `place(from)` undoes the fall of 30 units; without it, each round would start lower than the
// last.
Action dripping(Vec2 from, float pause) {
    return forever(sequence(delay(pause), show(), moveBy(randomReal(1.5f, 1.8f), {0, -30}), hide(), place(from)));
}

} // namespace

// The erasable layer covers whatever is added before it.
BeardView::BeardView() : LevelScene({.squeezed = false}) {
    bgSprite = addBackground("BeardView_Bg.png");
    addPlayer();
    addEraseLayer();
    // Borrows the beard's picture and position, so `addPlayer` must have run before this.
    styleBeard = addSprite(beardSprite->picture(), beardSprite->position(), {.visible = false});
    addFoamAndDrops();
    addPanel();
    sensorDot = addSensorDot();
    showerSensor = addSprite("BeardView_DummyShower.png", {}, {.z = -1});
    showerParticles = addParticles("showerParticles.plist", offScreenPos);
}

void BeardView::addPlayer() {
    // Players count from 1, so player 1 takes row 0; `at` throws for a number outside 1 to 4.
    const PlayerLayout& layout = playerLayouts.at(player - 1);
    charSprite = addSprite(fmt::format("BeardView_Character{}.png", player), layout.character);
    addSprite(fmt::format("BeardView_EBCharacter{}.png", player), layout.blink, {.z = 5, .visible = false})
        ->run(blinking(2, 0.2f));
    stubbleSprite = addSprite(fmt::format("BeardView_BeardDots{}.png", player), layout.stubble);
    addBlemishes();
    beardSprite = addSprite(fmt::format("BeardView{}_Beard0.png", player), layout.beard);
    facePack = addSprite(fmt::format("Char{}_FacePack.png", player), layout.facePack, {.visible = false});
}

void BeardView::addBlemishes() {
    for (std::size_t i = 0; i < hairSpots.size(); ++i) {
        pluckerHairs.push_back(addSprite(fmt::format("BeardView_PluckerHair{}.png", i + 1), hairSpots[i]));
        // There are five hairs but four injuries, so the last round adds a hair alone.
        if (i < injurySpots.size()) {
            injuries.push_back(addSprite(fmt::format("BeardView_Injury{}.png", i + 1), injurySpots[i]));
        }
    }
    for (const auto& [spot, rotation, flipped] : bandAidPlaces) {
        bandAids.push_back(addSprite("BeardView_UseTool5.png", spot,
                                     {.z = 5, .rotation = rotation, .visible = false, .flipX = flipped}));
    }
}

void BeardView::addFoamAndDrops() {
    for (const Vec2 spot : foamSpots) {
        foamBlobs.push_back(addSprite("BeardView_ShavingFoam.png", spot, {.visible = false}));
    }
    for (const Vec2 spot : dropPositions) {
        // Scale 0 hides the drops although their loops are already running; `rinse` brings them
        // out by setting the scale to 1.
        drops.push_back(addSprite("BeardView_Drop.png", spot, {.scale = 0}));
        // The size is read after the push, so the first drop pauses for 0.2 seconds and the second
        // for 0.3, which keeps neighbours out of step.
        drops.back()->run(dripping(spot, drops.size() % 2 == 0 ? 0.3f : 0.2f));
    }
}

void BeardView::onTouchBegan(Vec2 touch) {
    turnPages(touch);
    // Once the strips are laid, no other tool is lit, so `currentTool` stays `bandAid` and taps go
    // on pressing strips until the last one hands over.
    if (currentTool == bandAid) {
        pressBandAid(touch);
    } else if (stepDone[towel]) {
        chooseStyle(touch);
    }
    pickTool(touch);
}

void BeardView::onTouchMoved(Vec2 touch) {
    // A finished step lets go of its tool in mid-stroke, and the rest of that stroke ends here.
    if (!dragging) {
        return;
    }
    carryTool(touch);
    switch (currentTool) {
    case trimmer: trim(touch); break;
    case foam: lather(); break;
    case razor: shave(touch); break;
    case plucker: pluck(); break;
    case bandAid: layBandAid(); break;
    case packBrush: paintPack(touch); break;
    case shower: rinse(); break;
    case towel: dry(); break;
    }
}

void BeardView::onTouchEnded(Vec2 /*touch*/) {
    if (game.isExitShow) {
        return;
    }
    touchEnd();
    // `stepDone` has one bit for each of the eight tools. As styles open after the towel, the
    // release that follows the first choice celebrates, and `celebrated` keeps later choices from
    // doing it again.
    if (stepDone.all() && styleChosen && !celebrated) {
        celebrated = true;
        sceneSuccessBurst(canvasCentre, 10);
        inviteToLeave();
    }
}

} // namespace pavilion
