#include "engine/PreferenceStore.h"

#include <utility>

namespace engine {

PreferenceStore::PreferenceStore(Files& files) : files_(files), values_(files.loadPreferences()) {}

template <class T> T PreferenceStore::get(std::string_view key) const {
    const std::scoped_lock lock(valuesMutex_);
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

void PreferenceStore::set(std::string_view key, const Property& value) {
    const std::scoped_lock lock(valuesMutex_);
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = value;
}

bool PreferenceStore::getBool(std::string_view key) const { return get<bool>(key); }

float PreferenceStore::getFloat(std::string_view key) const { return static_cast<float>(get<double>(key)); }

void PreferenceStore::setBool(std::string_view key, bool value) { set(key, value); }

void PreferenceStore::setFloat(std::string_view key, float value) { set(key, double{value}); }

void PreferenceStore::flush() {
    // The values are copied out, so that a slow disk never holds up a frame's reads.
    const std::scoped_lock storageLock(storageMutex_);
    std::unique_lock valuesLock(valuesMutex_);
    if (std::exchange(changed_, false)) {
        const PropertyList snapshot = values_;
        valuesLock.unlock();
        files_.savePreferences(snapshot);
    }
}

} // namespace engine
