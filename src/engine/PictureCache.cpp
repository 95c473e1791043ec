#include "engine/PictureCache.h"

#include "engine/Journal.h"

namespace engine {
namespace {

constexpr float mostUnusedPixels = 1e6;

} // namespace

std::shared_ptr<Texture> PictureCache::get(const std::string& file) {
    if (const auto found = pictures_.find(file); found != pictures_.end()) {
        return found->second;
    }
    if (unusedPixels() > mostUnusedPixels) {
        releaseUnused();
    }
    auto texture = painter_.loadPicture(file);
    if (!texture) {
        journal_.recordMissing(file);
    }
    return pictures_[file] = std::move(texture);
}

void PictureCache::releaseUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

float PictureCache::unusedPixels() const {
    float pixels = 0;
    for (const auto& [file, texture] : pictures_) {
        if (texture.use_count() == 1) {
            pixels += texture->size.width * texture->size.height;
        }
    }
    return pixels;
}

} // namespace engine
