#pragma once

#include "engine/Platform.h"

namespace pavilion {

enum class HostCall {
    showMore,             ///< Open the more-apps page.
    cacheInterstitial,    ///< Preload a full-screen advertisement.
    showInterstitial,     ///< Show one.
    ApplovinInterstitial, ///< Show a rewarded video, and set `preference::allowApplovin` once it has been watched.
};

const char* methodName(HostCall call);

/// Whatever the game runs inside. It answers only through the preference store, and may ignore any call.
class HostActivity : public engine::Service {
public:
    virtual void call(HostCall call) = 0;
};

void callHost(HostCall call);

} // namespace pavilion
