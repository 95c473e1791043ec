#pragma once

#include "engine/Platform.h"

namespace engine {

class Journal;

/// Shares the pictures in use, and keeps a few that are not, since scenes swap between the same ones.
class PictureCache {
public:
    PictureCache(Painter& painter, Journal& journal) : painter_(painter), journal_(journal) {}

    /// Null if the picture cannot be loaded.
    std::shared_ptr<Texture> get(const std::string& file);
    void releaseUnused();

private:
    [[nodiscard]] float unusedPixels() const;

    Painter& painter_;
    Journal& journal_;
    std::map<std::string, std::shared_ptr<Texture>> pictures_;
};

} // namespace engine
