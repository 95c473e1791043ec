#include "engine/PictureCache.h"

#include "engine/Journal.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr float mostUnusedPixels = 1e6;
constexpr int releasesPerFrame = 1;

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

void PictureCache::prefetch(const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    std::ranges::copy_if(files, std::back_inserter(missing),
                         [this](const auto& file) { return !pictures_.contains(file); });
    painter_.prefetch(missing);
}

void PictureCache::advance() {
    if (!isReleasing_) {
        return;
    }
    int released = 0;
    for (auto entry = pictures_.begin(); entry != pictures_.end() && released < releasesPerFrame;) {
        if (entry->second.use_count() == 1) {
            entry = pictures_.erase(entry);
            ++released;
        } else {
            ++entry;
        }
    }
    // Less than a frame's share means that none is left.
    isReleasing_ = released == releasesPerFrame;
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
