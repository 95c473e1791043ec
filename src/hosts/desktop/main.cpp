#include "engine/Log.h"
#include "hosts/desktop/Desktop.h"

#include <cstdio>

int main(int argc, char** argv) try {
    const auto options = desktop::readOptions(argc, argv);
    if (const int* status = std::get_if<int>(&options)) {
        return *status;
    }
    if (std::get<desktop::Options>(options).verbose) {
        engine::setLogSink(engine::standardErrorSink(engine::Priority::debug));
    }
    desktop::Desktop(std::get<desktop::Options>(options)).run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
