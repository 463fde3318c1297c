/*
 * Keeps accounts, their balances and named JSON sections in memory and mirrors them in an SQLite
 * database. Load opens or creates the database and has to come before the other work. Changes are
 * made inside nested scopes: ledger rows are inserted at once, while accounts, sections and the
 * next id are compared with what was last written and stored when the outermost scope commits. A
 * failure at any level rolls the database back and reads memory afresh from it. Balances change
 * through postings, so that the sum of an account's ledger rows can be checked against them.
 */
#include "backend/Store.h"
#include "backend/Log.h"
#include "base/Files.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <span>

namespace hv {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kFirstAccountId = 1001;
constexpr const char* kEarlierFormatVersion = "1";
// How long SQLite waits for a lock held by another connection before it gives up with an error.
constexpr int kBusyMs = 2000;
constexpr mode_t kOwnerOnlyFile = 0600;
constexpr const char* kNextIdKey = "nextId";

// Each entry brings the schema from the version of its index to the next one. Entries are only ever added.
constexpr std::array kSchemaSteps = {
    R"(CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
       CREATE TABLE accounts (
           id INTEGER PRIMARY KEY,
           provider TEXT NOT NULL,
           email TEXT NOT NULL,
           udid TEXT NOT NULL,
           chips INTEGER NOT NULL DEFAULT 0,
           coins INTEGER NOT NULL DEFAULT 0,
           record TEXT NOT NULL);
       CREATE TABLE ledger (
           id INTEGER PRIMARY KEY,
           account INTEGER NOT NULL REFERENCES accounts(id) DEFERRABLE INITIALLY DEFERRED,
           unit TEXT NOT NULL CHECK (unit IN ('chips', 'coins')),
           amount INTEGER NOT NULL,
           kind TEXT NOT NULL,
           reference TEXT NOT NULL,
           once INTEGER NOT NULL DEFAULT 0,
           time INTEGER NOT NULL);
       CREATE UNIQUE INDEX ledger_pays_once ON ledger (kind, reference) WHERE once;
       CREATE TABLE sections (name TEXT PRIMARY KEY, body TEXT NOT NULL);)",
};
// The count of steps is the version. With a second entry it becomes 2, and a database at version 1
// then runs just the entry at index 1.
constexpr int kSchemaVersion = static_cast<int>(kSchemaSteps.size());

// These names are stored in the ledger, where a CHECK accepts no others, and are also the keys of
// the balances in the earlier file.
const char* UnitName(Unit unit) { return unit == Unit::Chips ? "chips" : "coins"; }

// The bytes go through unsigned char because tolower is undefined for negative values.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Makes the folder if needed and keeps it, and the files named, to their owner.
void OwnerOnly(const fs::path& dir, std::initializer_list<fs::path> files) {
    fs::create_directories(dir);
    // Replaces the mode of a folder that was already there as well, not just of one made here.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    for (const fs::path& file : files)
        if (fs::exists(file)) ::chmod(file.c_str(), kOwnerOnlyFile);
}

} // namespace

/// The connection and the statements the hot paths use, prepared once.
struct Store::Database {
    class Statement {
    public:
        Statement(sqlite3* db, const char* sql) : mDb(db) {
            if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &mStatement, nullptr) != SQLITE_OK)
                throw StoreError(std::string("cannot prepare a statement: ") + sqlite3_errmsg(db));
        }
        ~Statement() { sqlite3_finalize(mStatement); }
        // A copy would finalize the same statement twice.
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        /// Binds the values to the parameters in order; text is copied by SQLite.
        template <class... Values> Statement& Bind(const Values&... values) {
            // SQLite refuses to bind to a statement that has been stepped and not reset. Clearing
            // the old values then leaves no parameter over from the last use. Called without
            // values, Bind serves as a plain reset.
            sqlite3_reset(mStatement);
            sqlite3_clear_bindings(mStatement);
            int index = 0;
            (BindOne(++index, values), ...);
            return *this;
        }
        /// True while a row is there to read.
        bool Step() {
            int result = sqlite3_step(mStatement);
            if (result == SQLITE_ROW) return true;
            if (result != SQLITE_DONE) throw StoreError(std::string("the database refused: ") + sqlite3_errmsg(mDb));
            return false;
        }
        // Steps to the end so that a query read for its first row does not stay active and hold
        // its read transaction open.
        void Run() {
            while (Step()) {
            }
        }
        // Columns count from 0, while the parameters in Bind count from 1.
        int64_t Int(int column) const { return sqlite3_column_int64(mStatement, column); }
        std::string Text(int column) const {
            const auto* text = sqlite3_column_text(mStatement, column);
            // A NULL column reads as an empty string.
            return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
        }

    private:
        void BindOne(int index, int64_t value) { sqlite3_bind_int64(mStatement, index, value); }
        void BindOne(int index, int value) { sqlite3_bind_int64(mStatement, index, value); }
        void BindOne(int index, bool value) { sqlite3_bind_int64(mStatement, index, value ? 1 : 0); }
        void BindOne(int index, std::string_view value) {
            sqlite3_bind_text(mStatement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        void BindOne(int index, const std::string& value) { BindOne(index, std::string_view(value)); }
        // Without this overload a C string would be taken as a bool, since a pointer converts to
        // bool more readily than to a string_view.
        void BindOne(int index, const char* value) { BindOne(index, std::string_view(value)); }

        sqlite3* mDb;
        sqlite3_stmt* mStatement = nullptr;
    };

    explicit Database(const fs::path& file) {
        std::string name = file.empty() ? ":memory:" : file.string();
        if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails. The message is copied out
            // before the handle is closed.
            std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw StoreError("cannot open " + name + ": " + why);
        }
        sqlite3_busy_timeout(db, kBusyMs);
    }
    ~Database() {
        // The statements go first because sqlite3_close refuses to close a connection that still
        // has some.
        statements.clear();
        sqlite3_close(db);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs statements that take no parameters (the schema, the pragmas, the transaction's ends).
    void Exec(const char* sql) const {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // The message belongs to SQLite's allocator, so it is copied before being freed.
            std::string why = error ? error : sqlite3_errmsg(db);
            sqlite3_free(error);
            throw StoreError(why);
        }
    }

    // The key is a pointer, so pass constant text: a temporary's address could later stand for
    // other SQL. Callers using the same constant share one statement and have to finish reading
    // its rows before it is bound again.
    Statement& Prepared(const char* sql) {
        auto it = statements.find(sql);
        if (it == statements.end()) it = statements.emplace(sql, std::make_unique<Statement>(db, sql)).first;
        return *it->second;
    }

    sqlite3* db = nullptr;
    std::map<const char*, std::unique_ptr<Statement>> statements; // by the address of their constant text
};

namespace {
// Only a repeat of a paying-once reference is let go; any other row that is not taken fails the unit of work.
constexpr const char* kInsertRow = "INSERT INTO ledger (account, unit, amount, kind, reference, once, time) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (kind, reference) WHERE once DO NOTHING";
// Updates the row in place. Replacing it would delete a row that the ledger's rows refer to. The
// columns are in the order in which Flush binds them.
constexpr const char* kUpsertAccount =
    "INSERT INTO accounts (id, provider, email, udid, chips, coins, record) VALUES (?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT (id) DO UPDATE SET provider = excluded.provider, email = excluded.email, udid = excluded.udid, "
    "chips = excluded.chips, coins = excluded.coins, record = excluded.record";
constexpr const char* kUpsertSection =
    "INSERT INTO sections (name, body) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET body = excluded.body";
constexpr const char* kSetMeta =
    "INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
} // namespace

// ---- units of work ------------------------------------------------------------------------------------------------

Store::Scope::Scope(Store& store) : mStore(store) { ++mStore.mDepth; }

// Runs the undo for a scope left without Commit. An inner scope cannot undo its part alone, so it
// marks the whole unit as doomed and the outermost scope rolls everything back. Errors are logged
// because a destructor must not throw.
Store::Scope::~Scope() {
    if (mDone) return;
    if (--mStore.mDepth > 0) {
        mStore.mDoomed = true;
        return;
    }
    try {
        mStore.RollBack();
    } catch (const std::exception& error) {
        Log::Line("STORE cannot roll back: {}", error.what());
    }
}

void Store::Scope::Commit() {
    // Set first, so that the destructor does not lower the depth a second time when Commit throws.
    mDone = true;
    // In PostSpin the depth is 2 inside a nested scope; the inner Commit lowers it to 1 and
    // returns, and the outer one reaches 0 and writes.
    if (--mStore.mDepth > 0) return;
    if (mStore.mDoomed) {
        mStore.RollBack();
        throw StoreError("a part of the change failed; none of it was kept");
    }
    try {
        mStore.CommitWork();
    } catch (...) {
        mStore.RollBack();
        throw;
    }
}

// ---- opening ------------------------------------------------------------------------------------------------------

Store::Store(fs::path dataDir)
    : mDir(std::move(dataDir)), mNextId(kFirstAccountId), mWrittenNextId(kFirstAccountId),
      mSections(Json::MakeObject()) {}

Store::~Store() {
    if (mDb && mWriting) sqlite3_exec(mDb->db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The database is closed before the lock is released, so another back end cannot take the
    // folder while this one still has the file open.
    mDb.reset();
    if (mLock >= 0) ::close(mLock);
}

fs::path Store::File() const { return mDir.empty() ? fs::path() : mDir / kFileName; }

void Store::Load() {
    fs::path earlier = mDir.empty() ? fs::path() : mDir / kEarlierFileName;
    // The earlier file is taken over only while no database exists; once there is one, the
    // database alone counts.
    bool takeOver = !mDir.empty() && !fs::exists(File()) && fs::exists(earlier);
    // An earlier file left beside the database is no longer read, but may still hold sessions: owner's only too.
    if (!takeOver && !earlier.empty() && fs::is_regular_file(earlier)) ::chmod(earlier.c_str(), kOwnerOnlyFile);
    // Read before the database is made, so that a file that cannot be taken over leaves nothing behind.
    Json state = takeOver ? ReadEarlierFile(earlier) : Json();
    if (!takeOver) Open();
    if (takeOver) {
        try {
            Open();
            TakeOver(state);
        } catch (...) {
            // A take-over that fails leaves no database behind: the next start must find the earlier file again
            // and try it anew, not an empty database that hides it for good.
            RemoveDatabase();
            throw;
        }
        std::error_code ignored;
        fs::path migrated = earlier;
        migrated += kMigratedSuffix;
        // Renamed after the take-over is committed. A failed rename is let pass because the
        // database now exists, and so the next start does not import the file again.
        fs::rename(earlier, migrated, ignored);
        ::chmod(migrated.c_str(), kOwnerOnlyFile);
        Log::Line("STORE took over {} ({} account(s))", earlier.string(), mAccounts.size());
    }
    // Memory is filled from the database even after a take-over, so both ways of starting end in
    // the same state.
    ReadAll();
}

void Store::RemoveDatabase() {
    // The connection and the lock are let go before the files are removed. Errors on the way are
    // ignored, as the caller is about to rethrow the one that led here.
    mDb.reset();
    if (mLock >= 0) ::close(mLock);
    mLock = -1;
    fs::path file = File();
    if (file.empty()) return;
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path part = file;
        part += suffix;
        if (fs::is_regular_file(part, ignored)) fs::remove(part, ignored);
    }
}

// Takes the file lock, then opens the database, checks whose it is and how old, and only then
// changes settings or schema. Each refusal after opening drops mDb, which RollBack tests before it
// touches the database.
void Store::Open() {
    fs::path file = File();
    if (!file.empty()) {
        fs::path wal = file, shm = file;
        wal += "-wal";
        shm += "-shm";
        OwnerOnly(mDir, {file, wal, shm});
        // Made here so that it is its owner's from the first byte; SQLite gives the -wal and -shm files the mode
        // of the database file.
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnlyFile);
        if (fd < 0) throw StoreError("cannot open " + file.string());
        // Held for the store's life: a second back end on the same folder would serve accounts this one has
        // changed since it read them, and write over this one's changes.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            throw StoreError("another back end is using " + file.string());
        }
        if (mLock >= 0) ::close(mLock);
        mLock = fd;
    }
    mDb = std::make_unique<Database>(file);
    const std::string where = file.empty() ? std::string("the database in memory") : file.string();
    int version = 0;
    try {
        // Read before anything is written: a file that is not a database fails here and stays as it was.
        auto& read = mDb->Prepared("PRAGMA user_version");
        read.Bind();
        if (read.Step()) version = static_cast<int>(read.Int(0));
        // Finishes the query, since the journal mode cannot be changed while a read is still
        // active.
        read.Run();
        if (version == 0) {
            // Version 0 is a database we have never written: it must then be empty, not another program's.
            auto& tables = mDb->Prepared("SELECT count(*) FROM sqlite_master");
            tables.Bind();
            const bool empty = !tables.Step() || tables.Int(0) == 0;
            tables.Run();
            if (!empty) throw StoreError("the database holds tables of another program");
        }
    } catch (const StoreError& error) {
        mDb.reset();
        throw StoreError("cannot read the stored state in " + where + ": " + error.what());
    }
    // With a schema version of 1 here, a database marked 2 is refused, one marked 1 is used as it
    // is and one marked 0 goes through Migrate.
    if (version > kSchemaVersion) {
        mDb.reset();
        throw StoreError("the stored state in " + where + " was made by a later version (schema " +
                         std::to_string(version) + ")");
    }
    try {
        // An in-memory database cannot use WAL. With NORMAL a power failure may lose the latest
        // commits but does not corrupt the database.
        if (!file.empty()) mDb->Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        mDb->Exec("PRAGMA foreign_keys = ON");
        if (version < kSchemaVersion) Migrate();
    } catch (const StoreError& error) {
        mDb.reset();
        throw StoreError("cannot read the stored state in " + where + ": " + error.what());
    }
}

void Store::Migrate() {
    auto& read = mDb->Prepared("PRAGMA user_version");
    // Takes the write lock at once, so the version read next cannot change before the steps run.
    // The schema and its version number are committed together, and a failed step leaves the old
    // schema with the old number.
    mDb->Exec("BEGIN IMMEDIATE");
    try {
        read.Bind();
        int version = read.Step() ? static_cast<int>(read.Int(0)) : 0;
        read.Run();
        for (int step = version; step < kSchemaVersion; ++step)
            mDb->Exec(kSchemaSteps[static_cast<size_t>(step)]);
        // A pragma takes no bound parameter; the version is our own constant.
        mDb->Exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
        mDb->Exec("COMMIT");
    } catch (...) {
        mDb->Exec("ROLLBACK");
        throw;
    }
}

Json Store::ReadEarlierFile(const fs::path& earlier) {
    auto text = ReadWholeFile(earlier);
    Json state = text ? Json::Parse(*text) : Json();
    if (!state.IsObject() || state["version"].Text() != kEarlierFormatVersion)
        throw StoreError("cannot read the stored state in " + earlier.string());
    return state;
}

void Store::TakeOver(const Json& state) {
    // One scope covers the whole import: if any account fails, none of it is kept.
    Scope scope(*this);
    mNextId = std::max(kFirstAccountId, state["nextId"].Int());
    for (const Json& item : state["accounts"].Elements()) {
        Account account = Account::FromJson(item);
        // Of two entries with the same id the first is kept.
        if (account.id <= 0 || mAccounts.contains(account.id)) continue;
        // An account with id 1500 raises the next id to at least 1501, whatever number the file
        // gives.
        mNextId = std::max(mNextId, account.id + 1);
        Account& kept = mAccounts[account.id] = std::move(account);
        Touch(kept);
        // Balances enter as ledger rows so that they have postings behind them. Chips of 500 and
        // coins of 0 give one row of 500 chips and none for coins.
        for (Unit unit : {Unit::Chips, Unit::Coins})
            if (int64_t amount = item[UnitName(unit)].Int(); amount != 0)
                Post(kept, {.unit = unit, .amount = amount, .kind = ledger::kCarried, .reference = kEarlierFileName});
    }
    if (state["sections"].IsObject()) mSections = state["sections"];
    scope.Commit();
}

void Store::ReadAll() {
    std::map<int64_t, Account> read;
    mWritten.clear();
    auto& accounts = mDb->Prepared("SELECT id, chips, coins, record FROM accounts");
    accounts.Bind();
    while (accounts.Step()) {
        // The record gives the other fields; the id and the two balances are then set from their
        // own columns, which take precedence.
        Account account = Account::FromJson(Json::Parse(accounts.Text(3)));
        account.id = accounts.Int(0);
        account.mChips = accounts.Int(1);
        account.mCoins = accounts.Int(2);
        // The stored text itself is kept, so that Flush can tell by comparison whether an account
        // has changed.
        mWritten[account.id] = {accounts.Text(3), account.mChips, account.mCoins};
        read.emplace(account.id, std::move(account));
    }
    // Accounts already handed out are read back in place, so that references to them stay good.
    std::erase_if(mAccounts, [&](const auto& entry) { return !read.contains(entry.first); });
    for (auto& [id, account] : read)
        mAccounts[id] = std::move(account);

    mSections = Json::MakeObject();
    mWrittenSections.clear();
    auto& sections = mDb->Prepared("SELECT name, body FROM sections");
    sections.Bind();
    while (sections.Step()) {
        Json body = Json::Parse(sections.Text(1));
        mSections.Set(sections.Text(0), body.IsObject() ? body : Json::MakeObject());
        mWrittenSections[sections.Text(0)] = sections.Text(1);
    }

    auto& meta = mDb->Prepared("SELECT value FROM meta WHERE key = ?");
    meta.Bind(kNextIdKey);
    mNextId = meta.Step() ? std::max(kFirstAccountId, Json::FromText(meta.Text(0)).Int()) : kFirstAccountId;
    meta.Run();
    // The stored number is not relied on alone: if it says 1001 while the highest account is 1500,
    // the next id becomes 1501.
    if (!mAccounts.empty()) mNextId = std::max(mNextId, mAccounts.rbegin()->first + 1);
    mWrittenNextId = mNextId;

    auto& last = mDb->Prepared("SELECT COALESCE(MAX(id), 0) FROM ledger");
    last.Bind();
    mLastRow = last.Step() ? last.Int(0) : 0;
    last.Run();
    // Memory now matches the database, so no account is waiting to be compared.
    mTouched.clear();
}

// ---- writing ------------------------------------------------------------------------------------------------------

void Store::BeginWrite() {
    // The transaction starts with the first real write, so a unit of work that changes nothing
    // never takes the write lock.
    if (mWriting) return;
    mDb->Exec("BEGIN IMMEDIATE");
    mWriting = true;
}

// Writes what differs from the last stored state. Ledger rows may already refer to an account
// whose row is inserted just now; this works because their foreign key is deferred until COMMIT.
void Store::Flush() {
    for (int64_t id : mTouched) {
        auto account = mAccounts.find(id);
        if (account == mAccounts.end()) continue;
        const Account& a = account->second;
        Written now{a.ToJson().Dump(), a.mChips, a.mCoins};
        // A new account gets an empty entry here, which no dumped record equals, so its row is
        // written.
        Written& before = mWritten[id];
        if (before.record == now.record && before.chips == now.chips && before.coins == now.coins) continue;
        BeginWrite();
        mDb->Prepared(kUpsertAccount).Bind(id, a.provider, a.email, a.udid, a.mChips, a.mCoins, now.record).Run();
        before = std::move(now);
    }
    // Sections have no list of changes, so each one is dumped and compared.
    for (const auto& [name, body] : mSections.Members()) {
        std::string text = body.Dump();
        std::string& before = mWrittenSections[name];
        if (before == text) continue;
        BeginWrite();
        mDb->Prepared(kUpsertSection).Bind(name, text).Run();
        before = std::move(text);
    }
    if (mNextId != mWrittenNextId) {
        BeginWrite();
        mDb->Prepared(kSetMeta).Bind(kNextIdKey, std::to_string(mNextId)).Run();
        mWrittenNextId = mNextId;
    }
}

void Store::CommitWork() {
    Flush();
    if (mWriting) mDb->Exec("COMMIT");
    // Cleared after COMMIT has succeeded. If it throws, the flag is still set and RollBack knows
    // that there is a transaction to end.
    mWriting = false;
    mTouched.clear();
}

void Store::RollBack() {
    mDoomed = false;
    if (!mDb) return;
    if (mWriting) {
        mWriting = false;
        mDb->Exec("ROLLBACK");
    }
    // Needed even when nothing was written, as accounts and sections may have been changed in
    // memory alone.
    ReadAll();
}

void Store::Save() {
    if (mDepth > 0) return; // the open unit of work keeps it when it commits
    // Outside a unit of work an account may have been changed through a reference kept from an earlier one: look
    // at them all, as the unchanged ones are not written.
    for (const auto& [id, account] : mAccounts)
        mTouched.insert(id);
    // An empty scope sends the marked accounts down the usual commit path, with its rollback on
    // failure.
    Scope scope(*this);
    scope.Commit();
}

bool Store::Post(Account& account, const Posting& posting) {
    // Outside a unit of work the posting makes its own and calls itself again, this time at depth
    // 1.
    if (mDepth == 0) {
        Scope scope(*this);
        bool posted = Post(account, posting);
        scope.Commit();
        return posted;
    }
    int64_t& balance = posting.unit == Unit::Chips ? account.mChips : account.mCoins;
    int64_t after = 0;
    // Tested before anything is written: a balance of 9223372036854775807 plus 1 throws and leaves
    // both the ledger and the balance alone. Only the 64-bit range is checked here, not whether
    // the balance falls below zero.
    if (__builtin_add_overflow(balance, posting.amount, &after))
        throw StoreError("a balance of account " + account.Id() + " would leave the range of whole numbers");
    BeginWrite();
    auto& insert = mDb->Prepared(kInsertRow);
    insert.Bind(account.id, UnitName(posting.unit), posting.amount, posting.kind, posting.reference, posting.once,
                NowMs());
    insert.Run();
    // Zero changes means that the insert met a reference that had already paid. The method returns
    // before the balance is touched, so a repeat adds nothing.
    if (sqlite3_changes(mDb->db) == 0) {
        if (posting.once) return false; // that reference has paid already
        throw StoreError(std::string("the ledger did not take a row of kind ") + posting.kind);
    }
    mLastRow = sqlite3_last_insert_rowid(mDb->db);
    // Raised only once the ledger has the row; Touch then has Flush store the new balance in the
    // same transaction.
    balance = after;
    Touch(account);
    return true;
}

void Store::PostSpin(Account& account, int64_t bet, int64_t win) {
    Scope scope(*this);
    // Both rows carry the id expected for the first of them. With a last row of 41 the bet becomes
    // row 42 and the win row 43, both under "spin 42".
    std::string reference = "spin " + std::to_string(mLastRow + 1);
    Post(account, {.amount = -bet, .kind = ledger::kBet, .reference = reference});
    // A bet of 50 with a win of 120 makes two rows and a net change of 70; a lost spin makes the
    // bet row alone.
    if (win != 0) Post(account, {.amount = win, .kind = ledger::kWin, .reference = reference});
    scope.Commit();
}

// ---- reading ------------------------------------------------------------------------------------------------------

LedgerReport Store::CheckLedger() {
    // Compares three figures for each account and unit: the sum of the ledger rows, the stored
    // column and the balance in memory. Call it outside a unit of work, where account rows are
    // stored only at the commit and a fresh posting would show up as a difference.
    LedgerReport report;
    std::map<std::pair<int64_t, std::string>, int64_t> sums;
    auto& rows = mDb->Prepared("SELECT account, unit, SUM(amount), COUNT(*) FROM ledger GROUP BY account, unit");
    rows.Bind();
    while (rows.Step()) {
        sums[{rows.Int(0), rows.Text(1)}] = rows.Int(2);
        report.rows += rows.Int(3);
    }
    std::set<int64_t> stored;
    auto& accounts = mDb->Prepared("SELECT id, chips, coins FROM accounts");
    accounts.Bind();
    while (accounts.Step()) {
        int64_t id = accounts.Int(0);
        stored.insert(id);
        ++report.accounts;
        const Account* served = Find(id);
        for (Unit unit : {Unit::Chips, Unit::Coins}) {
            LedgerProblem check{.account = id, .unit = unit, .cached = accounts.Int(unit == Unit::Chips ? 1 : 2)};
            // For an account not in memory the stored balance stands in, so its absence alone is
            // not reported as a wrong balance.
            check.served = served ? (unit == Unit::Chips ? served->Chips() : served->Coins()) : check.cached;
            auto sum = sums.find({id, UnitName(unit)});
            // No rows count as a sum of 0, which agrees with an account that has never held
            // anything.
            check.rows = sum == sums.end() ? 0 : sum->second;
            // Rows of 500 and a column of 500 with 450 in memory are reported, even though the
            // database agrees with itself.
            if (check.served != check.rows || check.cached != check.rows) report.problems.push_back(check);
        }
    }
    // Rows of an account that is not there count against it too.
    for (const auto& [key, sum] : sums)
        if (!stored.contains(key.first))
            report.problems.push_back(
                {.account = key.first, .unit = key.second == "chips" ? Unit::Chips : Unit::Coins, .rows = sum});
    return report;
}

Account& Store::Create() {
    Account& account = mAccounts[mNextId];
    // The raised number is stored by the same commit as the account, and a rollback takes both
    // back.
    account.id = mNextId++;
    account.data = Json::MakeObject();
    Touch(account);
    return account;
}

Account* Store::Find(int64_t id) {
    auto it = mAccounts.find(id);
    if (it == mAccounts.end()) return nullptr;
    // The caller gets an account it can change, so it is marked for comparison at the next commit.
    // The mark outlives the call: a look-up made just before a scope opens still counts in that
    // scope.
    Touch(it->second);
    return &it->second;
}

// Searches in order of id, so the lowest id wins when several accounts match, and marks just the
// one it returns.
Account* Store::FindIf(const std::function<bool(const Account&)>& match) {
    for (auto& [id, account] : mAccounts)
        if (match(account)) {
            Touch(account);
            return &account;
        }
    return nullptr;
}

Account* Store::FindByEmail(std::string_view email) {
    std::string wanted = Lower(email);
    // An empty address would otherwise match the first account that has none. The stored address
    // is compared as it is, so it has to be in lower case to be found.
    if (wanted.empty()) return nullptr;
    return FindIf([&](const Account& a) { return a.email == wanted; });
}

Account* Store::FindGuest(std::string_view udid) {
    // An empty udid is turned away for the same reason: it must not match a guest stored without
    // one.
    if (udid.empty()) return nullptr;
    return FindIf([&](const Account& a) { return a.provider == provider::kGuest && a.udid == udid; });
}

Json Store::Section(std::string_view name) {
    // A section asked for the first time is created as an empty object, which the next Flush
    // stores.
    if (!mSections[name].IsObject()) mSections.Set(name, Json::MakeObject());
    return mSections[name];
}

} // namespace hv
