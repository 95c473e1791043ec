/*
 * Checks how preferences survive on the disk when files are corrupt, unreadable, locked, too large
 * or replaced by something else, and when the process dies while writing. Tests put files into a
 * temporary folder, load or save through a Storage, and compare the values returned, the files
 * left behind and the warnings caught by the fixture's log sink. Most saves are read back through
 * a new Storage, so that the values come from the file. Whatever changes the process itself, such
 * as its user, its limits or its death, happens in a forked child.
 */
#include "platform/Storage.h"

#include "engine/Log.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <future>

namespace platform {
namespace {

using engine::PropertyList;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Runs `body` in a child process, and gives its exit code.
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // Unlike exit(), this runs no exit handlers and flushes no buffers inherited from the
        // parent.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Runs `body` in a child process as a user who has none of root's power over files, and gives its exit code.
int asNobody(const std::function<int()>& body) {
    constexpr uid_t nobody = 65534;
    // The group goes first, since a process that has given up root may no longer change it. 100
    // stands apart from the codes that the body returns; without root the body runs as the current
    // user.
    return inChild([&] { return geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0) ? 100 : body(); });
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string textOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Preferences : public testing::Test {
protected:
    ~Preferences() override { engine::setLogSink(formerSink); }

    // Makes a new store each time, with no memory of what an earlier one loaded or saved.
    [[nodiscard]] Storage storage(const std::string& file = "preferences") const { return {{}, folder.path() / file}; }

    const PropertyList values{{"rectads", true}, {"viewScale", false}, {"scaleRate", 0.9}};
    TemporaryFolder folder;
    std::vector<std::string> warnings;
    // Declared after `warnings`, which the sink fills from the moment it is set.
    engine::LogSink formerSink =
        engine::setLogSink([this](auto, auto, std::string_view text) { warnings.emplace_back(text); });
};

TEST_F(Preferences, OutliveTheirStore) {
    // Neither the file nor its folder exists yet. That counts as having no preferences and gives
    // no warning, and the save then creates both.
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
    // 1e400 is beyond the range of a double, whose largest value is about 1.8e308. The bare key
    // has no value, so when it comes first the reader must not take the key after it for one.
    const std::pair<std::string, std::string> bad[] = {
        {"<key>huge</key><real>1e400</real>", "huge"},   {"<key>day</key><date>2024-05-01T10:00:00Z</date>", "day"},
        {"<key>word</key><string>yes</string>", "word"}, {"<key>list</key><array><string>a</string></array>", "list"},
        {"<key>odd</key><colour>red</colour>", "odd"},   {"<key>bare</key>", "bare"},
        {"<key>half</key><real>0.5x</real>", "half"},
    };
    for (const auto& [entry, key] : bad) {
        // In front, the bad entry must not stop the reading of what follows; at the end, it must
        // not undo what was already read.
        for (const bool first : {true, false}) {
            SCOPED_TRACE(entry + (first ? " first" : " last"));
            warnings.clear();
            folder.write("preferences", "<plist><dict>" + (first ? entry + good : good + entry) + "</dict></plist>");
            EXPECT_EQ(storage().loadPreferences(), (PropertyList{{"AllowApplovin", true}, {"scaleRate", 0.5}}));
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(fmt::format("\"{}\"", key))));
            // One bad entry is no reason to move the whole file away.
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
    // The files set aside do not get in the way of a new one.
    folder.write("preferences", valid);
    EXPECT_EQ(storage().loadPreferences(), (PropertyList{{"AllowApplovin", true}}));
}

TEST_F(Preferences, AFileTheyMayNotReadIsNeverSetAsideNorWrittenOver) {
    // Root may read anything, so the game runs as nobody, in a folder that it may write to.
    const fs::path file = folder.path() / "preferences";
    const std::string stored = "<plist><dict><key>AllowApplovin</key><true/></dict></plist>";
    folder.write("preferences", stored);
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    if (geteuid() == 0) {
        // Renaming or replacing a file takes rights over its folder, not over the file. The folder
        // is handed over so that leaving the file alone is the store's choice and not the
        // system's.
        ASSERT_EQ(chown(folder.path().c_str(), 65534, 65534), 0);
    }
    // The checks are made in the child, where the warnings are: 1 means that values were loaded, 2
    // that the warning was wrong, 3 that the save went through.
    const int outcome = asNobody([&] {
        Storage storage({}, file);
        if (!storage.loadPreferences().empty()) {
            return 1;
        }
        if (warnings.size() != 1 || warnings[0].find("read again before it is written") == std::string::npos) {
            return 2;
        }
        return storage.savePreferences(values) ? 3 : 0;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(fs::exists(folder.path() / "preferences.unreadable"));
    EXPECT_EQ(textOf(file), stored);
}

TEST_F(Preferences, APassingErrorLeavesTheFileWhereItIsAndNothingIsWrittenWithoutIt) {
    storage().savePreferences({{"AllowApplovin", true}});
    const std::string stored = textOf(folder.path() / "preferences");
    // With every descriptor taken, opening fails as it would on a flaky card, for as long as the limit holds.
    const int outcome = inChild([&] {
        Storage storage = this->storage();
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        // Only the soft limit drops to 0. The hard one stays, or an ordinary user could not raise
        // the soft one again below.
        const rlimit none{0, limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
        // True if nothing came back, which is what is expected while no file can be opened.
        const bool loaded = storage.loadPreferences().empty();
        const bool saved = storage.savePreferences({{"rectads", false}});
        setrlimit(RLIMIT_NOFILE, &limit);
        if (!loaded || saved) {
            return 1;
        }
        // The same store, after its failed load, must read the file now and merge into it, or
        // AllowApplovin would be lost.
        if (!storage.savePreferences({{"rectads", false}})) {
            return 2;
        }
        return storage.loadPreferences() == PropertyList{{"AllowApplovin", true}, {"rectads", false}} ? 0 : 3;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(fs::exists(folder.path() / "preferences.unreadable"));
}

TEST_F(Preferences, ADraftLeftByAGameThatDiedIsRemovedWhenTheyAreNextReadOrWritten) {
    storage().savePreferences(values);
    for (const bool reading : {true, false}) {
        const fs::path draft = folder.path() / "preferences.draft-q9Zk2a";
        folder.write(draft.filename(), "half a draft");
        // Shares the start of its name with the draft, but has to outlast the clearing.
        folder.write("preferences.unreadable", "");
        if (reading) {
            EXPECT_EQ(storage().loadPreferences(), values);
        } else {
            EXPECT_TRUE(storage().savePreferences(values));
        }
        EXPECT_FALSE(fs::exists(draft));
        EXPECT_TRUE(fs::exists(folder.path() / "preferences.unreadable"));
    }
}

TEST_F(Preferences, TwoGamesOnOneFolderKeepEachOthersChanges) {
    Storage first = storage();
    Storage second = storage();
    EXPECT_EQ(first.loadPreferences(), PropertyList{});
    EXPECT_EQ(second.loadPreferences(), PropertyList{});
    EXPECT_TRUE(second.savePreferences({{"AllowApplovin", true}}));
    // This store loaded before the other one wrote, so it has to read the file again when saving,
    // or it would drop AllowApplovin.
    EXPECT_TRUE(first.savePreferences({{"rectads", false}}));
    EXPECT_EQ(storage().loadPreferences(), (PropertyList{{"AllowApplovin", true}, {"rectads", false}}));
}

TEST_F(Preferences, AWriteWaitsWhileAnotherGameHoldsTheLock) {
    // This save also creates the lock file, which is opened below without O_CREAT.
    storage().savePreferences({{"AllowApplovin", true}});
    const int lock = open((folder.path() / "preferences.lock").c_str(), O_RDWR);
    ASSERT_GE(lock, 0);
    // Such a lock belongs to the opened file and not to the process, so it also holds up a store
    // in another thread that opens the file for itself.
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    // The other game is in the middle of its write: its draft must outlive this one's start.
    folder.write("preferences.draft-live", "being written");
    auto writing = std::async(std::launch::async, [this] { return storage().savePreferences({{"rectads", true}}); });
    // Still waiting after 100 ms, so the write has not got past the lock.
    EXPECT_EQ(writing.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_TRUE(fs::exists(folder.path() / "preferences.draft-live"));
    // Stands for the other game's finished write. AllowApplovin is gone from it, so the result
    // below shows that the waiting store read the file after it got the lock.
    folder.write("preferences", "<plist><dict><key>scaleRate</key><real>0.5</real></dict></plist>");
    fs::remove(folder.path() / "preferences.draft-live");
    flock(lock, LOCK_UN);
    close(lock);
    EXPECT_TRUE(writing.get());
    EXPECT_EQ(storage().loadPreferences(), (PropertyList{{"rectads", true}, {"scaleRate", 0.5}}));
}

TEST_F(Preferences, AWriteKeepsWhatItDoesNotSetAsItWasStored) {
    const std::string kept[] = {
        "<key>name</key><string>Ada</string>",
        "<key>day</key><date>2024-05-01T10:00:00Z</date>",
        "<key>blob</key><data>AAEC</data>",
        "<key>huge</key><real>1e400</real>",
        "<key>count</key><integer>3</integer>",
        "<key>list</key><array><string>a</string><integer>2</integer></array>",
        "<key>more</key><dict><key>x</key><true /></dict>",
    };
    std::string stored = "<plist><dict><key>rectads</key><true/>";
    for (const std::string& entry : kept) {
        stored += entry;
    }
    folder.write("preferences", stored + "</dict></plist>");
    EXPECT_TRUE(storage().savePreferences({{"rectads", false}, {"scaleRate", 0.5}}));
    std::string written = textOf(folder.path() / "preferences");
    // The writer lays the file out over several lines; without breaks and tabs the entries can be
    // compared as they were stored.
    std::erase_if(written, [](char letter) { return letter == '\n' || letter == '\t'; });
    for (const std::string& entry : kept) {
        EXPECT_THAT(written, HasSubstr(entry));
    }
    EXPECT_THAT(written, HasSubstr("<key>rectads</key><false />"));
    EXPECT_THAT(written, HasSubstr("<key>scaleRate</key><real>0.5</real>"));
}

TEST_F(Preferences, TheGameNeverWritesAFileThatItWouldNotRead) {
    // A host may write its file without a space to spare: the game's own layout must not take it over the limit.
    std::string compact = "<plist><dict>";
    // Stops at 1565 entries and 63,523 bytes. A line break before each of their 3130 elements
    // would by itself pass the limit of 65,536.
    for (int number = 0; compact.size() < 62 * 1024; ++number) {
        compact += fmt::format("<key>host{}</key><integer>{}</integer>", number, number);
    }
    folder.write("preferences", compact + "</dict></plist>");
    EXPECT_TRUE(storage().savePreferences({{"rectads", true}}));
    EXPECT_LE(fs::file_size(folder.path() / "preferences"), 64 * 1024);
    EXPECT_EQ(storage().loadPreferences().at("rectads"), engine::Property(true));

    // The text around the note takes 47 bytes, so taking off 54 leaves the file 7 bytes short of
    // the limit, too few for another entry.
    const std::string full = compact + "<key>note</key><string>" + std::string(64 * 1024 - compact.size() - 54, 'x') +
                             "</string></dict></plist>";
    folder.write("preferences", full);
    EXPECT_FALSE(storage().savePreferences({{"AllowApplovin", true}})) << "no room is left for it";
    EXPECT_EQ(textOf(folder.path() / "preferences"), full);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("would be over 64 KiB")));
}

TEST_F(Preferences, AnUnwritableFileGivesOneWarning) {
    folder.write("not-a-folder", "");
    Storage blocked = storage("not-a-folder/preferences");
    // A path that leads through a plain file counts as having no preferences; only the saves give
    // a warning.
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

TEST_F(Preferences, AreNeverWrittenThroughAPipeNamedLikeADraft) {
    const auto draft = folder.path() / "preferences.draft-pipe";
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    // Without O_NONBLOCK this would wait for a writer. With a reader present, a store that did
    // open the pipe would not hang, and its bytes would arrive here.
    const int reader = open(draft.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(storage().savePreferences(values));
    char byte = 0;
    // 0 means that nobody has the pipe open for writing and -1 that nothing is there yet; only a
    // positive result would be a byte written.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
    EXPECT_TRUE(fs::exists(draft)) << "only files are cleared away";
    EXPECT_EQ(storage().loadPreferences(), values);
}

TEST_F(Preferences, AKillInTheMiddleOfAWriteLeavesTheOldFile) {
    storage().savePreferences(values);
    const auto dieAfterFortyBytes = [this] {
        const rlimit noCore{0, 0};
        const rlimit fortyBytes{40, 40};
        // SIGXFSZ would otherwise leave a core file behind.
        setrlimit(RLIMIT_CORE, &noCore);
        // Writing past byte 40 of any file raises SIGXFSZ, which kills the process partway
        // through. EXPECT_EXIT runs this in a child, so the limits end with it.
        setrlimit(RLIMIT_FSIZE, &fortyBytes);
        storage().savePreferences({{"rectads", false}});
    };
    EXPECT_EXIT(dieAfterFortyBytes(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(storage().loadPreferences(), values);
}

} // namespace
} // namespace platform
