/*
 * Collects frame times by scene and prints them as a table. The calls of one frame share its start
 * time: logicEnded and frameEnded each measure from there. A scene's set-up in between moves the
 * current row and marks the frame, so that its time goes to the set-up and stays out of the
 * medians.
 */
#include "replay/Stats.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <utility>

namespace replay {
namespace {

// Takes a copy, since it sorts. Each result is 21 characters wide, to match the headings in
// table().
std::string spread(std::vector<double> times) {
    if (times.empty()) {
        return fmt::format("{:>7}{:>7}{:>7}", "-", "-", "-");
    }
    std::ranges::sort(times);
    // The index is rounded down: of 10 times, the median is at index 4 and the 99% at index 8,
    // just below the worst.
    const auto percentile = [&](std::size_t share) { return times[(times.size() - 1) * share / 100]; };
    return fmt::format("{:7.2f}{:7.2f}{:7.2f}", percentile(50), percentile(99), times.back());
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

double Stats::since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Stats::setUpBegan(const std::string& scene) {
    // For a new scene this is the old size, which is the index of the row added next. An index
    // also stays good when the vector grows.
    current_ = std::ranges::find(rows_, scene, &Row::scene) - rows_.begin();
    if (current_ == rows_.size()) {
        rows_.push_back({scene});
    }
    settingUp_ = true;
    if (frameStart_ == Clock::time_point{}) {
        frameStart_ = Clock::now(); // the first scene is made before any frame begins
    }
}

void Stats::logicEnded() {
    if (!settingUp_) {
        rows_.at(current_).logic.push_back(since(frameStart_));
    }
}

void Stats::frameEnded(int sprites) {
    Row& row = rows_.at(current_);
    const double whole = since(frameStart_);
    // Reads the mark and clears it, so that just one frame counts as set-up. A scene that is made
    // again keeps its longest.
    if (std::exchange(settingUp_, false)) {
        row.setUp = std::max(row.setUp, whole);
    } else {
        row.whole.push_back(whole);
    }
    // The first frame is the first paint's, which is measured in a window of its own.
    if (firstFrame_ != 0 && whole > worstFrame_) {
        worstFrame_ = whole;
        worstScene_ = row.scene;
    }
    row.sprites = std::max(row.sprites, sprites);
    // Zero means that no frame has ended yet.
    if (firstFrame_ == 0) {
        firstFrame_ = since(launch_);
    }
}

std::string Stats::table() const {
    std::string text = fmt::format("{:<22}{:>7}{:>8}{:>21}{:>21}{:>9}\n", "", "", "set-up", "game logic, ms",
                                   "whole frame, ms", "most");
    text += fmt::format("{0:<22}{1:>7}{2:>8}{3:>21}{3:>21}{4:>9}\n", "scene", "frames", "ms", "median    99%  worst",
                        "sprites");
    for (const Row& row : rows_) {
        // Frames are counted from the whole times, so those spent on set-up are not among them.
        text += fmt::format("{:<22}{:7}{:8.1f}{}{}{:9}\n", row.scene, row.whole.size(), row.setUp, spread(row.logic),
                            spread(row.whole), row.sprites);
    }
    return text + fmt::format("worst frame: {:.1f} ms ({})\nfirst frame: {:.0f} ms\npeak memory: {:.1f} MB\n",
                              worstFrame_, worstScene_, firstFrame_, peakMegabytes());
}

} // namespace replay
