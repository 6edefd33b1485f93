/*
 * Runs a store of named integers, backed by a text file, through round trips, damage, writers
 * killed mid-write and folders that refuse writes. The usual path is to change values through one
 * store, or put raw bytes on disk, then open or parse the file again and compare the resulting
 * map. The log's error count serves as a second result: healthy files must leave it at zero, while
 * a damaged file or an unwritable folder adds exactly one. File tests work inside a temporary
 * folder, so counting its entries also reveals leftovers.
 */
#include "engine/core/SettingsStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns and other raw bytes as they are on disk. A file that cannot
// be opened reads as an empty string, not as a failure.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream closes on return, which flushes the bytes, so a caller may open the same path
// straight afterwards.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// GoogleTest builds a new fixture for each test, so neither the folder nor the log's error count
// carries over from one test to the next.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, hence a mutable string, and only afterwards does
        // pattern hold the real folder name.
        std::string pattern = (fs::temp_directory_path() / "tw-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = folder_ / "settings.txt";
        log_.SetEcho(false);
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    fs::path path_;
    Log log_;
};

TEST_F(SettingsStoreTest, ValuesAndAwkwardKeysSurviveReopening) {
    // The keys hold what the line format itself uses: separators, line breaks, backslashes, a
    // leading hash and nothing at all. The last key is four plain characters beginning with a
    // backslash, and must not come back as an escape for one character.
    const SettingsStore::Values values = {
        {"GameCredits", 5},    {"L1", 1},    {"a=b", INT_MIN}, {"two\nlines\r", INT_MAX},
        {"back\\slash\\", -1}, {"#hash", 0}, {"", 42},         {"\x01\x7f\xff\xc3\xa9", 3},
        {"trailing\\", 7},     {"=", 8},     {"\\x41", 9},
    };
    {
        auto store = SettingsStore::Open(path_.string(), log_);
        EXPECT_FALSE(store->HasKey("GameCredits"));
        EXPECT_EQ(store->GetInt("GameCredits", 2), 2);
        EXPECT_EQ(store->GetInt("GameCredits"), 0);
        for (const auto& [key, value] : values) {
            // Flipping the lowest bit gives a different value for any int without overflow, where
            // adding 1 would fail at INT_MAX. For 5 this stores 4 first, so the next call is a
            // real change.
            store->SetInt(key, value ^ 1);
            store->SetInt(key, value); // each change replaces the file
        }
    }
    const std::string text = ReadFile(path_);
    for (char c : text) {
        // Bytes from 0x80 up fail on either kind of char: they are negative where it is signed and
        // above 0x7f where it is not.
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << static_cast<int>(c);
    }
    auto reopened = SettingsStore::Open(path_.string(), log_);
    EXPECT_EQ(reopened->values(), values);
    EXPECT_TRUE(reopened->HasKey("a=b"));
    EXPECT_EQ(log_.errorCount(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(SettingsStoreTest, DefaultStoreStaysInMemory) {
    SettingsStore store;
    store.SetInt("TopLevel", 3);
    EXPECT_TRUE(store.HasKey("TopLevel"));
    EXPECT_EQ(store.GetInt("TopLevel", -1), 3);
    EXPECT_TRUE(store.path().empty());
}

TEST_F(SettingsStoreTest, DefaultPathFollowsTheDataFolder) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. Afterwards savedData is
    // only compared with null, which tells a variable that was unset from one that was empty.
    const std::string saved = savedData != nullptr ? savedData : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(SettingsStore::DefaultPath(), "/data/home/tumbleway/settings.txt");
    ::setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        EXPECT_EQ(SettingsStore::DefaultPath(),
                  (fs::path(home) / ".local/share/tumbleway/settings.txt").string());
    }
    if (savedData != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// A child process writes settings in a loop and is killed at random moments. Each round of the
// loop sets every key to the round's number, one key (one file replacement) at a time, so the
// file must always hold keys 0..j at round r and the rest at round r - 1.
TEST_F(SettingsStoreTest, KilledWriterLeavesACompleteOldOrNewSet) {
    constexpr int kKeys = 6;
    // Even keys contain a separator and a line break, so the interrupted writes include escaped
    // keys too.
    const auto key = [](int k) {
        return "key " + std::to_string(k) + (k % 2 == 0 ? "=\n" : "");
    };
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int lastRound = 0;
    int kills = 0;
    int inWrite = 0; // kills that left a temporary file: the writer was cut off mid-write
    for (int attempt = 0; attempt < 150; ++attempt) {
        // The child says when its store is open, so that the random delay falls among its writes
        // however slowly a loaded machine starts it.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            Log log;
            log.SetEcho(false);
            auto store = SettingsStore::Open(path_.string(), log);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) {
                ::_exit(3);
            }
            // Finish the round the previous writer was killed in, then go on.
            for (int round = std::max(1, store->GetInt(key(0)));; ++round) {
                // If the file holds keys 0 to 2 at 7 and the rest at 6, key 0 gives 7 and this
                // pass lifts the rest to 7. Starting at 8 instead would leave some keys two rounds
                // behind and break the check in the parent.
                for (int k = 0; k < kKeys; ++k) {
                    store->SetInt(key(k), round);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // Blocks until the child reports. The parent has closed its own write end, so a child that
        // dies early ends the read with 0 bytes instead of hanging the test.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        if (attempt % 10 == 9) {
            // Now and then the writer runs on until it has finished a round, so that progress does
            // not hang on how fast this machine starts processes and flushes files.
            const auto roundOnFile = [&] {
                SettingsStore::Values now;
                if (fs::exists(path_)) {
                    SettingsStore::Parse(ReadFile(path_), now);
                }
                return now.count(key(0)) != 0 ? now[key(0)] : 0;
            };
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Key 0 is written first in a round, so seeing it above lastRound means the round
            // before is complete. This wait happens on 15 of the 150 attempts, and the deadline
            // stops a stuck writer from blocking the test.
            while (roundOnFile() <= lastRound && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped nothing else writes to the folder, so the checks below see a
        // settled state.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that left through _exit is not counted, which makes the final comparison with
        // 150 fail.
        kills += WIFSIGNALED(status) ? 1 : 0;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            inWrite += entry.path().filename().string().find(".tmp.") != std::string::npos ? 1 : 0;
        }

        if (!fs::exists(path_)) {
            ASSERT_EQ(lastRound, 0) << "the file vanished after it had been written";
            continue;
        }
        SettingsStore::Values values;
        ASSERT_TRUE(SettingsStore::Parse(ReadFile(path_), values)) << "attempt " << attempt;
        const int round = values.count(key(0)) != 0 ? values[key(0)] : 0;
        ASSERT_GE(round, lastRound);
        bool passed = false; // whether we are past the keys already at this round
        // With round 7, the values 7 7 7 6 6 6 pass: key 3 is the first at 6 and sets passed,
        // after which 6 is expected. The values 7 7 6 7 fail at key 3. A missing key counts as 0,
        // which fits a first round cut short.
        for (int k = 0; k < kKeys; ++k) {
            const int expected = round - (passed ? 1 : 0);
            auto it = values.find(key(k));
            const int value = it != values.end() ? it->second : 0;
            if (!passed && value == round - 1) {
                passed = true;
                continue;
            }
            ASSERT_EQ(value, expected) << "key " << k << " at attempt " << attempt;
        }
        lastRound = round;
    }
    EXPECT_EQ(kills, 150);
    EXPECT_GE(lastRound, 2) << "the writer should have made progress";
    EXPECT_GT(inWrite, 0) << "no kill landed inside a write";
    auto store = SettingsStore::Open(path_.string(), log_);
    EXPECT_EQ(log_.errorCount(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "temporary files of killed writers are cleaned up";
}

TEST_F(SettingsStoreTest, DamagedFileKeepsReadableEntriesAndIsSetAside) {
    const std::string header = "# tumbleway settings 1\n";
    struct Case {
        const char* name;
        std::string bytes;
        SettingsStore::Values kept;
    };
    const Case cases[] = {
        {"garbage", "this is not\na settings file at all\n", {}},
        {"truncated line", header + "GameCredits=5\nL1=1\nL2=", {{"GameCredits", 5}, {"L1", 1}}},
        {"binary bytes",
         header + "A=1\n" + std::string("\x00\x01\xfe\xff=3\n", 7) + "B=2\n\x89PNG\r\n\x1a\n",
         {{"A", 1}, {"B", 2}}},
        {"bad numbers", header + "A=12x\nB=99999999999\nC=+4\nD= 5\nE=-6\n", {{"E", -6}}},
        {"bad escapes", header + "A\\q=1\nB\\x4=2\nC\\=\\\\=3\n", {{"C=\\", 3}}},
        {"no header", "A=1\n", {{"A", 1}}},
        {"huge", header + "A=1\n" + std::string(SettingsStore::kMaxFileBytes, 'x'), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        log.SetEcho(false);
        // Emptying the folder lets the set-aside name start again at damaged-1 for each case.
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        WriteFile(path_, c.bytes);

        std::unique_ptr<SettingsStore> store;
        ASSERT_NO_THROW(store = SettingsStore::Open(path_.string(), log));
        EXPECT_EQ(store->values(), c.kept);
        // Fatal on failure, since the next check takes the last log line and needs one to exist.
        ASSERT_EQ(log.errorCount(), 1);
        EXPECT_NE(log.lines().back().text.find("settings.txt.damaged-1"), std::string::npos)
            << log.lines().back().text;
        EXPECT_EQ(ReadFile(folder_ / "settings.txt.damaged-1"), c.bytes) << "set aside unchanged";

        // The readable entries are in a sound file again, and later writes bring no message.
        SettingsStore::Values onDisk;
        EXPECT_TRUE(SettingsStore::Parse(ReadFile(path_), onDisk));
        EXPECT_EQ(onDisk, c.kept);
        store->SetInt("L3", 1);
        EXPECT_EQ(log.errorCount(), 1);
    }
}

TEST_F(SettingsStoreTest, AnEarlierSetAsideFileIsNotOverwritten) {
    WriteFile(path_, "first damage\n");
    SettingsStore::Open(path_.string(), log_);
    // The first Open has already moved the earlier bytes aside, so this damages the path afresh
    // and the second Open has to pick the next free number.
    WriteFile(path_, "second damage\n");
    SettingsStore::Open(path_.string(), log_);
    EXPECT_EQ(ReadFile(folder_ / "settings.txt.damaged-1"), "first damage\n");
    EXPECT_EQ(ReadFile(folder_ / "settings.txt.damaged-2"), "second damage\n");
}

TEST_F(SettingsStoreTest, UnwritableFolderGivesOneMessageAndPlayGoesOn) {
    std::vector<fs::path> paths;
    WriteFile(folder_ / "plain-file", "");
    paths.push_back(folder_ / "plain-file" / "settings.txt"); // the folder is a file
    if (::geteuid() != 0) {                                   // permissions do not stop the superuser
        fs::create_directory(folder_ / "locked");
        // Read and execute allow listing and entering the folder but not creating a file in it.
        fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        paths.push_back(folder_ / "locked" / "settings.txt");
    }
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        Log log;
        log.SetEcho(false);
        auto store = SettingsStore::Open(path.string(), log);
        // Nine changes and the one after them all fail to reach the disk, yet they must share one
        // message and stay readable from memory.
        for (int lives = 1; lives <= 9; ++lives) {
            ASSERT_NO_THROW(store->SetInt("GameCredits", lives));
        }
        store->SetInt("L1", 1);
        EXPECT_EQ(store->GetInt("GameCredits"), 9);
        EXPECT_TRUE(store->HasKey("L1"));
        EXPECT_FALSE(store->writable());
        EXPECT_EQ(log.errorCount(), 1);
        EXPECT_FALSE(fs::exists(path));
    }
    if (fs::exists(folder_ / "locked")) {
        // Restores write permission before the teardown, which could not delete anything inside
        // the folder without it.
        fs::permissions(folder_ / "locked", fs::perms::owner_all, fs::perm_options::replace);
    }
}

} // namespace
} // namespace tw
