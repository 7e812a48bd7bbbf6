// PreferenceStore: the game's lasting key-value settings and saves, one SQLite file. Each string key
// holds either a 32-bit integer or a text; asking for the other type gives the caller's default.
// Every write is committed to disk before it returns, so a crash or a kill never loses a write the
// game was told had happened.
//
//   auto store = std::make_shared<PreferenceStore>(PreferenceStore::DefaultPath());
//   PreferenceStore::SetCurrent(store);
//   PreferenceStore::Current()->SetInt("SoundOn", 1);
//
// Opening a file that is not a preference store (not a database, failing the integrity check, or
// laid out differently) logs an error, renames it to "<name>.damaged-<UTC time>" beside the original
// and starts an empty store in its place. Other failures (no permission, a locked or read-only file,
// a folder that refuses the log files SQLite keeps beside the store, a full disk) throw
// PreferenceStoreError saying what failed, and leave the file alone. Calls on one store are
// serialised, so any thread may use it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Velmora::Prefs {

class PreferenceStore {
public:
    // Opens the store at `path`, creating it and its folder when missing.
    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // $VELMORA_PREFS when set; else $XDG_DATA_HOME/velmora/preferences.db when that is an absolute
    // path; else ~/.local/share/velmora/preferences.db.
    static std::filesystem::path DefaultPath();

    // The store game code reads and writes. Passing nullptr uninstalls it.
    static void SetCurrent(std::shared_ptr<PreferenceStore> store);
    // Throws Core::InvalidOperationException when no store is installed.
    static std::shared_ptr<PreferenceStore> Current();

    const std::filesystem::path& Path() const { return _path; }

    bool HasKey(std::string_view key) const;
    // A missing key is no error.
    void DeleteKey(std::string_view key);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    // Makes the writes done while it lives one commit, so a crash or a kill keeps all of them or
    // none (two records that only make sense together: an item leaving one slot for another).
    // Batches nest; the outermost commits. A commit that fails is logged and rolled back.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& _store;
    };

private:
    struct ConnectionCloser { void operator()(sqlite3* db) const; };
    struct StatementFinalizer { void operator()(sqlite3_stmt* statement) const; };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void Open();
    void Prepare();

    std::filesystem::path _path;
    Connection _db;
    Statement _select;
    Statement _upsert;
    Statement _delete;
    mutable std::mutex _mutex;
    int _batchDepth = 0;
};

}  // namespace Velmora::Prefs
