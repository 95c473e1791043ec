#pragma once

#include "engine/Platform.h"

#include <filesystem>

namespace platform {

/// XML property lists: those among the assets, and the one that holds the preferences.
class Storage final : public engine::Files {
public:
    /// With an empty `preferences`, nothing is loaded or saved.
    Storage(std::filesystem::path assets, std::filesystem::path preferences)
        : assets_(std::move(assets)), preferences_(std::move(preferences)) {}

    std::optional<engine::PropertyList> readPropertyList(const std::string& file) override;
    engine::PropertyList loadPreferences() override;
    bool savePreferences(const engine::PropertyList& values) override;

private:
    std::filesystem::path assets_;
    std::filesystem::path preferences_;
    bool leftAlone_ = false; ///< A file that could neither be read nor set aside is never written over.
    bool warnedOfSaving_ = false;
};

} // namespace platform
