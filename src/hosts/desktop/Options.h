#pragma once

#include "shell/Routes.h"

#include <variant>

namespace desktop {

struct Options {
    bool fullscreen = false;
    bool verbose = false;
    std::uint32_t seed = 0;
    std::string assets;
    std::string moreUrl;
    pavilion::SceneId scene = pavilion::SceneId::StartScreen;
    int level = 0;
};

/// Or else the status to exit with, once the help, the version or a complaint has been printed.
std::variant<Options, int> readOptions(int argc, char** argv);

} // namespace desktop
