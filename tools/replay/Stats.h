#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace replay {

/// What each scene costs on the wall clock.
class Stats {
public:
    // In the order of a frame. A scene's set-up is the last thing that the game's logic does; the frame in which
    // a scene is made counts whole as its set-up, since that frame is the one a child sees stall.

    void frameBegan() { frameStart_ = Clock::now(); }
    void setUpBegan(const std::string& scene);
    void logicEnded();
    void frameEnded(int sprites);

    [[nodiscard]] std::string table() const;

private:
    using Clock = std::chrono::steady_clock;

    /// All times are in milliseconds.
    struct Row {
        std::string scene;
        double setUp = 0;
        std::vector<double> logic;
        std::vector<double> whole;
        int sprites = 0;
    };

    static double since(Clock::time_point start);

    std::vector<Row> rows_;
    std::size_t current_ = 0;
    bool settingUp_ = false;
    double worstFrame_ = 0;
    std::string worstScene_;
    Clock::time_point launch_ = Clock::now();
    Clock::time_point frameStart_;
    double firstFrame_ = 0;
};

} // namespace replay
