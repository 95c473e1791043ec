#include "platform/Storage.h"

#include "engine/Log.h"
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Property;
using engine::PropertyList;

/// A real file is under a kilobyte: anything near this is not one, and reading it would only cost the start.
constexpr std::size_t largestPreferences = 64 * 1024;

std::optional<double> readNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Property> readValue(const pugi::xml_node& node) {
    const std::string_view kind = node.name();
    const std::string_view text = node.child_value();
    if (kind == "true" || kind == "false") {
        return kind == "true";
    }
    if (kind == "real" || kind == "integer") {
        const auto number = readNumber(text);
        return number ? std::optional<Property>(*number) : std::nullopt;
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

/// Preferences are flags and numbers.
std::optional<Property> readPreference(const pugi::xml_node& node) {
    const std::string_view kind = node.name();
    if (kind == "true" || kind == "false") {
        return kind == "true";
    }
    const auto number = kind == "real" || kind == "integer" ? readNumber(node.child_value()) : std::nullopt;
    return number ? std::optional<Property>(*number) : std::nullopt;
}

bool ordinary(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

std::string troubleOf(int error) { return std::generic_category().message(error); }

struct Contents {
    enum { whole, missing, notAFile, failed, tooBig } outcome = whole;
    std::string text;
    int error = 0; ///< Of a failed open or read.
};

/// Never more than `limit` bytes.
Contents contents(const fs::path& file, std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    RegularFile opened(file);
    if (!opened.isOpen()) {
        const int error = opened.error();
        return {error == 0                            ? Contents::notAFile
                : error == ENOENT || error == ENOTDIR ? Contents::missing
                                                      : Contents::failed,
                {},
                error};
    }
    if (opened.size() > limit) {
        return {Contents::tooBig};
    }
    // One byte past the limit tells that the file has grown beyond it.
    std::optional<std::string> text = opened.read(limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1);
    if (!text) {
        return {Contents::failed, {}, opened.error()};
    }
    if (text->size() > limit) {
        return {Contents::tooBig};
    }
    return {Contents::whole, std::move(*text)};
}

void warn(const fs::path& file, std::string_view trouble) {
    engine::log(engine::Priority::warning, "preferences", fmt::format("{} {}", file.string(), trouble));
}

/// Null unless the document is a property list.
pugi::xml_node dictionaryOf(pugi::xml_document& document, const std::string& text) {
    const bool parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata).status ==
        pugi::status_ok;
    return parsed ? document.child("plist").child("dict") : pugi::xml_node();
}

pugi::xml_node nextElement(pugi::xml_node node) {
    do {
        node = node.next_sibling();
    } while (node && node.type() != pugi::node_element);
    return node;
}

/// Each entry on its own, so that one the game cannot read costs only itself.
std::optional<PropertyList> readPreferences(const std::string& text, const fs::path& file) {
    pugi::xml_document document;
    const pugi::xml_node dictionary = dictionaryOf(document, text);
    if (!dictionary) {
        return std::nullopt;
    }
    PropertyList values;
    pugi::xml_node node = dictionary.first_child();
    if (node && node.type() != pugi::node_element) {
        node = nextElement(node);
    }
    while (node) {
        if (std::string_view(node.name()) != "key") {
            warn(file, fmt::format("holds a <{}> with no key, which is passed over", node.name()));
            node = nextElement(node);
            continue;
        }
        const pugi::xml_node value = nextElement(node);
        const bool paired = value && std::string_view(value.name()) != "key";
        if (const auto read = paired ? readPreference(value) : std::nullopt) {
            values[node.child_value()] = *read;
        } else {
            warn(file,
                 fmt::format("holds a value of \"{}\" that cannot be read, so it is left out", node.child_value()));
        }
        node = paired ? nextElement(value) : value;
    }
    return values;
}

std::optional<PropertyList> parse(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_node dictionary = dictionaryOf(document, text);
    if (!dictionary) {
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

/// Under a name of its own beside it, never over an older one. None if it cannot be, with the trouble in `error`.
std::optional<fs::path> setAside(const fs::path& file, int& error) {
    for (int number = 1; number <= 100; ++number) {
        const fs::path aside = number == 1 ? fmt::format("{}.unreadable", file.string())
                                           : fmt::format("{}.unreadable-{}", file.string(), number);
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno != EEXIST) {
            error = errno;
            return std::nullopt;
        }
    }
    error = EEXIST;
    return std::nullopt;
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

} // namespace

std::optional<PropertyList> Storage::readPropertyList(const std::string& file) {
    const Contents read = contents(assets_ / file);
    return read.outcome == Contents::whole ? parse(read.text) : std::nullopt;
}

PropertyList Storage::loadPreferences() {
    if (preferences_.empty()) {
        return {};
    }
    clearDrafts(preferences_);
    const Contents read = contents(preferences_, largestPreferences);
    std::string trouble;
    switch (read.outcome) {
    case Contents::missing: return {};
    case Contents::notAFile:
        // Nothing of the player's can be in it, and a new file can take its place.
        warn(preferences_, "cannot be read, so the defaults are used");
        return {};
    case Contents::whole:
        if (auto values = readPreferences(read.text, preferences_)) {
            return std::move(*values);
        }
        trouble = "it is not a property list";
        break;
    case Contents::tooBig: trouble = fmt::format("it is over {} KiB", largestPreferences / 1024); break;
    case Contents::failed: trouble = troubleOf(read.error); break;
    }
    // It may yet be mended by hand, so it is never written over.
    int error = 0;
    if (const auto aside = setAside(preferences_, error)) {
        warn(preferences_, fmt::format("cannot be read ({}), so it is set aside as {} and the defaults are used",
                                       trouble, aside->string()));
    } else {
        leftAlone_ = true;
        warn(preferences_, fmt::format("cannot be read ({}) and could not be set aside ({}), so the defaults are used "
                                       "and it is left as it is until the game ends",
                                       trouble, troubleOf(error)));
    }
    return {};
}

bool Storage::savePreferences(const PropertyList& values) {
    if (preferences_.empty()) {
        return true;
    }
    if (leftAlone_) {
        return false;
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
