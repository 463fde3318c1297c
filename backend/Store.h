#pragma once
// The back end's persisted state: accounts, the ledger of every chip and coin they gained or spent, and a free-form
// section a service. One SQLite database (state.db, in WAL mode) in the data folder; without a data folder the same
// database lives in memory for as long as the process.
//
// Contract:
//  - Load() opens the database, creates its schema or brings an older one up to date (the schema's version is the
//    database's user_version), and reads the accounts into memory. A file that is not a database of ours, or one
//    made by a later schema, throws StoreError and is left as it was. On the first start beside a `state.json` of
//    the earlier format, that file is taken over in the same transaction and renamed `state.json.migrated`.
//  - One back end at a time: Load() of a database that another store holds open throws StoreError.
//  - The data folder is its owner's only (0700) and so are the database and its -wal and -shm files (0600).
//  - Changes are kept by units of work (Scope). The outermost scope writes everything that changed in it in one
//    transaction when it commits; a scope left without committing (an exception, an early return) rolls the
//    database back and reads the touched state back into memory, so no half of a change survives anywhere.
//    Save() inside a scope waits for it; outside one it is a unit of work of its own, of every account.
//  - A balance changes only by Post(): one ledger row and the account's cached column, in the same transaction, so
//    the cached balance always equals the sum of the account's rows. Amounts are whole units.
//  - A row posted as paying once is refused (Post answers false, nothing changes) when a row of the same kind and
//    reference is already in the ledger.
//  - Account references stay valid for the life of the store, but for an account made in a unit of work that was
//    rolled back.
#include "backend/Account.h"
#include "base/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a ledger row counts.
enum class Unit { Chips, Coins };

/// The kinds of ledger rows.
namespace ledger {
inline constexpr const char* kStart = "start"; // an account's welcome chips
inline constexpr const char* kBet = "bet";     // a spin's stake (negative)
inline constexpr const char* kWin = "win";     // a spin's win
inline constexpr const char* kBonus = "bonus"; // the hourly and the daily bonus
inline constexpr const char* kGift = "gift";   // a present from the game (connecting a social account)
inline constexpr const char* kFriendGift =
    "friendgift";                                  // chips one player sent another: out when sent, in when collected
inline constexpr const char* kPrize = "prize";     // a tournament's prize
inline constexpr const char* kLevel = "level";     // a new level's loyalty coins, once per level reached
inline constexpr const char* kGoal = "goal";       // a daily goal's or a journey quest's reward, once each
inline constexpr const char* kAdjust = "adjust";   // a balance set through the control routes
inline constexpr const char* kCarried = "carried"; // a balance taken over from the earlier state file
} // namespace ledger

/// One change of a balance. `reference` names what it belongs to (a spin, a bonus hour, a tournament); with
/// `once`, the ledger takes only one row of that kind and reference.
struct Posting {
    Unit unit = Unit::Chips;
    int64_t amount = 0;
    const char* kind = ledger::kAdjust;
    std::string reference;
    bool once = false;
};

/// An account whose balance disagrees with its ledger: the balance served, the cached column and the rows' sum.
struct LedgerProblem {
    int64_t account = 0;
    Unit unit = Unit::Chips;
    int64_t served = 0, cached = 0, rows = 0;
};

struct LedgerReport {
    int64_t accounts = 0, rows = 0;
    std::vector<LedgerProblem> problems;
};

class Store {
public:
    static constexpr const char* kFileName = "state.db";
    static constexpr const char* kEarlierFileName = "state.json";
    static constexpr const char* kMigratedSuffix = ".migrated";

    /// A unit of work: see the contract above.
    class Scope {
    public:
        explicit Scope(Store& store);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        void Commit();

    private:
        Store& mStore;
        bool mDone = false;
    };

    explicit Store(std::filesystem::path dataDir);
    ~Store();

    void Load();
    void Save();

    /// A new account with the next free id.
    Account& Create();
    Account* Find(int64_t id);
    Account* FindIf(const std::function<bool(const Account&)>& match);
    Account* FindByEmail(std::string_view email); // compared in lower case
    Account* FindGuest(std::string_view udid);

    /// Adds a ledger row and moves the balance by it; false (and no change) for a repeat of a paying-once
    /// reference. Throws StoreError when the balance would leave 64 bits, or when the ledger does not take a row
    /// that is not paying-once.
    bool Post(Account& account, const Posting& posting);
    /// A spin's stake and win, under one reference.
    void PostSpin(Account& account, int64_t bet, int64_t win);

    /// Whether every account's balance, as served and as cached, is the sum of its ledger rows.
    LedgerReport CheckLedger();

    /// The persisted state of one service, created as an empty object on first use. Changes are kept by Save().
    Json Section(std::string_view name);

    /// The database file, or empty for one in memory.
    std::filesystem::path File() const;

private:
    struct Database;
    struct Written {
        std::string record;
        int64_t chips = 0, coins = 0;
    };

    void Open();
    /// Closes the database and deletes its files (a take-over that failed).
    void RemoveDatabase();
    void Migrate();
    static Json ReadEarlierFile(const std::filesystem::path& earlier);
    void TakeOver(const Json& state);
    void ReadAll();
    void Touch(const Account& account) { mTouched.insert(account.id); }
    void BeginWrite();
    void Flush();
    void CommitWork();
    void RollBack();

    std::filesystem::path mDir;
    std::unique_ptr<Database> mDb;
    int mLock = -1; // the database file, locked against a second back end on the same folder
    int64_t mNextId;
    int64_t mWrittenNextId;
    int64_t mLastRow = 0;
    std::map<int64_t, Account> mAccounts;
    std::map<int64_t, Written> mWritten; // each account as the database holds it
    std::set<int64_t> mTouched;          // handed out since the last commit: may have changed
    Json mSections;
    std::map<std::string, std::string> mWrittenSections;
    int mDepth = 0;
    bool mWriting = false; // a transaction is open
    bool mDoomed = false;  // an inner scope ended without committing
};

} // namespace hv
