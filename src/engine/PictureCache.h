#pragma once

#include "engine/Platform.h"

#include <set>

namespace engine {

class Journal;

/// Shares the pictures in use, and keeps a few that are not, since scenes swap between the same ones.
class PictureCache {
public:
    PictureCache(Painter& painter, Journal& journal);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// Null if the picture cannot be loaded.
    std::shared_ptr<Texture> get(const std::string& file);
    /// Those of the pictures that are not at hand may be decoded meanwhile; until the next scene is set up, none of
    /// them is let go.
    void prefetch(const std::vector<std::string>& files);
    void dropPrefetched(const std::vector<std::string>& files);
    void dropPrefetched();
    /// Lets go of the pictures that no scene needs, a few each frame from now on, since all at once would stall one.
    void releaseUnused() { isReleasing_ = true; }
    void advance();
    /// Damage found in a picture's pixels counts as much as damage in its header. Once a frame, after drawing.
    void noteDamage();

private:
    [[nodiscard]] float unusedPixels() const;
    [[nodiscard]] bool isUnused(const std::string& file, const std::shared_ptr<Texture>& texture) const;

    Painter& painter_;
    Journal& journal_;
    std::map<std::string, std::shared_ptr<Texture>> pictures_;
    /// What the hints asked for: once at hand, it is not let go while they hold, as it may well be asked for again.
    std::set<std::string, std::less<>> hinted_;
    bool isReleasing_ = false;
};

} // namespace engine
