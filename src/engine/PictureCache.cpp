/*
 * Shares textures by file name and lets go of those that nobody uses. A texture is unused when the
 * cache holds its last reference and no prefetch hint names it. get loads on demand, and advance
 * erases unused entries a few at a time while isReleasing_ is set.
 */
#include "engine/PictureCache.h"

#include "engine/Journal.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float mostUnusedPixels = 1e6;
constexpr int releasesPerFrame = 1;

} // namespace

PictureCache::PictureCache(Painter& painter, Journal& journal) : painter_(painter), journal_(journal) {}

void PictureCache::noteDamage() {
    for (const std::string& file : painter_.takeDamagedPictures()) {
        journal_.recordMissing(file);
    }
}

std::shared_ptr<Texture> PictureCache::get(const std::string& file) {
    if (const auto found = pictures_.find(file); found != pictures_.end()) {
        return found->second;
    }
    // Checked just before a load, when memory is about to grow; four unused pictures of 512 by 512
    // are enough to pass the limit.
    if (unusedPixels() > mostUnusedPixels) {
        releaseUnused();
    }
    auto texture = painter_.loadPicture(file);
    if (!texture) {
        journal_.recordMissing(file);
    }
    // A failed load is kept as null, so asking again neither loads nor reports it again.
    return pictures_[file] = std::move(texture);
}

void PictureCache::prefetch(const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    for (const std::string& file : files) {
        // Files already in the cache are hinted too, which shields them from release until the
        // hint is dropped.
        hinted_.insert(file);
        if (!pictures_.contains(file)) {
            missing.push_back(file);
        }
    }
    painter_.prefetch(missing);
}

void PictureCache::dropPrefetched(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        hinted_.erase(file);
    }
    painter_.dropPrefetched(files);
}

void PictureCache::dropPrefetched() {
    hinted_.clear();
    painter_.dropPrefetched();
}

bool PictureCache::isUnused(const std::string& file, const std::shared_ptr<Texture>& texture) const {
    // A null entry has a use count of 0, so it does not pass as unused, and unusedPixels can read
    // the size without a null check.
    return texture.use_count() == 1 && !hinted_.contains(file);
}

void PictureCache::advance() {
    if (!isReleasing_) {
        return;
    }
    int released = 0;
    for (auto entry = pictures_.begin(); entry != pictures_.end() && released < releasesPerFrame;) {
        if (isUnused(entry->first, entry->second)) {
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
        if (isUnused(file, texture)) {
            pixels += texture->size.width * texture->size.height;
        }
    }
    return pixels;
}

} // namespace engine
