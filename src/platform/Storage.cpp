#include "platform/Storage.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <system_error>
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

bool ordinary(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

std::string troubleOf(int error) { return std::generic_category().message(error); }

/// Only from an ordinary file: a pipe would hold the game up until something wrote to it, a device for ever.
std::optional<std::string> contents(const fs::path& file, bool* missing = nullptr) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (missing) {
        *missing = descriptor < 0 && errno == ENOENT;
    }
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (ordinary(descriptor)) {
        text.emplace();
        char buffer[4096];
        for (ssize_t got = 1; got != 0;) {
            got = read(descriptor, buffer, sizeof buffer);
            if (got > 0) {
                text->append(buffer, static_cast<std::size_t>(got));
            } else if (got < 0 && errno != EINTR) {
                text.reset();
                break;
            }
        }
    }
    close(descriptor);
    return text;
}

std::optional<PropertyList> parse(const std::string& text) {
    pugi::xml_document document;
    const bool parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata).status ==
        pugi::status_ok;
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

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t wrote = ::write(descriptor, text.data(), text.size());
        if (wrote > 0) {
            text.remove_prefix(static_cast<std::size_t>(wrote));
        } else if (wrote == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

/// Until the folder is on the disk too, the new name may not be.
bool syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

/// The old file stays until the new one is whole and on the disk. Empty if it went well, else the trouble.
std::string replace(const fs::path& file, const pugi::xml_document& document) {
    std::error_code error;
    fs::create_directories(folderOf(file), error);
    const fs::path draft = fmt::format("{}.{}", file.string(), getpid());
    // Something left where the draft goes is written to only if it is an ordinary file: a pipe would send the
    // preferences elsewhere, or hold the game up.
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return troubleOf(errno);
    }
    if (!ordinary(descriptor)) {
        close(descriptor);
        return fmt::format("{} is not a file", draft.string());
    }
    TextWriter writer;
    document.save(writer);
    const bool written = writeAll(descriptor, writer.text) && fsync(descriptor) == 0;
    int trouble = written ? 0 : errno;
    if (close(descriptor) != 0 && written) {
        trouble = errno;
    }
    if (trouble == 0 && std::rename(draft.c_str(), file.c_str()) == 0) {
        return syncFolder(folderOf(file)) ? std::string() : troubleOf(errno);
    }
    trouble = trouble == 0 ? errno : trouble;
    fs::remove(draft, error);
    return troubleOf(trouble);
}

/// A draft is named after the process that writes it. Once that process has gone, nothing will finish it.
void clearDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(file), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::string_view number = std::string_view(name).substr(std::min(prefix.size(), name.size()));
        pid_t writer = 0;
        const auto [stop, trouble] = std::from_chars(number.begin(), number.end(), writer);
        std::error_code ignored;
        if (name.starts_with(prefix) && trouble == std::errc{} && stop == number.end() && writer > 0 &&
            writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

void warn(const fs::path& file, std::string_view trouble) {
    engine::log(engine::Priority::warning, "preferences", fmt::format("{} {}", file.string(), trouble));
}

} // namespace

std::optional<PropertyList> Storage::readPropertyList(const std::string& file) {
    const auto text = contents(assets_ / file);
    return text ? parse(*text) : std::nullopt;
}

PropertyList Storage::loadPreferences() {
    if (preferences_.empty()) {
        return {};
    }
    clearDrafts(preferences_);
    bool missing = false;
    const auto text = contents(preferences_, &missing);
    if (missing) {
        return {};
    }
    const auto values = text ? parse(*text) : std::nullopt;
    if (!values) {
        warn(preferences_, "cannot be read, so the defaults are used");
    }
    return values.value_or(PropertyList{});
}

bool Storage::savePreferences(const PropertyList& values) {
    if (preferences_.empty()) {
        return true;
    }
    pugi::xml_document document;
    describe(values, document);
    const std::string trouble = replace(preferences_, document);
    if (!trouble.empty() && !std::exchange(warnedOfSaving_, true)) {
        warn(preferences_, fmt::format("cannot be written ({}), so changes last only until the game ends", trouble));
    }
    return trouble.empty();
}

} // namespace platform
