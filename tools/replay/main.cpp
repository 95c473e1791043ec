/*
 * Plays one script from the command line and reports as it goes. The script is read to its end
 * before the game is started, so a mistake in it is told before anything is played. Then each
 * command is performed in turn, with the new events going to standard output and the failures to
 * standard error, and the outcome becomes the exit status.
 */
#include "replay/Player.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>

namespace {

// The values are the process's exit status: 0, 1 and 2.
enum ExitStatus : std::uint8_t { passed, failed, unreadable };

ExitStatus play(const std::string& file, const replay::Script& script, bool withStats) {
    // Made before the rig, which keeps a pointer to it, and so that the time to the first frame
    // includes the rig's own start.
    replay::Stats stats;
    replay::Rig rig(script.launch, withStats ? &stats : nullptr);
    replay::Player player(rig, script.launch.seed);

    ExitStatus status = passed;
    // How many events are out already, so that each report prints just those that came since.
    std::size_t printed = 0;
    const auto report = [&](int line, const std::vector<std::string>& failures) {
        for (; printed < rig.events().size(); ++printed) {
            fmt::print("{:.3f} {}\n", rig.events()[printed].time, rig.events()[printed].text);
        }
        // Flushed so that the events come before their failures where both streams go to the same
        // place.
        std::fflush(stdout);
        for (const std::string& failure : failures) {
            fmt::print(stderr, "{}:{}: {}\n", file, line, failure);
            status = failed;
        }
    };

    report(1, player.newlyMissing());
    for (const replay::Command& command : script.commands) {
        try {
            // A failure sets the status but the script goes on; an exception ends it.
            report(command.line, player.perform(command));
        } catch (const std::exception& error) {
            // What led up to it is printed first, as that is what tells where the game went wrong.
            report(command.line, {fmt::format("the game failed: {}", error.what())});
            return failed;
        }
    }
    if (withStats) {
        fmt::print("\n{}", stats.table());
    }
    return status;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App options("Plays a script against the game, with no window, and prints what happens.", "pavilion-replay");
    std::string file;
    bool withStats = false;
    options.add_option("SCRIPT", file, "The script to play")->required()->check(CLI::ExistingFile);
    options.add_flag("--stats", withStats, "Draw every frame, and print what each scene costs");
    try {
        options.parse(argc, argv);
        std::ifstream source(file);
        if (!source) {
            throw replay::ScriptError(1, "the file cannot be opened");
        }
        return play(file, replay::Script::read(source), withStats);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here as well, with an exit code of 0.
        return options.exit(error) == 0 ? passed : unreadable;
    } catch (const replay::ScriptError& error) {
        // The error's text begins with the line, which completes the form file:line: trouble.
        fmt::print(stderr, "{}:{}\n", file, error.what());
        return unreadable;
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return failed;
}
