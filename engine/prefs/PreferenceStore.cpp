#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/std.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStoreError.h"

namespace Velmora::Prefs {

namespace {

namespace fs = std::filesystem;

// Marks the file as ours in the database header, so a foreign database is never mistaken for a store.
constexpr std::int32_t ApplicationId = 0x564C4D50;  // "VLMP"
constexpr int SchemaVersion = 1;
// Another process (a second copy of the game, a backup tool) may hold the file briefly.
constexpr int BusyTimeoutMilliseconds = 5000;

// STRICT keeps each value in the type it was written with, so the type of `value` is the type the
// key holds. The CHECK keeps out anything the API could not read back.
std::string CreateSchemaSql() {
    return fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS preferences ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  value ANY NOT NULL CHECK (typeof(value) = 'text' OR"
        "    (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))"
        ") STRICT, WITHOUT ROWID;"
        "PRAGMA application_id = {};"
        "PRAGMA user_version = {};"
        "COMMIT;",
        ApplicationId, SchemaVersion);
}

constexpr const char* SelectSql = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* UpsertSql =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM preferences WHERE key = ?1";

// The sidecar files SQLite may leave beside the database; they belong to it and move with it.
constexpr const char* SidecarSuffixes[] = {"-wal", "-shm", "-journal"};

bool IsDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// sqlite3_bind_text takes a null pointer as SQL NULL, which an empty string_view may hand over.
const char* TextData(std::string_view text) { return text.data() != nullptr ? text.data() : ""; }

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, TextData(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Leaves a cached statement ready for its next use whatever happened during this one.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

enum class FileState { Empty, Store, Damaged };

struct Inspection {
    FileState state = FileState::Empty;
    std::string reason;  // why a damaged file is damaged
};

// First column of each row as text. Returns SQLite's result code: SQLITE_OK when every row was read.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (result != SQLITE_OK) return result;
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        rows.emplace_back(text != nullptr ? text : "");
    }
    sqlite3_finalize(raw);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

bool AnyExists(const fs::path& path) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error))) return true;
    for (const char* suffix : SidecarSuffixes) {
        if (fs::exists(fs::symlink_status(WithSuffix(path, suffix), error))) return true;
    }
    return false;
}

// Renames the file and its sidecars to a name no earlier damaged copy has taken; returns the new name.
fs::path MoveAside(const fs::path& path) {
    const std::string stem = path.filename().string() + ".damaged-" + UtcTimestamp();
    fs::path aside = path.parent_path() / stem;
    for (int copy = 2; AnyExists(aside); ++copy) aside = path.parent_path() / fmt::format("{}-{}", stem, copy);

    // Each log or journal goes with the copy it belongs to, and goes first: SQLite deletes a log it
    // finds beside a missing (so empty) database, which would throw away the copy's last writes.
    std::error_code error;
    for (const char* suffix : SidecarSuffixes) {
        const fs::path sidecar = WithSuffix(path, suffix);
        if (!fs::exists(fs::symlink_status(sidecar, error))) continue;
        fs::rename(sidecar, WithSuffix(aside, suffix), error);
        if (error) {
            throw PreferenceStoreError(fmt::format("Preference store {} is damaged and its {} file could not be moved "
                                                   "aside to {}: {}", path, sidecar, aside, error.message()));
        }
    }
    fs::rename(path, aside, error);
    if (error) {
        throw PreferenceStoreError(fmt::format("Preference store {} is damaged and could not be moved aside to {}: {}",
                                               path, aside, error.message()));
    }
    return aside;
}

// SQLite makes its log files beside the store, and when the folder refuses them it says only
// "unable to open database file", whatever it was doing. This names the folder and the system's
// reason instead; nothing when the folder takes new files (the failure was something else).
std::optional<std::string> FolderRefusal(const fs::path& path, sqlite3* db) {
    const int primary = db != nullptr ? sqlite3_extended_errcode(db) & 0xff : SQLITE_NOMEM;
    if (primary != SQLITE_CANTOPEN && primary != SQLITE_READONLY) return std::nullopt;
    const fs::path folder = path.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
    return fmt::format("its folder {} does not let new files be made ({})", folder, std::strerror(errno));
}

PreferenceStoreError Failure(std::string_view doing, const fs::path& path, sqlite3* db) {
    if (const auto refusal = FolderRefusal(path, db)) {
        std::error_code error;
        if (!fs::exists(path, error)) return PreferenceStoreError(fmt::format("Cannot create preference store {}: {}", path, *refusal));
        return PreferenceStoreError(
            fmt::format("Cannot use preference store {}: {}, and the store keeps its log files there", path, *refusal));
    }
    return PreferenceStoreError(fmt::format("Cannot {} preference store {}: {}", doing, path,
                                            db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

PreferenceStoreError KeyFailure(std::string_view doing, std::string_view key, const fs::path& path, sqlite3* db) {
    if (const auto refusal = FolderRefusal(path, db)) {
        return PreferenceStoreError(fmt::format("Cannot {} key {:?} in preference store {}: {}, and the store keeps its "
                                                "log files there", doing, key, path, *refusal));
    }
    return PreferenceStoreError(fmt::format("Cannot {} key {:?} in preference store {}: {}", doing, key, path,
                                            sqlite3_errmsg(db)));
}

// Tells a store, an empty file and anything else apart. Only SQLite's own verdict of damage, or a
// layout that is not ours, counts as damaged; an I/O or locking failure throws instead, because
// moving a healthy store aside over a passing problem would hide the player's data.
Inspection Inspect(sqlite3* db, const fs::path& path) {
    std::vector<std::string> rows;
    std::optional<Inspection> damaged;
    const auto query = [&](const char* sql) {
        const int result = QueryColumn(db, sql, rows);
        if (result == SQLITE_OK) return true;
        if (!IsDamage(result)) throw Failure("read", path, db);
        damaged = Inspection{FileState::Damaged, sqlite3_errmsg(db)};
        return false;
    };
    const auto number = [&](const char* sql, long& into) {
        if (!query(sql)) return false;
        into = rows.empty() ? 0 : std::strtol(rows[0].c_str(), nullptr, 10);
        return true;
    };

    if (!query("PRAGMA integrity_check")) return *damaged;
    if (rows.size() != 1 || rows[0] != "ok") {
        return {FileState::Damaged, "integrity check: " + (rows.empty() ? std::string("no answer") : rows[0])};
    }
    long applicationId = 0;
    long version = 0;
    if (!number("PRAGMA application_id", applicationId) || !number("PRAGMA user_version", version)) return *damaged;
    if (!query("SELECT type || ' ' || name FROM sqlite_schema")) return *damaged;
    const std::vector<std::string> objects = rows;
    if (!query("SELECT name FROM pragma_table_info('preferences') ORDER BY cid")) return *damaged;
    const std::vector<std::string> columns = rows;

    if (objects.empty() && applicationId == 0 && version == 0) return {FileState::Empty, {}};
    if (applicationId != ApplicationId) {
        return {FileState::Damaged, fmt::format("not a Velmora preference store (application id {})", applicationId)};
    }
    if (version != SchemaVersion) {
        return {FileState::Damaged, fmt::format("schema version {}, this build reads {}", version, SchemaVersion)};
    }
    if (objects != std::vector<std::string>{"table preferences"} || columns != std::vector<std::string>{"key", "value"}) {
        return {FileState::Damaged, "its tables are not the preference table"};
    }
    return {FileState::Store, {}};
}

}  // namespace

void PreferenceStore::ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceStore::PreferenceStore(std::filesystem::path path) {
    if (path.empty()) throw PreferenceStoreError("Preference store path is empty");
    // Absolute, so SQLite never reads the name as ":memory:" or a URI.
    std::error_code error;
    _path = fs::absolute(path, error);
    if (error) throw PreferenceStoreError(fmt::format("Preference store path {} cannot be resolved: {}", path, error.message()));
    Open();
    Prepare();
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open() {
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    if (error) {
        throw PreferenceStoreError(fmt::format("Cannot create the folder of preference store {}: {}", _path,
                                               error.message()));
    }

    for (bool movedAside = false;; movedAside = true) {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(_path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Connection db(raw);
        if (opened != SQLITE_OK) throw Failure("open", _path, raw);
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, BusyTimeoutMilliseconds);

        const Inspection found = Inspect(raw, _path);
        if (found.state == FileState::Damaged) {
            if (movedAside) {
                throw PreferenceStoreError(fmt::format("Preference store {} is still damaged after the damaged file was "
                                                       "moved aside: {}", _path, found.reason));
            }
            db.reset();
            const fs::path aside = MoveAside(_path);
            Log::Error("Preference store {} is damaged ({}); kept it as {} and started an empty store", _path,
                       found.reason, aside);
            continue;
        }

        if (sqlite3_db_readonly(raw, "main") == 1) {
            throw PreferenceStoreError(fmt::format("Preference store {} is read-only", _path));
        }
        if (found.state == FileState::Empty && sqlite3_exec(raw, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw Failure("create", _path, raw);
        }
        // Write-ahead logging with FULL sync: a commit is one append and one fsync of the log, and
        // it is on disk when the write returns. NORMAL would be faster but may lose the last commits.
        std::vector<std::string> mode;
        if (QueryColumn(raw, "PRAGMA journal_mode = WAL", mode) != SQLITE_OK) throw Failure("configure", _path, raw);
        if (mode.empty() || mode[0] != "wal") {
            Log::Warn("Preference store {}: the file system refused a write-ahead log; using a rollback journal", _path);
        }
        if (sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw Failure("configure", _path, raw);
        }
        _db = std::move(db);
        return;
    }
}

void PreferenceStore::Prepare() {
    const auto prepare = [this](const char* sql, Statement& into) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            throw PreferenceStoreError(fmt::format("Cannot prepare preference store {}: {}", _path,
                                                   sqlite3_errmsg(_db.get())));
        }
        into.reset(raw);
    };
    prepare(SelectSql, _select);
    prepare(UpsertSql, _upsert);
    prepare(DeleteSql, _delete);
}

std::filesystem::path PreferenceStore::DefaultPath() {
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') return std::nullopt;
        return std::string(value);
    };
    if (auto chosen = variable("VELMORA_PREFS")) return *chosen;
    // The XDG rules say a relative value is invalid and must be ignored.
    if (auto dataHome = variable("XDG_DATA_HOME"); dataHome && fs::path(*dataHome).is_absolute()) {
        return fs::path(*dataHome) / "velmora" / "preferences.db";
    }
    if (auto home = variable("HOME")) return fs::path(*home) / ".local" / "share" / "velmora" / "preferences.db";
    throw PreferenceStoreError("Cannot choose a preference store path: none of VELMORA_PREFS, XDG_DATA_HOME and HOME is set");
}

namespace {
std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<PreferenceStore>& CurrentStore() {
    static std::shared_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

void PreferenceStore::SetCurrent(std::shared_ptr<PreferenceStore> store) {
    std::lock_guard lock(CurrentMutex());
    CurrentStore() = std::move(store);
}

std::shared_ptr<PreferenceStore> PreferenceStore::Current() {
    std::lock_guard lock(CurrentMutex());
    if (!CurrentStore()) {
        throw Core::InvalidOperationException("No preference store is installed; call PreferenceStore::SetCurrent first");
    }
    return CurrentStore();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    StatementUse use(_select.get());
    BindText(_select.get(), 1, key);
    const int result = sqlite3_step(_select.get());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw KeyFailure("read", key, _path, _db.get());
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    StatementUse use(_delete.get());
    BindText(_delete.get(), 1, key);
    if (sqlite3_step(_delete.get()) != SQLITE_DONE) {
        throw KeyFailure("delete", key, _path, _db.get());
    }
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(_mutex);
    StatementUse use(_select.get());
    BindText(_select.get(), 1, key);
    const int result = sqlite3_step(_select.get());
    if (result == SQLITE_DONE) return defaultValue;
    if (result != SQLITE_ROW) {
        throw KeyFailure("read", key, _path, _db.get());
    }
    if (sqlite3_column_type(_select.get(), 0) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(_select.get(), 0);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        // Only an outside edit can put this here; the schema refuses it.
        Log::Error("Preference store {}: key {:?} holds {}, which is not a 32-bit integer; reading {} instead",
                   _path, key, value, defaultValue);
        return defaultValue;
    }
    return static_cast<std::int32_t>(value);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(_mutex);
    StatementUse use(_upsert.get());
    BindText(_upsert.get(), 1, key);
    sqlite3_bind_int64(_upsert.get(), 2, value);
    if (sqlite3_step(_upsert.get()) != SQLITE_DONE) {
        throw KeyFailure("write", key, _path, _db.get());
    }
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    StatementUse use(_select.get());
    BindText(_select.get(), 1, key);
    const int result = sqlite3_step(_select.get());
    if (result == SQLITE_DONE) return std::string(defaultValue);
    if (result != SQLITE_ROW) {
        throw KeyFailure("read", key, _path, _db.get());
    }
    if (sqlite3_column_type(_select.get(), 0) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select.get(), 0));
    const int size = sqlite3_column_bytes(_select.get(), 0);
    return std::string(text != nullptr ? text : "", static_cast<std::size_t>(size));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(_mutex);
    StatementUse use(_upsert.get());
    BindText(_upsert.get(), 1, key);
    BindText(_upsert.get(), 2, value);
    if (sqlite3_step(_upsert.get()) != SQLITE_DONE) {
        throw KeyFailure("write", key, _path, _db.get());
    }
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : _store(store) {
    std::lock_guard lock(_store._mutex);
    if (_store._batchDepth++ > 0) return;
    if (sqlite3_exec(_store._db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        --_store._batchDepth;
        throw Failure("begin a batch of writes in", _store._path, _store._db.get());
    }
}

PreferenceStore::Batch::~Batch() {
    std::lock_guard lock(_store._mutex);
    if (--_store._batchDepth > 0) return;
    if (sqlite3_exec(_store._db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    Log::Error("Preference store {}: a batch of writes could not be committed ({}); none of them is kept", _store._path,
               sqlite3_errmsg(_store._db.get()));
    sqlite3_exec(_store._db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace Velmora::Prefs
