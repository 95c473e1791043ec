#include "platform/Storage.h"

#include "engine/Log.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Property;
using engine::PropertyList;

std::optional<Property> readValue(const pugi::xml_node& node) {
    const std::string_view kind = node.name();
    const std::string_view text = node.child_value();
    if (kind == "true" || kind == "false") {
        return kind == "true";
    }
    if (kind == "real" || kind == "integer") {
        double number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        return error == std::errc{} && end == text.end() ? std::optional<Property>(number) : std::nullopt;
    }
    if (kind == "array") {
        std::vector<std::string> texts;
        for (const pugi::xml_node& item : node.children()) {
            texts.emplace_back(item.child_value());
        }
        return texts;
    }
    return kind == "string" ? std::optional<Property>(std::string(text)) : std::nullopt;
}

std::optional<PropertyList> read(const fs::path& file) {
    pugi::xml_document document;
    const bool parsed = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_trim_pcdata);
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        return std::nullopt;
    }
    PropertyList values;
    for (const pugi::xml_node& key : dictionary.children("key")) {
        const auto value = readValue(key.next_sibling());
        if (!value) {
            return std::nullopt;
        }
        values[key.child_value()] = *value;
    }
    return values;
}

/// Preferences are flags and numbers.
void describe(const PropertyList& values, pugi::xml_document& document) {
    pugi::xml_node dictionary = document.append_child("plist").append_child("dict");
    for (const auto& [key, value] : values) {
        if (const auto* flag = std::get_if<bool>(&value)) {
            dictionary.append_child("key").text() = key.c_str();
            dictionary.append_child(*flag ? "true" : "false");
        } else if (const auto* number = std::get_if<double>(&value)) {
            dictionary.append_child("key").text() = key.c_str();
            dictionary.append_child("real").text() = fmt::format("{}", *number).c_str();
        }
    }
}

/// The old file stays until the new one is whole and on the disk.
bool replace(const fs::path& file, const pugi::xml_document& document) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path draft = fmt::format("{}.{}", file.string(), getpid());
    std::FILE* stream = std::fopen(draft.c_str(), "wb");
    if (!stream) {
        return false;
    }
    pugi::xml_writer_file writer(stream);
    document.save(writer);
    const bool written = std::fflush(stream) == 0 && !std::ferror(stream) && fsync(fileno(stream)) == 0;
    if (std::fclose(stream) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    fs::remove(draft, error);
    return false;
}

void warn(const fs::path& file, std::string_view trouble) {
    engine::log(engine::Priority::warning, "preferences", fmt::format("{} {}", file.string(), trouble));
}

} // namespace

std::optional<PropertyList> Storage::readPropertyList(const std::string& file) { return read(assets_ / file); }

PropertyList Storage::loadPreferences() {
    if (std::error_code ignored; !fs::exists(preferences_, ignored)) {
        return {};
    }
    const auto values = read(preferences_);
    if (!values) {
        warn(preferences_, "cannot be read, so the defaults are used");
    }
    return values.value_or(PropertyList{});
}

void Storage::savePreferences(const PropertyList& values) {
    if (preferences_.empty()) {
        return;
    }
    pugi::xml_document document;
    describe(values, document);
    if (!replace(preferences_, document) && !std::exchange(warnedOfSaving_, true)) {
        warn(preferences_, "cannot be written, so changes last only until the game ends");
    }
}

} // namespace platform
