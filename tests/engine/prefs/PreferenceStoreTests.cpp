/*
 * Exercises the preference store against real files: typed reads and writes, nested batches,
 * reopening, a killed writer, damaged files, paths and folders that cannot be used, the default
 * path and the installed current store. Most tests open a store in a temporary folder, close it by
 * leaving a scope, then open the same path again to see what reached the disk. Two outcomes are
 * kept apart throughout: a file whose content is damaged is moved aside and replaced, while a path
 * or permission problem throws PreferenceStoreError and leaves what is there untouched. The
 * helpers at the top write and read raw bytes and list the moved-aside copies, which is how the
 * tests tell these outcomes apart.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/prefs/PreferenceStoreError.h"
#include "support/LogCapture.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

namespace Velmora::Tests::Prefs {
namespace {

namespace fs = std::filesystem;
using Velmora::Prefs::PreferenceStore;
using Velmora::Prefs::PreferenceStoreError;

// A file that cannot be opened reads as an empty string, the same as an empty file. The stream
// buffer iterators skip no whitespace, so the bytes come back exactly.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Without an offset the file is created or replaced whole; with one, just the bytes from that
// position on are overwritten and the rest stays.
void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff offset = -1) {
    if (offset < 0) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return;
    }
    // Opening for both input and output keeps the existing content, where output alone would
    // truncate it. It also means the file must already exist.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file << bytes;
}

// Most significant byte first, the order SQLite uses in its file header: 0x12345678 becomes 12 34
// 56 78.
std::string BigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The moved-aside database files in `folder`, without their sidecars.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    // The order of directory entries is unspecified, so callers that compare several copies have
    // to sort.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // SQLite names its companion files after the database, so they share the prefix and would
        // otherwise be counted as extra copies.
        const bool sidecar = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with("preferences.db.damaged-") && !sidecar) found.push_back(entry.path());
    }
    return found;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder. StorePath
// only names the file; it exists once a store has been opened there.
class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path StorePath() const { return _folder.Path() / "preferences.db"; }

    TemporaryDirectory _folder;
};

TEST_F(PreferenceStoreTest, EachKeyHoldsOneTypeAndTheOtherTypeReadsAsTheDefault) {
    PreferenceStore store(StorePath());
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");

    store.SetInt("number", 150);
    EXPECT_EQ(store.GetInt("number", -1), 150);
    EXPECT_EQ(store.GetString("number", "fallback"), "fallback");

    // The text looks like a number on purpose: reading it as an integer must give the default, not
    // a parsed 150.
    store.SetString("text", "150");
    EXPECT_EQ(store.GetString("text", "fallback"), "150");
    EXPECT_EQ(store.GetInt("text", -1), -1);

    // Writing the other type replaces the value and its type.
    store.SetString("number", "now text");
    EXPECT_EQ(store.GetInt("number", -1), -1);
    EXPECT_EQ(store.GetString("number"), "now text");

    // An empty text is a value, not an absence.
    store.SetString("empty", "");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");

    // Both ends of the 32-bit range must come back unchanged; a narrowing or sign error in storage
    // would show here.
    for (const std::int32_t extreme : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        store.SetInt("extreme", extreme);
        EXPECT_EQ(store.GetInt("extreme", 0), extreme);
    }
}

TEST_F(PreferenceStoreTest, HasKeyFollowsWritesAndDeletes) {
    PreferenceStore store(StorePath());
    EXPECT_FALSE(store.HasKey("SoundOn"));
    // Deleting a key that was never set is allowed and does nothing.
    EXPECT_NO_THROW(store.DeleteKey("SoundOn"));

    // The stored value is 0, so HasKey has to look for the entry itself and not for a value that
    // differs from the default.
    store.SetInt("SoundOn", 0);
    store.SetInt("VibrationOn", 1);
    EXPECT_TRUE(store.HasKey("SoundOn"));

    store.DeleteKey("SoundOn");
    EXPECT_FALSE(store.HasKey("SoundOn"));
    EXPECT_EQ(store.GetInt("SoundOn", 7), 7);
    EXPECT_EQ(store.GetInt("VibrationOn", 7), 1);
}

// Another connection on the file sees what a kill would leave: nothing of a batch until its
// outermost end, then all of it.
TEST_F(PreferenceStoreTest, ABatchOfWritesLandsWholeAtItsOutermostEnd) {
    PreferenceStore store(StorePath());
    store.SetString("from", "item");
    {
        // The batch lasts as long as this object, so it needs a name: an unnamed temporary would
        // end the batch at the semicolon.
        const PreferenceStore::Batch outer(store);
        store.DeleteKey("from");
        {
            // A batch opened inside another joins it. When this one ends at the brace below, the
            // outer one is still open and nothing may be committed yet.
            const PreferenceStore::Batch inner(store);
            store.SetString("to", "item");
        }
        // Opened while the batch is pending, so this also needs a second connection to be able to
        // open and read during an unfinished write. It sees the last committed state, in which
        // "from" still exists.
        PreferenceStore onlooker(StorePath());
        EXPECT_EQ(onlooker.GetString("from"), "item") << "the inner end commits nothing";
        EXPECT_FALSE(onlooker.HasKey("to"));
        EXPECT_EQ(store.GetString("to"), "item") << "the batch reads its own writes";
    }
    // The outer batch has ended with its scope, so a new connection must see the delete and the
    // write together.
    PreferenceStore onlooker(StorePath());
    EXPECT_FALSE(onlooker.HasKey("from"));
    EXPECT_EQ(onlooker.GetString("to"), "item");
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreStoredVerbatimAndSurviveReopening) {
    // These keys would go wrong if they were pasted into SQL, taken for parameters or format
    // strings, or cut at a zero byte. The explicit length of 10 keeps the zero byte and what
    // follows it. The plain "nul" is there as well because a key cut at that byte would collide
    // with it, and one of the two values would then read back wrong.
    const std::vector<std::string> keys = {
        "it's",
        "a;b",
        "'); DROP TABLE preferences; --",
        "\"quoted\"",
        "?1 :name @x $y",
        "%s %d",
        "",
        "ключ 鍵",
        std::string("nul\0inside", 10),
        "nul",
    };
    {
        PreferenceStore store(StorePath());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The value repeats the key, so the same awkward bytes are tested as content too.
            store.SetString(keys[i], keys[i] + " value");
            // A key holds one type at a time, so the integer goes under a separate key.
            store.SetInt(keys[i] + "#", static_cast<std::int32_t>(i));
        }
    }
    // The first store closed with its scope, so these reads come from the file.
    PreferenceStore reopened(StorePath());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(reopened.GetString(keys[i], "missing"), keys[i] + " value");
        EXPECT_EQ(reopened.GetInt(keys[i] + "#", -1), static_cast<std::int32_t>(i));
    }
    EXPECT_TRUE(DamagedCopies(_folder.Path()).empty());
}

TEST_F(PreferenceStoreTest, CreatesMissingFolders) {
    // Neither "a" nor "b" exists yet; opening the store has to make both.
    const fs::path nested = _folder.Path() / "a" / "b" / "preferences.db";
    {
        PreferenceStore store(nested);
        store.SetInt("FIRST_GAME_516", 1);
    }
    EXPECT_EQ(PreferenceStore(nested).GetInt("FIRST_GAME_516"), 1);
}

// A writer killed at an arbitrary point, as a crash or a forced quit would: every write it finished
// must be there afterwards, and the file must open as a healthy store.
TEST_F(PreferenceStoreTest, AWriterKilledMidwayLosesNoFinishedWrite) {
    // The child reports through this pipe each round it has finished, which tells the parent which
    // writes must survive.
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const fs::path path = StorePath();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // With the parent holding the sole read end, the child's next write to the pipe fails if
        // the parent dies, so the endless loop cannot outlive it.
        close(reports[0]);
        try {
            PreferenceStore store(path);
            for (std::int32_t i = 0;; ++i) {
                store.SetInt("int-" + std::to_string(i), i * 7);
                // The length runs from 0 to 299 and starts over, so the kill can fall among rows
                // of different sizes.
                store.SetString("text-" + std::to_string(i), std::string(static_cast<std::size_t>(i % 300), 'x'));
                store.SetInt("last", i);
                // The number is sent after all three writes have returned, so a report of i
                // vouches for round i and those before it. _exit leaves without running the test
                // framework's cleanup a second time in the child.
                if (write(reports[1], &i, sizeof i) != sizeof i) _exit(2);
            }
        } catch (...) {
            _exit(3);
        }
    }
    // The parent must drop its copy of the write end, or the draining loop after the kill would
    // never see the end of the pipe and would block forever.
    close(reports[1]);
    // A failed assertion must not leave the writer running.
    struct KillOnExit {
        pid_t pid;
        bool reaped = false;
        // Once the child has been waited for, its process id may be given to another process, so
        // the flag stops the destructor from signalling it.
        ~KillOnExit() {
            if (reaped) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } writer{child};

    std::int32_t lastReported = -1;
    // Reading stops at report 150 or when the pipe ends early, which happens if the child quits by
    // itself.
    std::int32_t report = 0;
    while (lastReported < 150 && read(reports[0], &report, sizeof report) == sizeof report) lastReported = report;
    // Nothing synchronises this with the child, so it can be struck in the middle of a write.
    // Reports already in the pipe survive the kill, and the next loop drains them so that
    // lastReported names the last round known to be finished.
    kill(child, SIGKILL);
    while (read(reports[0], &report, sizeof report) == sizeof report) lastReported = report;
    close(reports[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    writer.reaped = true;
    // An exit with code 2 or 3 means the child failed on its own, and the checks below would then
    // prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself, status " << status;
    ASSERT_GE(lastReported, 150);

    // Capturing has to begin before the store is opened, since opening is when damage would be
    // logged.
    Tests::LogCapture log("%l: %v");
    PreferenceStore reopened(path);
    EXPECT_TRUE(DamagedCopies(_folder.Path()).empty());
    EXPECT_EQ(log.Text().find("damaged"), std::string::npos) << log.Text();
    // At least, not equal: the child may have stored "last" for one more round and died before
    // reporting it, leaving 151 in the store against a last report of 150.
    EXPECT_GE(reopened.GetInt("last", -1), lastReported);
    for (std::int32_t i = 0; i <= lastReported; ++i) {
        // Round 150, for example, must hold the integer 1050 and a text of 150 letters.
        ASSERT_EQ(reopened.GetInt("int-" + std::to_string(i), -1), i * 7) << "write " << i;
        ASSERT_EQ(reopened.GetString("text-" + std::to_string(i), "missing"),
                  std::string(static_cast<std::size_t>(i % 300), 'x')) << "write " << i;
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreTakesItsPlace) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    // The values alone take 200 times 40, or 8000 bytes, so the file is long enough for the cut at
    // 3000 to lose content. The store closes on return, before the file is damaged.
    const auto storeWithData = [](const fs::path& path) {
        PreferenceStore store(path);
        for (int i = 0; i < 200; ++i) store.SetString("kept-" + std::to_string(i), std::string(40, 'k'));
    };
    const std::vector<Case> cases = {
        {"garbage bytes", [](const fs::path& path) { WriteBytes(path, std::string(5000, '\x5a')); }},
        {"text file", [](const fs::path& path) { WriteBytes(path, "SoundOn=1\nVibrationOn=0\n"); }},
        {"cut short", [&](const fs::path& path) {
             storeWithData(path);
             fs::resize_file(path, 3000);
         }},
        {"scrambled page", [&](const fs::path& path) {
             storeWithData(path);
             WriteBytes(path, std::string(4096, '\xa5'), 4096);
         }},
        {"another program's database", [&](const fs::path& path) {
             storeWithData(path);
             // Offset 68 of the SQLite header holds the application id. The file remains a sound
             // database but no longer carries this store's mark.
             WriteBytes(path, BigEndian32(0x12345678), 68);
         }},
        {"newer layout", [&](const fs::path& path) {
             storeWithData(path);
             // Offset 60 holds the user version, here set to a layout number the store does not
             // accept.
             WriteBytes(path, BigEndian32(2), 60);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, so that exactly one moved-aside copy is expected each time.
        TemporaryDirectory folder;
        const fs::path path = folder.Path() / "preferences.db";
        c.damage(path);
        // Taken before the store opens, to prove later that the copy holds the damaged file byte
        // for byte.
        const std::string damagedBytes = ReadBytes(path);

        Tests::LogCapture log("%l: %v");
        {
            PreferenceStore store(path);
            // The replacement starts empty, even where some of the old rows might still have been
            // readable.
            EXPECT_FALSE(store.HasKey("kept-0"));
            store.SetInt("fresh", 3);
            EXPECT_EQ(store.GetInt("fresh"), 3);
        }
        const std::vector<fs::path> copies = DamagedCopies(folder.Path());
        // ASSERT, because the next line indexes the first copy.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), damagedBytes);
        EXPECT_NE(log.Text().find("error: Preference store \"" + path.string() + "\" is damaged"), std::string::npos)
            << log.Text();

        // The replacement is a healthy store: opening it again keeps it.
        EXPECT_EQ(PreferenceStore(path).GetInt("fresh"), 3);
        // Still one copy: a second would mean the replacement was itself judged damaged.
        EXPECT_EQ(DamagedCopies(folder.Path()).size(), 1u);
    }
}

TEST_F(PreferenceStoreTest, RepeatedDamageNeverOverwritesAnEarlierDamagedCopy) {
    WriteBytes(StorePath(), std::string(5000, 'a'));
    { PreferenceStore store(StorePath()); }
    // Overwrites the fresh store made by the first opening, so the second opening finds damage at
    // the same path again.
    WriteBytes(StorePath(), std::string(5000, 'b'));
    { PreferenceStore store(StorePath()); }

    std::vector<std::string> contents;
    for (const fs::path& copy : DamagedCopies(_folder.Path())) contents.push_back(ReadBytes(copy));
    // Sorting makes the comparison independent of directory order and of how the copies are named.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(5000, 'a'), std::string(5000, 'b')}));
}

TEST_F(PreferenceStoreTest, APathThatCannotHoldAStoreThrowsAndMovesNothing) {
    const fs::path folderInTheWay = _folder.Path() / "folder.db";
    fs::create_directory(folderInTheWay);
    const fs::path fileAsParent = _folder.Path() / "plain-file";
    WriteBytes(fileAsParent, "not a folder");

    // A folder where the file should be, a plain file where the parent folder should be, and no
    // path at all.
    for (const fs::path& path : {folderInTheWay, fileAsParent / "preferences.db", fs::path()}) {
        SCOPED_TRACE(path);
        try {
            PreferenceStore store(path);
            ADD_FAILURE() << "opened";
        } catch (const PreferenceStoreError& error) {
            EXPECT_NE(std::string(error.what()).find(path.filename().string()), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
    EXPECT_EQ(ReadBytes(fileAsParent), "not a folder");
    // Just the folder and the plain file made above; a new store or a moved-aside copy would raise
    // the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder.Path()), fs::directory_iterator()), 2);
}

TEST_F(PreferenceStoreTest, AReadOnlyFileThrowsAndIsLeftAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    { PreferenceStore(StorePath()).SetInt("SoundOn", 1); }
    // The content is healthy and just cannot be written, so it must not be treated as damage and
    // moved.
    fs::permissions(StorePath(), fs::perms::owner_read);
    EXPECT_THROW(PreferenceStore store(StorePath()), PreferenceStoreError);
    // Write access has to come back before the last line can open the store again.
    fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(DamagedCopies(_folder.Path()).empty());
    EXPECT_EQ(PreferenceStore(StorePath()).GetInt("SoundOn"), 1);
}

// Makes a folder refuse new files while it lives: by its permission bits, or, since those do not
// stop root, by the immutable attribute. Unavailable() says why neither works here.
class FolderRefusingNewFiles {
public:
    // After locking, the constructor tries to create a file, since a setting that was accepted
    // might still have no effect. Check Unavailable() before relying on the lock.
    explicit FolderRefusingNewFiles(fs::path folder) : _folder(std::move(folder)) {
        if (geteuid() != 0) {
            // Read and execute without write: existing files can still be listed and opened, but
            // none can be added.
            fs::permissions(_folder, fs::perms::owner_read | fs::perms::owner_exec);
            _restore = [this] { fs::permissions(_folder, fs::perms::owner_all); };
        } else if (!SetImmutable(true)) {
            // SetImmutable keeps errno from the call that failed, so the reason can be quoted
            // here. _restore stays empty, and the destructor then has nothing to undo.
            _unavailable = std::string("root ignores permission bits and the immutable attribute cannot be set here (") +
                           std::strerror(errno) + ")";
            return;
        } else {
            _restore = [this] { SetImmutable(false); };
        }
        const fs::path probe = _folder / "probe";
        const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (file >= 0) {
            ::close(file);
            fs::remove(probe);
            // _restore is already set at this point, so the change is still undone on destruction.
            _unavailable = "the folder still takes new files";
        }
    }
    ~FolderRefusingNewFiles() {
        if (_restore) _restore();
    }
    // _restore captures this, so a copy would call back into the object it was copied from and
    // undo the lock twice.
    FolderRefusingNewFiles(const FolderRefusingNewFiles&) = delete;
    FolderRefusingNewFiles& operator=(const FolderRefusingNewFiles&) = delete;

    const std::string& Unavailable() const { return _unavailable; }

private:
    bool SetImmutable(bool on) const {
        const int folder = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0) return false;
        int flags = 0;
        bool done = ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        // Just the one bit changes and the folder's other attributes are written back as read. If
        // reading them failed, the next line writes nothing.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        // Closing the folder may change errno, which the constructor reads for its message.
        const int error = errno;
        ::close(folder);
        errno = error;
        return done;
    }

    fs::path _folder;
    std::function<void()> _restore;
    std::string _unavailable;
};

// SQLite needs to make its log files beside the store; a folder that refuses them must be named
// as the trouble, not reported as a store that cannot be read.
TEST_F(PreferenceStoreTest, AFolderThatRefusesNewFilesIsNamedAndTheStoreIsLeftAlone) {
    // A subfolder is locked rather than the fixture's own, and the loop empties and remakes it for
    // each case.
    const fs::path folder = _folder.Path() / "locked";
    const fs::path path = folder / "preferences.db";
    struct Case {
        const char* what;
        bool storeExists;
        const char* expected;
    };
    for (const Case& c : {Case{"an existing store", true, "Cannot use preference store "},
                          Case{"no store yet", false, "Cannot create preference store "}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The store is made and closed before the folder is locked, so that only the later opening
        // meets the refusal.
        if (c.storeExists) PreferenceStore(path).SetInt("SoundOn", 1);
        {
            // The lock ends with this scope, because the checks after it open the store again and
            // need a folder that takes new files.
            FolderRefusingNewFiles locked(folder);
            // Skipping returns from the test, and the destructor of the lock still runs on the way
            // out.
            if (!locked.Unavailable().empty()) GTEST_SKIP() << locked.Unavailable();
            try {
                PreferenceStore store(path);
                ADD_FAILURE() << "opened";
            } catch (const PreferenceStoreError& error) {
                const std::string message = error.what();
                EXPECT_TRUE(message.starts_with(c.expected)) << message;
                // The match stops at the opening bracket, leaving the detail inside it unchecked.
                EXPECT_NE(message.find("its folder \"" + folder.string() + "\" does not let new files be made ("),
                          std::string::npos)
                    << message;
            }
        }
        EXPECT_TRUE(DamagedCopies(folder).empty());
        if (c.storeExists) EXPECT_EQ(PreferenceStore(path).GetInt("SoundOn"), 1);
        else EXPECT_FALSE(fs::exists(path));
    }
}

// Sets environment variables for one scope and puts the old values back after it.
class EnvironmentOverride {
public:
    // A null value removes the variable. The old value is copied into a string because the pointer
    // from getenv may not stay valid after the variable changes, and nullopt records that it was
    // not set at all.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentOverride() {
        // Undone newest first, so a name set twice ends with its original value: going from A to B
        // to C saves A then B, and putting back B and then A leaves A.
        for (auto saved = _saved.rbegin(); saved != _saved.rend(); ++saved) {
            if (saved->second) {
                setenv(saved->first.c_str(), saved->second->c_str(), 1);
            } else {
                unsetenv(saved->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(PreferenceStoreDefaultPath, FollowsTheOverrideThenTheXdgRules) {
    struct Case {
        const char* prefs;
        const char* dataHome;
        const char* home;
        std::optional<fs::path> expected;  // none: no path can be chosen
    };
    // In the order override, data home, home, with nullptr for a variable that is not set. The
    // override wins over both others, a relative data home is passed over in favour of the home
    // folder, and with nothing set no path can be chosen.
    const Case cases[] = {
        {"/saves/mine.db", "/xdg", "/home/p", fs::path("/saves/mine.db")},
        {nullptr, "/xdg", "/home/p", fs::path("/xdg/velmora/preferences.db")},
        {"", "/xdg", "/home/p", fs::path("/xdg/velmora/preferences.db")},
        {nullptr, "", "/home/p", fs::path("/home/p/.local/share/velmora/preferences.db")},
        {nullptr, nullptr, "/home/p", fs::path("/home/p/.local/share/velmora/preferences.db")},
        {nullptr, "relative/data", "/home/p", fs::path("/home/p/.local/share/velmora/preferences.db")},
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.prefs ? c.prefs : "-") << " " << (c.dataHome ? c.dataHome : "-") << " "
                                          << (c.home ? c.home : "-"));
        // Declared inside the loop so that each row is undone before the next. All three variables
        // are set or cleared every time, which keeps the values of the machine running the tests
        // out of the result.
        EnvironmentOverride environment;
        environment.Set("VELMORA_PREFS", c.prefs);
        environment.Set("XDG_DATA_HOME", c.dataHome);
        environment.Set("HOME", c.home);
        if (c.expected) {
            EXPECT_EQ(PreferenceStore::DefaultPath(), *c.expected);
        } else {
            EXPECT_THROW(PreferenceStore::DefaultPath(), PreferenceStoreError);
        }
    }
}

TEST_F(PreferenceStoreTest, CurrentIsTheInstalledStoreAndThrowsWithoutOne) {
    // The current store is shared by the whole process, so the test clears it first instead of
    // relying on what ran before.
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_THROW(PreferenceStore::Current(), Core::InvalidOperationException);

    auto store = std::make_shared<PreferenceStore>(StorePath());
    PreferenceStore::SetCurrent(store);
    // Compares the pointers: the very object that was installed must come back, not another store
    // on the same file.
    EXPECT_EQ(PreferenceStore::Current(), store);

    // Also releases the shared reference, so the store does not stay open after the fixture's
    // folder is gone.
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_THROW(PreferenceStore::Current(), Core::InvalidOperationException);
}

}  // namespace
}  // namespace Velmora::Tests::Prefs
