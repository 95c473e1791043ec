#pragma once

#include "app/App.h"
#include "hosts/desktop/Options.h"
#include "platform/Devices.h"

union SDL_Event;

namespace desktop {

/// The game in a window. There is no advertising here, so every video counts as watched at once.
class Desktop final : private pavilion::HostActivity {
public:
    /// Throws `platform::StartError`.
    explicit Desktop(Options options);

    /// Returns when the game ends itself or its window is closed.
    void run();

private:
    void call(pavilion::HostCall call) override;
    void handle(const SDL_Event& event);
    void handleWindow(int change);
    void touch(engine::Touch::Phase phase, int x, int y);
    void fitView();

    Options options_;
    std::unique_ptr<pavilion::GameApp> app_;
    platform::Devices devices_;
    engine::Director director_;
    bool closed_ = false;
};

} // namespace desktop
