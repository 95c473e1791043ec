/*
 * Passes the game's requests to its host, noting each in the journal first; a `GameApp` must
 * exist, since the host is reached through it.
 */
#include "shell/HostActivity.h"

#include "engine/Director.h"
#include "shell/GameApp.h"

namespace pavilion {

const char* methodName(HostCall call) {
    switch (call) {
    case HostCall::showMore: return "showMore";
    case HostCall::cacheInterstitial: return "cacheInterstitial";
    case HostCall::showInterstitial: return "showInterstitial";
    // Shares the return below, which also serves a value outside the enum.
    case HostCall::ApplovinInterstitial: break;
    }
    return "ApplovinInterstitial";
}

void callHost(HostCall call) {
    engine::director().journal().record("host", methodName(call));
    GameApp::instance().host().call(call);
}

} // namespace pavilion
