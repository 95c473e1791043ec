/*
 * Turns the command line into either a filled `Options` or an exit status. The parser writes most
 * values straight into the struct and checks them on the way, while the scene arrives as text and
 * is converted afterwards.
 */
#include "hosts/desktop/Options.h"

#include "app/App.h"

#include <CLI/CLI.hpp>

#include <random>

namespace desktop {
namespace {

constexpr int misuse = 2;

/// The page goes to whatever the desktop opens links with, which would open a file or a program just as gladly.
std::string checkWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must begin with http:// or https://";
}

} // namespace

std::variant<Options, int> readOptions(int argc, char** argv) {
    // This random seed stands unless `--seed` overwrites it.
    Options options{.seed = std::random_device{}()};
    std::string scene = "StartScreen";

    CLI::App parser("Pavilion Day Out: a day of cricket for small hands.", "pavilion");
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", "Pavilion Day Out " PAVILION_VERSION);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_flag("--verbose", options.verbose, "Print what the game does");
    parser.add_option("--seed", options.seed, "Seed the game's random numbers")->option_text("N");
    parser.add_option("--assets", options.assets, "The folder of baked assets")->option_text("DIR");
    parser.add_option("--more-url", options.moreUrl, "The web page that the more-apps buttons open")
        ->check(checkWebAddress)
        ->option_text("URL");
    parser.add_option("--scene", scene, "Begin in this scene")
        ->check(CLI::IsMember(pavilion::sceneNames()))
        ->option_text("CLASS");
    // The check applies to a given value only. Without the option the level stays 0, which the
    // range itself would refuse.
    parser.add_option("--level", options.level, "The level to begin with")
        ->check(CLI::Range(1, pavilion::highestLevel))
        ->option_text("N");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help, the version or the complaint. It gives 0 for the first two, and
        // any other code becomes 2.
        return parser.exit(error) == 0 ? 0 : misuse;
    }
    options.scene = pavilion::sceneNamed(scene).value_or(options.scene);
    return options;
}

} // namespace desktop
