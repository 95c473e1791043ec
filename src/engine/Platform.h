#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// All that the engine asks of the machine it runs on: drawing, sound and files.

namespace engine {

class DrawList;

/// Premultiplied: no channel is above `alpha`, unless light is to be added.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

/// Pixels that a painter keeps. One pixel is one design unit.
struct Texture {
    virtual ~Texture() = default;
    /// A texture may be drawn up while its pixels are still on their way: this waits for them, after which
    /// `inked` and `opaque` hold.
    virtual void awaitPixels() {}

    Size size;
    Rect inked; ///< Outside it the texture is wholly transparent.
    bool opaque = false;
};

/// An interface that is neither copied nor moved.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

class Painter : public Service {
public:
    /// Null if the picture is missing or corrupt.
    virtual std::shared_ptr<Texture> loadPicture(const std::string& file) = 0;
    /// A hint that these pictures will soon be asked for, which a painter may take to decode them meanwhile.
    virtual void prefetch(const std::vector<std::string>& /*files*/) {}
    /// The hints given for these pictures, or for all, no longer hold.
    virtual void dropPrefetched(const std::vector<std::string>& /*files*/) {}
    virtual void dropPrefetched() {}
    /// The pictures handed out whole whose pixels have since turned out to be damaged, so that they draw as a gap:
    /// each once, on the thread that draws.
    virtual std::vector<std::string> takeDamagedPictures() { return {}; }
    /// A transparent texture that can be drawn into.
    virtual std::shared_ptr<Texture> makeCanvas(Size size) = 0;

    /// A null `canvas` means the screen.
    virtual void clear(Texture* canvas, Color color) = 0;
    virtual void draw(Texture* canvas, const DrawList& list) = 0;
};

using EffectId = std::uint64_t;

class Speaker : public Service {
public:
    /// The effect's length in seconds; none if it is missing or corrupt. One asked for before the sound device is open
    /// is not heard, and lasts no time.
    virtual std::optional<double> playEffect(EffectId id, const std::string& file, bool looping) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseEffects(bool paused) = 0;
    /// Lets go of the effects that are not playing.
    virtual void releaseEffects() = 0;

    /// Loops the music; false if it is missing or corrupt. Asked for before the device is open, it starts when it is.
    virtual bool playMusic(const std::string& file) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void pauseMusic(bool paused) = 0;

    /// Once a frame, on the game's thread.
    virtual void update() {}
};

using Property = std::variant<bool, double, std::string, std::vector<std::string>>;
using PropertyList = std::map<std::string, Property, std::less<>>;

class Files : public Service {
public:
    /// An asset; none if it is missing or corrupt.
    virtual std::optional<PropertyList> readPropertyList(const std::string& file) = 0;

    /// The stored preferences, each one that can be read. Also clears away what a process that died left behind.
    virtual PropertyList loadPreferences() = 0;
    /// Replaces the stored preferences in one step. True once they are on the disk, and where none are kept there.
    /// May be called from any thread, but from one at a time.
    virtual bool savePreferences(const PropertyList& values) = 0;
};

} // namespace engine
