#include "engine/Log.h"
#include "hosts/desktop/Desktop.h"
#include "platform/Mixer.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) try {
    const auto options = desktop::readOptions(argc, argv);
    if (const int* status = std::get_if<int>(&options)) {
        return *status;
    }
    if (std::get<desktop::Options>(options).verbose) {
        engine::setLogSink(engine::standardErrorSink(engine::Priority::debug));
    }
    desktop::Desktop(std::get<desktop::Options>(options)).run();
    if (platform::isSoundLeftOpen()) {
        // The preferences are stored; what is left of the end could wait on the device for ever.
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
