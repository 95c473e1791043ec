/*
 * Runs the game in step with a script: each touch or key goes to the director, then one frame of
 * fixed length is played. What the game records comes back through the journal's listener and is
 * kept with the director's time. Frames are drawn only when there are stats to feed; otherwise
 * drawing waits until a picture or a colour is asked for.
 */
#include "replay/Rig.h"

#include "shell/GameState.h"
#include "shell/Idioms.h"

namespace replay {

using namespace pavilion;

namespace {

Vec2 toPixel(Vec2 point) { return {point.x, designSpace.height - point.y}; }

} // namespace

Rig::Rig(const Launch& launch, Stats* stats)
    : stats_(stats), app_(startHook(*this)),
      devices_({platform::Surface::headless, designSpace, {}, {}, app_->firstPicturesOf(launch.scene)}),
      director_(devices_.display(), devices_.speaker(), devices_.files(), launch.seed) {
    // Set before the launch is finished, so that the first scene's event is heard: with stats,
    // measure() below needs the row which that event adds.
    director_.journal().setListener([this](const std::string& event) { hear(event); });
    director_.setView({"replay", designSpace});
    game.whichLevel = launch.level;
    app_->launchFinished(launch.scene);
    measure();
}

void Rig::call(HostCall call) {
    if (call == HostCall::ApplovinInterstitial) {
        storeFlag(preference::allowApplovin, true);
    }
}

void Rig::hear(const std::string& event) {
    events_.push_back({director_.time(), event});
    if (constexpr std::string_view scene = "scene "; stats_ && event.starts_with(scene)) {
        stats_->setUpBegan(event.substr(scene.size()));
    }
}

void Rig::frame() {
    if (stats_) {
        stats_->frameBegan();
    }
    director_.advance(1.0 / framesPerSecond);
    ++framesPlayed_;
    measure();
}

void Rig::measure() {
    if (stats_) {
        stats_->logicEnded();
        const int sprites = director_.draw();
        std::ignore = devices_.display().readPixel({}); // waits for the renderer
        stats_->frameEnded(sprites);
        devices_.display().present(); // as a window would, so that what waits for the first frame follows it
    }
}

void Rig::wait(double seconds) {
    // Rounded to whole frames: 0.5 seconds is 30 frames, 0.008 is none.
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
        frame();
    }
}

void Rig::touch(Touch::Phase phase, Vec2 point) {
    // Kept in design units, since up() and move() start from it.
    finger_ = point;
    director_.touch(phase, 0, toPixel(point));
    frame();
}

void Rig::back() {
    director_.keyReleased(backKey);
    frame();
}

void Rig::move(Vec2 point, int frames) {
    // A copy, as each touch overwrites finger_. From x 0 to 8 in 4 frames, the moves go to 2, 4, 6
    // and 8.
    const Vec2 start = finger_;
    for (int step = 1; step <= frames; ++step) {
        touch(Touch::Phase::moved, lerp(start, point, static_cast<float>(step) / static_cast<float>(frames)));
    }
}

void Rig::tap(Vec2 point) {
    down(point);
    up();
}

void Rig::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    move(to, frames);
    up();
}

// Sends only moves, 3 units left and right in turn; putting the finger down is left to the caller.
void Rig::rub(Vec2 point, int frames) {
    for (int stroke = 0; stroke < frames; ++stroke) {
        move(point + Vec2{stroke % 2 == 0 ? -3.0f : 3.0f, 0});
    }
}

std::optional<std::string> Rig::shot(const std::filesystem::path& file) {
    std::error_code ignored; // saving tells
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Without stats no frame has been drawn, so the picture is made now.
    director_.draw();
    return devices_.display().savePicture(file);
}

Color Rig::colorAt(Vec2 point) {
    director_.draw();
    return devices_.display().readPixel(toPixel(point));
}

} // namespace replay
