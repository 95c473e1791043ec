#pragma once

#include "engine/Platform.h"

#include <filesystem>

namespace pugi {
class xml_document;
}

namespace platform {

/// XML property lists: those among the assets, and the one that holds the preferences. Several games may share the
/// preferences: each write is the file as it stands, with this game's values set in it.
class Storage final : public engine::Files {
public:
    /// With an empty `preferences`, nothing is loaded or saved.
    Storage(std::filesystem::path assets, std::filesystem::path preferences)
        : assets_(std::move(assets)), preferences_(std::move(preferences)) {}

    std::optional<engine::PropertyList> readPropertyList(const std::string& file) override;
    engine::PropertyList loadPreferences() override;
    /// Sets these values in the stored file, and keeps all else that it holds as it is.
    bool savePreferences(const engine::PropertyList& values) override;

private:
    struct Stored {
        enum {
            read,
            missing,
            notAFile,
            unreadable, ///< Its content: it is no property list, or too large.
            failed,     ///< Reading it failed, perhaps only this once.
        } outcome;
        std::string trouble;
    };

    /// While the lock is held.
    Stored readStored(pugi::xml_document& document) const;
    /// None once it is set aside, or gone; else the trouble.
    [[nodiscard]] std::optional<std::string> setAside(const std::string& trouble) const;
    /// Empty if it went well, else the trouble.
    std::string save(const engine::PropertyList& values);

    std::filesystem::path assets_;
    std::filesystem::path preferences_;
    bool warnedOfSaving_ = false;
};

} // namespace platform
