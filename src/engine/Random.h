#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

/// Gives the same numbers for a seed with every standard library, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : generator_(seed) {}

    /// Both ends included.
    int integer(int lowest, int highest) {
        return lowest + static_cast<int>(generator_() % static_cast<unsigned>(highest - lowest + 1));
    }

    float real(float lowest, float highest) {
        return std::lerp(lowest, highest, static_cast<float>(generator_()) / static_cast<float>(std::mt19937::max()));
    }

private:
    std::mt19937 generator_;
};

} // namespace engine
