/*
 * Gives the machine a particle recipe, lets a system run and counts what is drawn. Bad recipes
 * must be reported as missing without stopping the game.
 */
#include "engine/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Particles = EngineTest;
using Texts = std::vector<std::string>;

TEST_F(Particles, ABurstEndsByItself) {
    machine.propertyList = {{"pictures", Texts{"8x8"}}, {"burst", 10.0}, {"rate", 60.0}, {"duration", 5.0}};
    ParticleSystem* burst = scene().addParticles("burst", {100, 100});
    // Replaces the recipe's 5 s: 10 at once plus 60 x 0.5 makes 40 particles.
    burst->setDuration(0.5f);
    wait(0.9);
    EXPECT_NEAR(director.draw(), 40, 1);
    wait(0.7);
    EXPECT_EQ(director.draw(), 0);
}

TEST_F(Particles, StayInViewWhenTheirEmitterIsParked) {
    machine.propertyList = {{"pictures", Texts{"8x8"}}, {"rate", 60.0}, {"duration", -1.0}};
    ParticleSystem* smoke = scene().addParticles("smoke", {100, 100});
    wait(3);
    smoke->setPosition({1e10f, 1e10f});
    wait(0.5);
    // Those born before the move stay where they were. Half a second later about half of a steady
    // 60 are left in view.
    EXPECT_NEAR(director.draw(), 30, 2);
}

TEST_F(Particles, ACorruptRecipeCountsAsMissing) {
    const std::vector<PropertyList> faults{
        {{"speeed", 1.0}}, {{"life", true}}, {{"colors", Texts{"red"}}}, {{"pictures", Texts{}}}};
    for (PropertyList recipe : faults) {
        // Taken before the picture is added, which could become the first entry. emplace() leaves
        // an existing entry alone, so the empty picture list stays empty.
        const std::string name = recipe.begin()->first;
        recipe.emplace("pictures", Texts{"8x8"});
        machine.propertyList = recipe;
        scene().addParticles(name, {})->restart();
        frames(2);
        EXPECT_EQ(events.back(), "missing " + name);
    }
}

} // namespace
} // namespace engine
