#pragma once

#include "engine/Platform.h"

#include <mutex>
#include <string_view>

namespace engine {

/// Values that outlive the process. Reads come from memory, and any thread may read and write.
class PreferenceStore {
public:
    explicit PreferenceStore(Files& files);

    /// A missing key reads as false or 0.
    [[nodiscard]] bool getBool(std::string_view key) const;
    [[nodiscard]] float getFloat(std::string_view key) const;
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);

    /// Writes through to storage, if anything has changed.
    void flush();

private:
    template <class T> T get(std::string_view key) const;
    void set(std::string_view key, const Property& value);

    Files& files_;
    std::mutex storageMutex_;
    mutable std::mutex valuesMutex_;
    PropertyList values_;
    bool changed_ = false;
};

} // namespace engine
