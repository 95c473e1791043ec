/*
 * Plays the game as a small child would, with seeded mashing, and checks that it can still be left
 * and that no looping sound outlasts its scene. EveryScene starts each scene directly, three times
 * with different seeds, while EveryStep follows a playthrough to each of its notes and mashes from
 * there. The checks read the rig's event log as well as the game state, and the loop check comes
 * last so that it covers the way out too.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace pavilion {
namespace {

/// Of each mash. PAVILION_MASH_SECONDS asks for a longer trial than the everyday one.
int mashSeconds(int everyday) {
    const char* asked = std::getenv("PAVILION_MASH_SECONDS");
    // Text that does not start with a number makes std::stoi throw; it does not fall back to the
    // everyday time.
    return asked ? std::stoi(asked) : everyday;
}

class SmallHands : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    [[nodiscard]] std::string sceneName() {
        const auto isScene = [](const replay::Rig::Event& event) { return event.text.starts_with("scene "); };
        // Searches backwards for the latest scene and cuts off the six characters of "scene ", so
        // "scene BallMaker" gives "BallMaker". The result is used unchecked, so a scene must have
        // been logged before.
        return std::find_if(rig().events().rbegin(), rig().events().rend(), isScene)->text.substr(6);
    }

    /// A parent says NO to the exit popup, or the child would seldom get far.
    void mashASecond() {
        play("mash 1");
        if (game.isExitShow) {
            // This is where ExitPopoupView puts its NO button.
            play("tap 564 108");
        }
    }

    void expectAWayOut() {
        // An ordinary level takes three rounds: YES leads to the map, back to the main screen, and
        // back again ends the game. The limit of ten turns a dead end into a failure instead of an
        // endless loop.
        for (int tries = 0; tries < 10 && !director().hasEnded(); ++tries) {
            play("wait 2 \n back");
            if (game.isExitShow) {
                play("tap 204 108");
            }
        }
        EXPECT_TRUE(director().hasEnded()) << "stuck in " << sceneName();
    }

    void expectNoLoopToOutliveItsScene() {
        // A multiset, because the same sound may be looping more than once.
        std::multiset<std::string> loops;
        for (const auto& [time, event] : rig().events()) {
            if (event.starts_with("loop ")) {
                loops.insert(event.substr(5));
            } else if (event.starts_with("stop ") && loops.contains(event.substr(5))) {
                // Erasing through the iterator removes one entry. Erasing by name would count one
                // stop for all loops of that sound.
                loops.erase(loops.find(event.substr(5)));
            } else if (event.starts_with("scene ")) {
                // Loops have to be stopped before the next scene is logged; whatever is left here
                // came from an earlier one.
                EXPECT_EQ(loops, std::multiset<std::string>{}) << "at " << event;
            }
        }
    }
};

std::string nameOfCase(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // GoogleTest accepts only letters, digits and underscores in these names.
    std::ranges::replace(name, '-', '_');
    return name;
}

using EveryScene = SmallHands;

TEST_P(EveryScene, SurvivesAMashing) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const int level = seed + 4; // the three ways out: to the map, the refreshments and the players
        quit();
        play(fmt::format("seed {} \n start {} {}", seed, GetParam(), level));
        for (int second = mashSeconds(15); second > 0; --second) {
            mashASecond();
            if (sceneName() != GetParam()) {
                // The mashing may have led out of the scene. The level is set again along with it,
                // since it decides where YES leads.
                game.whichLevel = level;
                goTo(sceneNamed(GetParam()).value());
                play("wait 1");
            }
        }
        expectAWayOut();
        expectNoLoopToOutliveItsScene();
    }
}

INSTANTIATE_TEST_SUITE_P(Mash, EveryScene, testing::ValuesIn(sceneNames()), nameOfCase);

using EveryStep = SmallHands;

// Chance alone never reaches a level's later steps, so the playthroughs lead there.
TEST_P(EveryStep, SurvivesAMashing) {
    for (const replay::Command& command : readPlaythrough(GetParam()).commands) {
        if (command.verb == replay::Verb::note) {
            SCOPED_TRACE("from " + command.text);
            playUntil(GetParam(), command.text);
            for (int second = mashSeconds(15); second > 0; --second) {
                mashASecond();
            }
            expectAWayOut();
            expectNoLoopToOutliveItsScene();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mash, EveryStep, testing::ValuesIn(playthroughNames()), nameOfCase);

} // namespace
} // namespace pavilion
