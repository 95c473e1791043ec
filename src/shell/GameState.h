#pragma once

#include "engine/Platform.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pavilion {

inline constexpr int levelCount = 10;

/// All that one scene can tell the next. It is never saved.
struct GameState {
    int whichLevel = 0;                          ///< The level last tapped on the map, locked or not.
    int whichChar = 1;                           ///< The player whose beard is groomed.
    int teaCharNo = 1;                           ///< The customer who waits for tea or coffee.
    std::array<bool, levelCount + 1> isAdSeen{}; ///< By level: the rewarded video has unlocked it.
    bool isExitShow = false;                     ///< The exit popup is up.
    bool isLoadingScreen = false;
    bool isGameLoaded = false;
    bool isFromMainScreen = false;
    bool isIphone5 = false; ///< The surface has one of a few small phones' sizes.
    int i5_Width = 0;       ///< An inset for the settings panel's drop-down.

    // The in-house advertisements.
    int AdsNo = 1;
    int Whichadsclick = 0; ///< 1 after a tap on the banner, 2 after one on the full-screen picture.
    int whichAdds_open = 0;
    bool isRectAds = false;
};

inline GameState game;

/// The keys of the preference store, through which the game and its host talk.
namespace preference {

inline constexpr std::string_view rectads = "rectads";             ///< Ours: the exit popup is up.
inline constexpr std::string_view allowApplovin = "AllowApplovin"; ///< The host's: the video has been watched.
inline constexpr std::string_view viewScale = "viewScale";         ///< The host's: a banner is showing…
inline constexpr std::string_view bannerPosTop = "banner_pos_top"; ///< …at the top, or else the bottom…
inline constexpr std::string_view scaleRate = "scaleRate";         ///< …and leaves this share of the height.

enum class Kind { flag, number };
/// None for a key that is not the game's.
std::optional<Kind> kindOf(std::string_view key);
/// Why `value` may not be kept under `key`, or none if it may. The host's sets and the stored values alike are held
/// to it, so that the scene is never squeezed out of sight.
std::optional<std::string> refusal(std::string_view key, const engine::Property& value);

} // namespace preference

/// Sets a flag and writes it through to storage.
void storeFlag(std::string_view key, bool value);

} // namespace pavilion
