/*
 * Plays what follows when a tool lands on the wood: the tool's sprite follows a fixed path while a
 * progress timer uncovers the line, glue or varnish beside it. The end of each sequence makes the
 * next tool ready, which keeps the steps in order. isHandlePass picks the paths; brushBlade sets
 * it, so that the same tools then make the handle, and brushHandle leads on to the mallet. The two
 * are tied by durations alone, so a changed path needs its timer and delays changed too.
 */
#include "levels/workshop/BatView2.h"

#include "levels/common/LevelMotions.h"

// What each tool does once it is dropped on the wood. The paths are those of the tools' centres.

namespace pavilion {
namespace {

Action turn(float degrees) { return rotateTo(0.1f, degrees); }

// clang-format off

/// The pencil's way round the blade.
Action PencilPos() {
    // The time given to through is for each point, so this takes 0.7 + 0.2 + 1.1 + 0.2 + 0.2 + 0.4
    // + 0.1 = 2.9 s, next to the 2.8 s of the reveal in drawShape. It closes where it began, at
    // (453, 349).
    return sequence(
        through(0.1f, {{453, 349}, {537, 348}, {620, 348}, {703, 349}, {720, 312}, {691, 306}, {667, 299}}),
        through(0.05f, {{691, 294}, {719, 283}, {707, 267}, {702, 254}}),
        through(0.1f, {{656, 251}, {571, 251}, {514, 249}, {460, 249}, {400, 250}, {360, 247}, {304, 248}, {234, 247},
                       {197, 248}, {184, 270}, {180, 297}}),
        moveTo(0.2f, {187, 335}),
        through(0.1f, {{204, 351}, {248, 351}}),
        through(0.2f, {{309, 350}, {366, 351}}),
        moveTo(0.1f, {453, 349}));
}

Action handlePencilPath() {
    return sequence(
        through(0.2f, {{505, 317}, {589, 318}, {620, 316}, {612, 279}, {592, 281}, {532, 283}, {464, 281}, {399, 278},
                       {342, 280}, {281, 299}}),
        through(0.3f, {{340, 320}, {391, 318}, {456, 319}, {505, 317}}));
}

Action bladeCutterPath() {
    return sequence(
        turn(90), moveTo(0.2f, {98, 291}), moveTo(2, {595, 288}),
        turn(-20), moveTo(0.2f, {662, 247}), through(0.5f, {{666, 232}, {679, 215}}),
        turn(90), through(0.5f, {{618, 254}, {573, 240}}),
        turn(120), through(0.5f, {{581, 253}, {627, 241}}),
        turn(-20), through(0.5f, {{675, 172}, {660, 148}}),
        turn(90), moveTo(0.5f, {594, 193}), moveTo(3, {102, 190}),
        turn(-20), through(0.5f, {{149, 159}, {138, 184}, {140, 221}, {147, 235}}));
}

Action handleCutterPath() {
    return sequence(
        turn(90), through(0.5f, {{182, 242}, {235, 258}, {249, 264}, {488, 258}, {516, 260},
                                 {504, 226}, {504, 218}, {484, 223}, {247, 219}, {187, 238}}));
}

Action bladeBrushPath() {
    return through(0.5f, {{552, 296}, {542, 237}, {472, 288}, {478, 236}, {395, 283}, {401, 229}, {307, 290},
                          {298, 231}, {221, 285}, {207, 230}, {149, 282}, {106, 228}, {93, 285}});
}

// clang-format on

Action bladeGluePath() { return through(1, {{604, 305}, {162, 305}}); }
Action handleGluePath() { return through(1, {{488, 299}, {291, 302}}); }
Action handleBrushPath() { return through(0.5f, {{446, 284}, {263, 287}}); }
Action malletPath() { return through(0.5f, {{601, 299}, {563, 289}, {595, 282}}); }

/// The line grows under the nozzle on its second move, between two percentages of the shape's length.
Action glueLine(float from, float to) { return sequence(delay(1), progressTo(0, from), progressTo(1, to)); }

} // namespace

Action BatView2::Tool::makeReady() const {
    // Keeps the tool's address and reads its sprite when the action runs. Call it on the scene's
    // own tools, not on a copy that is gone by then.
    return call([this] { sprite->setOpacity(opacityReady); });
}

void BatView2::drawShape() {
    pencil.sprite->run(sequence(isHandlePass ? handlePencilPath() : PencilPos(), pencil.putAway(), cutter.makeReady()));
    piece().reveal->run(progressTo(2.8f, 100));
}

void BatView2::cutOut() {
    // Only hides the plank. The outline stays in place, as dropTool still measures the glue and
    // the brush against it.
    const Action dropOffcuts = call([outline = piece().outline] { outline->setOpacity(0); });
    const Action switchOff = call([this] {
        cutter.sprite->stopActions();
        stopEffect(cutterSoundId);
    });

    cutterSoundId = loopEffect("2_cutter.mp3");
    cutter.sprite->run(forever(animate(numberedPictures("Igm_Cutter_anim_{}.png", 6), 0.2f)));
    // Runs beside the endless animation on the same sprite. switchOff must come last, since its
    // stopActions ends this sequence as well as the animation. The glue is ready before the cutter
    // has gone home.
    cutter.sprite->run(sequence(isHandlePass ? handleCutterPath() : bladeCutterPath(), dropOffcuts, glue.makeReady(),
                                turn(0), cutter.goHome(), switchOff));
}

void BatView2::spreadGlue() {
    const Action stopDripping = call([this] {
        glueDrop->setOpacity(0);
        stopEffect(glueSoundId);
    });

    if (!isHandlePass) {
        glueSoundId = loopEffect("3_glue_drop.mp3");
    }
    glueDrop->setOpacity(255);
    // Both glue paths have two moves of 1 s. The first brings the nozzle to the right end, with no
    // line yet; on the second the blade's line jumps to 16 and grows to 96 percent.
    piece().glue->run(isHandlePass ? glueLine(30, 88) : glueLine(16, 96));
    glue.sprite->run(sequence(rotateTo(0, -90), isHandlePass ? handleGluePath() : bladeGluePath(), rotateTo(0, 0),
                              glue.putAway(), stopDripping, brush.makeReady()));
}

void BatView2::brushOver() {
    if (isHandlePass) {
        brushHandle();
    } else {
        brushBlade();
    }
}

void BatView2::brushBlade() {
    const Action clearTable = call([this] {
        blade.reveal->run(moveTo(1, {-500, 224}));
        fetchNextPlank();
    });

    // From here piece() is the handle, although the blade is still being brushed. That is why this
    // method names the blade directly.
    isHandlePass = true;
    blade.varnish->run(after(0.4f, progressTo(5.4f, 100)));
    brush.sprite->run(sequence(bladeBrushPath(), brush.putAway(), clearTable));
    // The brush takes 13 × 0.5 s and 0.5 s to go home, so the table is cleared at 7 s. The plank
    // is back and visible at 7.5 s, before the arrow at 8 s.
    scheduleOnce(&BatView2::pointAtStack, 8);
}

void BatView2::brushHandle() {
    const Action clearTable = call([this] { handle.reveal->run(moveTo(1, {1549, 220})); });
    // The brush is done after 1 s and home at 1.5 s, and the handle then takes 1 s to slide away:
    // 2.5 s in all. A shorter wait would bring the finished parts in over it.
    constexpr float tableIsClear = 2.5f;

    handle.varnish->run(after(0.4f, progressTo(0.7f, 100)));
    brush.sprite->run(sequence(handleBrushPath(), brush.putAway(), clearTable, mallet.makeReady()));
    blade.finished->run(after(tableIsClear, moveTo(0.5f, {232, 212})));
    handle.finished->run(after(tableIsClear, moveTo(0.5f, {595, 214})));
    mallet.sprite->run(after(tableIsClear, repeat(3, pulse(0.2f, 0.9f, 1))));
}

void BatView2::join() {
    const Action slideTogether = call([this] { handle.finished->run(moveTo(1, {534, 213})); });

    sceneSuccessBurst(blade.outline->position());
    mallet.sprite->run(sequence(malletPath(), mallet.putAway(), slideTogether));
    // The mallet strikes for 1.5 s, goes home in 0.5 s, and the handle closes up in 1 s. The scene
    // changes just after that 3 s.
    scheduleOnce(&BatView2::RedirectToNext, 3.1f);
}

} // namespace pavilion
