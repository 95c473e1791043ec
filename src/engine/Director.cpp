/*
 * Drives the game frame by frame: advance moves time, sound, the fade and the scene forward, hands
 * out input, and finally begins a scene change; draw then shows the result. During the first half
 * of a fade two scenes are alive, the left one shown and the new one already running behind it.
 * next_ holds a change that was asked for, fade_ one that is being shown, and either of them keeps
 * input from the scenes.
 */
#include "engine/Director.h"

#include "engine/DrawList.h"
#include "engine/Random.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Director* theDirector = nullptr;

} // namespace

Director& director() {
    if (!theDirector) {
        throw std::logic_error("there is no director");
    }
    return *theDirector;
}

Director::Director(Painter& painter, Speaker& speaker, Files& files, std::uint32_t seed)
    : painter_(painter), speaker_(speaker), files_(files), audio_(speaker, journal_), pictures_(painter, journal_),
      preferences_(files), random_(std::make_unique<Random>(seed)) {
    if (theDirector) {
        throw std::logic_error("there is a director already");
    }
    theDirector = this;
}

Director::~Director() { theDirector = nullptr; }

Size Director::windowSize() const { return designSize_.value_or(view_ ? view_->frameSize : Size{}); }

void Director::touch(Touch::Phase phase, std::int64_t finger, Vec2 pixel) {
    if (paused_ || !view_ || !std::isfinite(pixel.x) || !std::isfinite(pixel.y)) {
        return;
    }
    // A mouse can be dragged out of the window, which a finger cannot: it stops at the edge.
    const Size canvas = windowSize();
    const Size frame = view_->frameSize;
    const float x = std::clamp(pixel.x, 0.0f, frame.width) * (canvas.width / frame.width);
    const float y = std::clamp(pixel.y, 0.0f, frame.height) * (canvas.height / frame.height);
    // The frame counts y downwards, the canvas upwards. On a 1000 x 500 frame with an 800 x 480
    // canvas, pixel (500, 125) becomes (400, 360).
    dispatcher_.touch(phase, finger, {x, canvas.height - y});
}

void Director::keyReleased(int keyCode) {
    if (!paused_) {
        dispatcher_.keyReleased(keyCode);
    }
}

void Director::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        // Queues an end now, since one that comes during the pause is ignored.
        cancelTouch();
    }
}

void Director::setInputEnabled(bool enabled) {
    // A scene on its way out must not lock the next one.
    if (!advancingLeftScene_) {
        inputEnabled_ = enabled;
    }
}

void Director::end() {
    if (!std::exchange(ended_, true)) {
        journal_.record("quit");
    }
}

void Director::runScene(const SceneMaker& first) {
    journal_.record("scene", first.name);
    // scene_ stays empty until make returns, which is how replaceScene turns down a request from a
    // scene that is still being set up.
    scene_ = first.make();
}

void Director::replaceScene(SceneMaker next, float fadeSeconds) {
    if (next_ || advancingLeftScene_ || !scene_) {
        return;
    }
    next_ = {std::move(next), fadeSeconds};
    scene_->leave();
    audio_.stopLoops();
    audio_.refusesLoops_ = true;
}

void Director::advance(double seconds) {
    if (paused_ || ended_ || !scene_) {
        return;
    }
    // NaN and negative times fail the comparison and count as 0.
    seconds = seconds > 0 ? std::min(seconds, longestFrame) : 0;
    time_ += seconds;
    audio_.advance(seconds);
    pictures_.advance();
    advanceFade(seconds);
    scene_->advance(seconds);
    // Asked anew for each event, so whatever follows an event that leaves the scene or ends the
    // game is dropped.
    dispatcher_.deliver([this] { return inputEnabled_ && !ended_ && !isChangingScene() ? scene_.get() : nullptr; });
    if (next_ && !fade_) {
        beginSceneChange();
    }
    removed_.clear();
}

void Director::advanceFade(double seconds) {
    if (!fade_) {
        return;
    }
    fade_->elapsed += seconds;
    if (leftScene_) {
        advancingLeftScene_ = audio_.refusesLoops_ = true;
        leftScene_->advance(seconds);
        advancingLeftScene_ = false;
        // The new scene may itself have been asked to leave while the fade runs; only then are
        // loops still refused.
        audio_.refusesLoops_ = next_.has_value();
        if (fade_->elapsed + timeTolerance >= fade_->duration / 2) {
            dropLeftScene();
        }
    }
    if (fade_->elapsed + timeTolerance >= fade_->duration) {
        fade_.reset();
    }
}

void Director::beginSceneChange() {
    const Request request = *std::exchange(next_, std::nullopt);
    // Lifted before the new scene is made, so that its set-up can start loops.
    audio_.refusesLoops_ = false;
    leftScene_ = std::move(scene_);
    pictures_.dropPrefetched(); // what the left scene hinted at
    runScene(request.maker);
    if (request.fadeSeconds > 0) {
        fade_ = {request.fadeSeconds};
    } else {
        dropLeftScene();
    }
}

void Director::dropLeftScene() {
    leftScene_.reset();
    pictures_.releaseUnused();
    speaker_.releaseEffects();
}

int Director::draw() {
    const Size canvas = windowSize();
    DrawList list(canvas);
    if (const Scene* shown = leftScene_ ? leftScene_.get() : scene_.get()) {
        shown->draw(list, {});
    }
    if (fade_) {
        // Rises from 0 to 1 at half time, which hides the swap of scenes, and falls back. A
        // quarter of the way in it is 0.5, an alpha of 128.
        const double darkness = 1 - std::abs(2 * fade_->elapsed / fade_->duration - 1);
        const Color veil{0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * darkness))};
        list.addRect({nullptr, veil}, {0, 0, canvas.width, canvas.height}, {});
    }
    painter_.clear(nullptr, {0, 0, 0, 255});
    painter_.draw(nullptr, list);
    pictures_.noteDamage();
    return list.shapeCount();
}

} // namespace engine
