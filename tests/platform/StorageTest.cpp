#include "platform/Storage.h"

#include "engine/Log.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace platform {
namespace {

using engine::PropertyList;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Runs `body` in a child process as a user who has none of root's power over files, and gives its exit code.
int asNobody(const std::function<int()>& body) {
    constexpr uid_t nobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
            _exit(100);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string textOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Preferences : public testing::Test {
protected:
    ~Preferences() override { engine::setLogSink(formerSink); }

    [[nodiscard]] Storage storage(const std::string& file = "preferences") const { return {{}, folder.path() / file}; }

    const PropertyList values{{"rectads", true}, {"viewScale", false}, {"scaleRate", 0.9}};
    TemporaryFolder folder;
    std::vector<std::string> warnings;
    engine::LogSink formerSink =
        engine::setLogSink([this](auto, auto, std::string_view text) { warnings.emplace_back(text); });
};

TEST_F(Preferences, OutliveTheirStore) {
    EXPECT_EQ(storage("new/preferences").loadPreferences(), PropertyList{});
    EXPECT_TRUE(storage("new/preferences").savePreferences(values));
    EXPECT_EQ(storage("new/preferences").loadPreferences(), values);
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_TRUE(Storage({}, {}).savePreferences(values)) << "where none are kept on the disk";
}

TEST_F(Preferences, ACorruptFileGivesAWarningAndTheDefaults) {
    for (const char* content :
         {"", "<plist><dict><key>a</key><true/>", "<plist><dict><key>a</key><real>x</real></dict></plist>"}) {
        warnings.clear();
        folder.write("preferences", content);
        EXPECT_EQ(storage().loadPreferences(), PropertyList{});
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be read")));
    }
}

TEST_F(Preferences, AValueThatCannotBeReadCostsOnlyItself) {
    const std::string good = "<key>AllowApplovin</key><true/><key>scaleRate</key><real>0.5</real>";
    const std::pair<std::string, std::string> bad[] = {
        {"<key>huge</key><real>1e400</real>", "huge"},   {"<key>day</key><date>2024-05-01T10:00:00Z</date>", "day"},
        {"<key>word</key><string>yes</string>", "word"}, {"<key>list</key><array><string>a</string></array>", "list"},
        {"<key>odd</key><colour>red</colour>", "odd"},   {"<key>bare</key>", "bare"},
        {"<key>half</key><real>0.5x</real>", "half"},
    };
    for (const auto& [entry, key] : bad) {
        for (const bool first : {true, false}) {
            SCOPED_TRACE(entry + (first ? " first" : " last"));
            warnings.clear();
            folder.write("preferences", "<plist><dict>" + (first ? entry + good : good + entry) + "</dict></plist>");
            EXPECT_EQ(storage().loadPreferences(), (PropertyList{{"AllowApplovin", true}, {"scaleRate", 0.5}}));
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(fmt::format("\"{}\"", key))));
            EXPECT_TRUE(fs::exists(folder.path() / "preferences"));
        }
    }
}

TEST_F(Preferences, AFileThatCannotBeReadAtAllIsSetAsideUnderTheNameTheWarningGives) {
    const std::string valid = "<plist><dict><key>AllowApplovin</key><true/></dict></plist>";
    const std::string unreadable[] = {
        "",
        "<plist><dict><key>a</key><true/>",
        "not even XML",
        "<plist><array/></plist>",
        valid + std::string(64 * 1024, ' '), // no preferences are ever so big
    };
    for (std::size_t index = 0; index < std::size(unreadable); ++index) {
        SCOPED_TRACE(index);
        warnings.clear();
        folder.write("preferences", unreadable[index]);
        EXPECT_EQ(storage().loadPreferences(), PropertyList{});
        // An older one is never replaced.
        const std::string aside =
            index == 0 ? "preferences.unreadable" : fmt::format("preferences.unreadable-{}", index + 1);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr((folder.path() / aside).string())));
        EXPECT_EQ(textOf(folder.path() / aside), unreadable[index]);
        EXPECT_FALSE(fs::exists(folder.path() / "preferences"));
    }
    folder.write("preferences", valid);
    EXPECT_EQ(storage().loadPreferences(), (PropertyList{{"AllowApplovin", true}}));
}

TEST_F(Preferences, AFileTheyMayNotReadIsSetAsideOrElseNeverWrittenOver) {
    // Root may read anything, so the game runs as nobody: in a folder that nobody may write to or not.
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "locked");
        const fs::path place = folder.path() / (writable ? "writable" : "locked");
        fs::create_directory(place);
        const fs::path file = place / "preferences";
        std::ofstream(file) << "<plist><dict><key>AllowApplovin</key><true/></dict></plist>";
        ASSERT_EQ(chmod(file.c_str(), 0), 0);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(folder.path().c_str(), 65534, 65534), 0);
            ASSERT_EQ(chown(place.c_str(), writable ? 65534 : 0, writable ? 65534 : 0), 0);
            ASSERT_EQ(chown(file.c_str(), writable ? 65534 : 0, writable ? 65534 : 0), 0);
        }
        if (!writable) {
            ASSERT_EQ(chmod(place.c_str(), 0555), 0);
        }
        Storage there({}, file);
        const int outcome = asNobody([&] {
            Storage storage({}, file);
            if (!storage.loadPreferences().empty()) {
                return 1;
            }
            const bool warned =
                warnings.size() == 1 &&
                warnings[0].find(writable ? "preferences.unreadable" : "not be set aside") != std::string::npos;
            if (storage.savePreferences(values) != writable) {
                return 3;
            }
            return warned ? 0 : 2;
        });
        EXPECT_EQ(outcome, 0);
        ASSERT_EQ(chmod(place.c_str(), 0700), 0);
        const fs::path aside = place / "preferences.unreadable";
        EXPECT_EQ(fs::exists(aside), writable);
        EXPECT_TRUE(fs::exists(file));
        if (writable) {
            EXPECT_EQ(there.loadPreferences(), values) << "it is written afresh";
        } else {
            ASSERT_EQ(chmod(file.c_str(), 0600), 0);
            EXPECT_EQ(there.loadPreferences(), (PropertyList{{"AllowApplovin", true}}));
        }
    }
}

TEST_F(Preferences, ADraftLeftByAProcessThatDiedIsRemovedWhenTheyAreRead) {
    const pid_t dead = fork();
    if (dead == 0) {
        _exit(0);
    }
    waitpid(dead, nullptr, 0);
    storage().savePreferences(values);
    const auto draft = [this](auto suffix) { return folder.path() / fmt::format("preferences.{}", suffix); };
    for (const auto suffix : {dead, getpid(), getppid()}) {
        folder.write(draft(suffix).filename(), "half a draft");
    }
    folder.write(draft("unreadable").filename(), "");
    EXPECT_EQ(storage().loadPreferences(), values);
    EXPECT_FALSE(fs::exists(draft(dead)));
    for (const auto& kept : {draft(getpid()), draft(getppid()), draft("unreadable")}) {
        EXPECT_TRUE(fs::exists(kept)) << kept;
    }
}

TEST_F(Preferences, AnUnwritableFileGivesOneWarning) {
    folder.write("not-a-folder", "");
    Storage blocked = storage("not-a-folder/preferences");
    EXPECT_EQ(blocked.loadPreferences(), PropertyList{});
    EXPECT_FALSE(blocked.savePreferences(values));
    EXPECT_FALSE(blocked.savePreferences(values));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(Preferences, APipeOrAFolderInTheirPlaceIsPassedOverAtOnce) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        warnings.clear();
        const auto file = folder.path() / (pipe ? "pipe" : "folder");
        ASSERT_EQ(pipe ? mkfifo(file.c_str(), 0600) : mkdir(file.c_str(), 0700), 0);
        // Opening a pipe for reading waits for a writer, so a slip shows as a hang.
        ASSERT_EXIT((alarm(5), storage(file.filename()).loadPreferences(), std::exit(0)), testing::ExitedWithCode(0),
                    "");

        EXPECT_EQ(storage(file.filename()).loadPreferences(), PropertyList{});
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be read")));

        // A pipe is replaced, never written through; a folder cannot be.
        warnings.clear();
        storage(file.filename()).savePreferences(values);
        if (pipe) {
            EXPECT_THAT(warnings, testing::IsEmpty());
            EXPECT_EQ(storage(file.filename()).loadPreferences(), values);
        } else {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be written")));
            EXPECT_TRUE(std::filesystem::is_directory(file));
        }
    }
}

TEST_F(Preferences, AreNotWrittenThroughAPipeWhereTheDraftGoes) {
    const auto draft = folder.path() / fmt::format("preferences.{}", getpid());
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    const int reader = open(draft.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    storage().savePreferences(values);
    char byte = 0;
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(storage().loadPreferences(), PropertyList{});
}

TEST_F(Preferences, AKillInTheMiddleOfAWriteLeavesTheOldFile) {
    storage().savePreferences(values);
    const auto dieAfterFortyBytes = [this] {
        const rlimit noCore{0, 0};
        const rlimit fortyBytes{40, 40};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fortyBytes);
        storage().savePreferences({{"rectads", false}});
    };
    EXPECT_EXIT(dieAfterFortyBytes(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(storage().loadPreferences(), values);
}

} // namespace
} // namespace platform
