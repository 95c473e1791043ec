#include "platform/Storage.h"

#include "engine/Log.h"
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pugixml.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Property;
using engine::PropertyList;

/// A real file is under a kilobyte: anything near this is not one, and reading it would only cost the start. The game
/// never writes a file over it, so that what it writes it can read again.
constexpr std::size_t largestPreferences = 64 * 1024;

std::string troubleOf(int error) { return std::generic_category().message(error); }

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
    auto value = readValue(node);
    return value && (std::holds_alternative<bool>(*value) || std::holds_alternative<double>(*value)) ? value
                                                                                                     : std::nullopt;
}

/// A key, and the value after it. Either may be missing: a key with no value, or a value with no key.
struct Entry {
    pugi::xml_node key;
    pugi::xml_node value;
};

pugi::xml_node nextElement(pugi::xml_node node) {
    do {
        node = node.next_sibling();
    } while (node && node.type() != pugi::node_element);
    return node;
}

std::vector<Entry> entriesOf(const pugi::xml_node& dictionary) {
    std::vector<Entry> entries;
    pugi::xml_node node = dictionary.first_child();
    if (node && node.type() != pugi::node_element) {
        node = nextElement(node);
    }
    while (node) {
        if (std::string_view(node.name()) != "key") {
            entries.push_back({{}, node});
            node = nextElement(node);
            continue;
        }
        const pugi::xml_node value = nextElement(node);
        const bool paired = value && std::string_view(value.name()) != "key";
        entries.push_back({node, paired ? value : pugi::xml_node()});
        node = paired ? nextElement(value) : value;
    }
    return entries;
}

/// Null unless the document is a property list.
pugi::xml_node dictionaryOf(pugi::xml_document& document, const std::string& text) {
    const bool parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata).status ==
        pugi::status_ok;
    return parsed ? document.child("plist").child("dict") : pugi::xml_node();
}

/// An asset is read whole or not at all.
std::optional<PropertyList> parse(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_node dictionary = dictionaryOf(document, text);
    if (!dictionary) {
        return std::nullopt;
    }
    PropertyList values;
    for (const auto& [key, node] : entriesOf(dictionary)) {
        const auto value = key ? readValue(node) : std::optional<Property>(false); // a value with no key is no harm
        if (!value) {
            return std::nullopt;
        }
        if (key) {
            values[key.child_value()] = *value;
        }
    }
    return values;
}

void warn(const fs::path& file, std::string_view trouble) {
    engine::log(engine::Priority::warning, "preferences", fmt::format("{} {}", file.string(), trouble));
}

/// Each entry on its own, so that one the game cannot read costs only itself.
PropertyList readPreferences(const pugi::xml_node& dictionary, const fs::path& file) {
    PropertyList values;
    for (const auto& [key, node] : entriesOf(dictionary)) {
        if (!key) {
            warn(file, fmt::format("holds a <{}> with no key, which is passed over", node.name()));
        } else if (const auto read = readPreference(node)) {
            values[key.child_value()] = *read;
        } else {
            warn(file, fmt::format("holds a value of \"{}\" that cannot be read, so the game goes without it",
                                   key.child_value()));
        }
    }
    return values;
}

void describe(pugi::xml_node into, const Property& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        into.set_name(*flag ? "true" : "false");
    } else {
        into.set_name("real");
        into.text() = fmt::format("{}", std::get<double>(value)).c_str();
    }
}

/// The game's own values go where they stood; everything else is kept as it was written, kind and text.
void setValues(pugi::xml_node dictionary, const PropertyList& values) {
    PropertyList left = values;
    for (auto [key, node] : entriesOf(dictionary)) {
        const auto found = key ? values.find(std::string_view(key.child_value())) : values.end();
        if (found == values.end()) {
            continue;
        }
        left.erase(found->first);
        if (node) {
            dictionary.remove_child(node);
        }
        describe(dictionary.insert_child_after(pugi::node_element, key), found->second);
    }
    for (const auto& [key, value] : left) {
        dictionary.append_child("key").text() = key.c_str();
        describe(dictionary.append_child(pugi::node_element), value);
    }
}

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

/// Laid out for a person to read, unless only the compact form fits; none if neither does.
std::optional<std::string> textOf(const pugi::xml_document& document) {
    for (const unsigned format : {pugi::format_default, pugi::format_raw}) {
        TextWriter writer;
        document.save(writer, "\t", format);
        if (writer.text.size() <= largestPreferences) {
            return std::move(writer.text);
        }
    }
    return std::nullopt;
}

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

std::string draftPrefix(const fs::path& file) { return file.filename().string() + ".draft-"; }

/// The old file stays until the new one is whole and on the disk. Empty if it went well, else the trouble.
std::string replace(const fs::path& file, std::string_view text) {
    // A name no other draft has, made afresh: nothing left there, a pipe least of all, is ever written through.
    std::string draft = (folderOf(file) / (draftPrefix(file) + "XXXXXX")).string();
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return troubleOf(errno);
    }
    const bool written = writeAll(descriptor, text) && fsync(descriptor) == 0;
    int trouble = written ? 0 : errno;
    if (close(descriptor) != 0 && written) {
        trouble = errno;
    }
    if (trouble == 0 && std::rename(draft.c_str(), file.c_str()) == 0) {
        return syncFolder(folderOf(file)) ? std::string() : troubleOf(errno);
    }
    trouble = trouble == 0 ? errno : trouble;
    std::error_code ignored;
    fs::remove(draft, ignored);
    return troubleOf(trouble);
}

/// Moves `file` to `aside` unless something is there already. Not every file system can rename so.
int moveWithoutReplacing(const fs::path& file, const fs::path& aside) {
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    if (link(file.c_str(), aside.c_str()) != 0) {
        return errno;
    }
    return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

/// The preference file's lock, held while it lasts. Every game on the folder takes it to read or replace the file, so
/// that none writes over another's change, and a draft found meanwhile is one that a game left as it died.
class FolderLock {
public:
    explicit FolderLock(const fs::path& file)
        : descriptor_(open(fmt::format("{}.lock", file.string()).c_str(),
                           O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600)) {
        if (descriptor_ < 0) {
            error_ = errno;
            return;
        }
        while (flock(descriptor_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                // A file system that cannot lock at all: the game on it goes on as one that is alone.
                error_ = errno == ENOLCK || errno == EOPNOTSUPP ? 0 : errno;
                close(std::exchange(descriptor_, -1));
                return;
            }
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }

    [[nodiscard]] bool isHeld() const { return descriptor_ >= 0; }
    /// Of a lock that could not be had; 0 where none can be.
    [[nodiscard]] int error() const { return error_; }

private:
    int descriptor_;
    int error_ = 0;
};

/// Only while the lock is held: every draft is then one that nobody is writing.
void clearDrafts(const fs::path& file) {
    const std::string prefix = draftPrefix(file);
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(file), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->path().filename().string().starts_with(prefix) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace

std::optional<PropertyList> Storage::readPropertyList(const std::string& file) {
    RegularFile opened(assets_ / file);
    const std::optional<std::string> text = opened.read(largestAsset);
    return text && opened.isOpen() ? parse(*text) : std::nullopt;
}

Storage::Stored Storage::readStored(pugi::xml_document& document) const {
    RegularFile opened(preferences_, largestPreferences);
    switch (opened.outcome()) {
    case RegularFile::Outcome::open: break;
    case RegularFile::Outcome::missing: return {Stored::missing};
    // Nothing of the player's can be in it, and a new file can take its place.
    case RegularFile::Outcome::notAFile: return {Stored::notAFile};
    case RegularFile::Outcome::tooLarge:
        return {Stored::unreadable, fmt::format("it is over {} KiB", largestPreferences / 1024)};
    case RegularFile::Outcome::failed: return {Stored::failed, troubleOf(opened.error())};
    }
    // One byte past the limit tells that the file has grown beyond it.
    const std::optional<std::string> text = opened.read(largestPreferences + 1);
    if (!text) {
        return {Stored::failed, troubleOf(opened.error())};
    }
    if (text->size() > largestPreferences) {
        return {Stored::unreadable, fmt::format("it is over {} KiB", largestPreferences / 1024)};
    }
    if (!dictionaryOf(document, *text)) {
        return {Stored::unreadable, "it is not a property list"};
    }
    return {Stored::read};
}

std::optional<std::string> Storage::setAside(const std::string& trouble) const {
    for (int number = 1; number <= 100; ++number) {
        const fs::path aside = number == 1 ? fmt::format("{}.unreadable", preferences_.string())
                                           : fmt::format("{}.unreadable-{}", preferences_.string(), number);
        const int error = moveWithoutReplacing(preferences_, aside);
        if (error == 0 || error == ENOENT) {
            // ENOENT: another game has set it aside already, and there is nothing left to keep.
            warn(preferences_, fmt::format("cannot be read ({}), so it is set aside as {} and the defaults are used",
                                           trouble, aside.string()));
            return std::nullopt;
        }
        if (error != EEXIST) {
            return fmt::format("it cannot be read ({}) and could not be set aside ({})", trouble, troubleOf(error));
        }
    }
    return fmt::format("it cannot be read ({}) and there is no name left to set it aside under", trouble);
}

PropertyList Storage::loadPreferences() {
    if (preferences_.empty()) {
        return {};
    }
    const FolderLock lock(preferences_);
    if (lock.isHeld()) {
        clearDrafts(preferences_);
    }
    pugi::xml_document document;
    const Stored stored = readStored(document);
    switch (stored.outcome) {
    case Stored::missing: return {};
    case Stored::read: return readPreferences(document.child("plist").child("dict"), preferences_);
    case Stored::notAFile: warn(preferences_, "cannot be read, so the defaults are used"); return {};
    case Stored::failed:
        // It may be read next time, so it stays as it is, and nothing is written without it.
        warn(preferences_, fmt::format("cannot be read just now ({}), so the defaults are used, and it is read again "
                                       "before it is written",
                                       stored.trouble));
        return {};
    case Stored::unreadable: break;
    }
    // It may yet be mended by hand, so it is never written over.
    if (const auto trouble = setAside(stored.trouble)) {
        warn(preferences_, fmt::format("{}, so the defaults are used and it is left as it is", *trouble));
    }
    return {};
}

bool Storage::savePreferences(const PropertyList& values) {
    if (preferences_.empty()) {
        return true;
    }
    std::error_code ignored;
    fs::create_directories(folderOf(preferences_), ignored);
    const std::string trouble = save(values);
    if (!trouble.empty() && !std::exchange(warnedOfSaving_, true)) {
        warn(preferences_, fmt::format("cannot be written ({}), so changes last only until the game ends, unless a "
                                       "later write succeeds",
                                       trouble));
    }
    return trouble.empty();
}

std::string Storage::save(const PropertyList& values) {
    const FolderLock lock(preferences_);
    if (!lock.isHeld() && lock.error() != 0) {
        return troubleOf(lock.error());
    }
    if (lock.isHeld()) {
        clearDrafts(preferences_);
    }
    // The file as it stands now, which another game may have written since this one read it.
    pugi::xml_document document;
    const Stored stored = readStored(document);
    if (stored.outcome == Stored::failed) {
        return fmt::format("it cannot be read just now ({}), and a file written without it would lose it",
                           stored.trouble);
    }
    if (stored.outcome == Stored::unreadable) {
        if (auto trouble = setAside(stored.trouble)) {
            return std::move(*trouble);
        }
    }
    if (stored.outcome != Stored::read) {
        document.reset();
        document.append_child("plist").append_child("dict");
    }
    setValues(document.child("plist").child("dict"), values);
    const std::optional<std::string> text = textOf(document);
    if (!text) {
        return fmt::format("it would be over {} KiB", largestPreferences / 1024);
    }
    return replace(preferences_, *text);
}

} // namespace platform
