#pragma once

#include "app/App.h"
#include "platform/Devices.h"
#include "replay/Stats.h"

namespace replay {

struct Launch {
    std::uint32_t seed = 1;
    pavilion::SceneId scene = pavilion::SceneId::StartScreen;
    int level = 0;
};

/// The real game on its real assets, with no window, a clock that is stepped by hand, and a finger.
class Rig final : private pavilion::HostActivity {
public:
    static constexpr int framesPerSecond = 60;

    struct Event {
        double time;
        std::string text;
    };

    /// With `stats`, every frame is drawn and measured. Throws `platform::StartError`.
    explicit Rig(const Launch& launch, Stats* stats = nullptr);

    void wait(double seconds);

    // One frame each. Points are in design units.

    void down(engine::Vec2 point) { touch(engine::Touch::Phase::began, point); }
    void up() { touch(engine::Touch::Phase::ended, finger_); }
    void back();

    /// In a straight line, one move a frame.
    void move(engine::Vec2 point, int frames = 1);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 20);
    void rub(engine::Vec2 point, int frames);

    /// Why the picture could not be written, if it could not.
    [[nodiscard]] std::optional<std::string> shot(const std::filesystem::path& file);
    [[nodiscard]] engine::Color colorAt(engine::Vec2 point);

    void note(const std::string& text) { director_.journal().record("note", text); }
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }
    [[nodiscard]] long framesPlayed() const { return framesPlayed_; }

private:
    void call(pavilion::HostCall call) override;
    void hear(const std::string& event);
    void touch(engine::Touch::Phase phase, engine::Vec2 point);
    void frame();
    void measure();

    Stats* stats_;
    std::unique_ptr<pavilion::GameApp> app_;
    platform::Devices devices_;
    engine::Director director_;
    std::vector<Event> events_;
    engine::Vec2 finger_;
    long framesPlayed_ = 0;
};

} // namespace replay
