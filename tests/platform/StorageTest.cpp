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

namespace platform {
namespace {

using engine::PropertyList;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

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
