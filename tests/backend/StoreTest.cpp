#include "backend/Store.h"
#include "backend/TestBackend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace hv {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

mode_t Mode(const fs::path& path) {
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

fs::path Beside(const fs::path& file, const char* suffix) {
    fs::path path = file;
    path += suffix;
    return path;
}

Posting Chips(int64_t amount, std::string reference = "test", bool once = false) {
    return {.amount = amount, .kind = ledger::kAdjust, .reference = std::move(reference), .once = once};
}

/// An account made in a store of its own on `dir`, filled by `fill`, then closed; its id.
int64_t StoredAccount(const fs::path& dir, const std::function<void(Store&, Account&)>& fill) {
    Store store(dir);
    store.Load();
    Account& account = store.Create();
    fill(store, account);
    store.Save();
    return account.id;
}

/// Runs statements on a database file behind the store's back.
void RawSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

void ExpectBalanced(Store& store) {
    LedgerReport report = store.CheckLedger();
    for (const LedgerProblem& p : report.problems)
        ADD_FAILURE() << "account " << p.account << " serves " << p.served << ", caches " << p.cached
                      << ", its rows add up to " << p.rows;
}

TEST(BackendStore, SavedStateLoadsBackWithAccountsSectionsAndIds) {
    TempDir dir;
    {
        Store store(dir.Path());
        store.Load();
        Account& first = store.Create();
        first.email = "ann@example.com";
        store.Post(first, Chips(12345));
        first.data.SetText("bonus", "ready");
        store.Section("tournaments").SetText("round", "3");
        store.Create();
        store.Save();
    }
    Store store(dir.Path());
    store.Load();
    Account* ann = store.FindByEmail("ANN@example.com");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->Chips(), 12345);
    EXPECT_EQ(ann->data["bonus"].Text(), "ready");
    EXPECT_EQ(store.Section("tournaments")["round"].Text(), "3");
    EXPECT_EQ(store.Create().id, ann->id + 2); // ids are never handed out twice
    ExpectBalanced(store);
}

TEST(BackendStore, WithoutADataFolderTheStateLivesInMemory) {
    Store store({});
    store.Load();
    Account& account = store.Create();
    EXPECT_TRUE(store.Post(account, Chips(70)));
    store.Save();
    EXPECT_EQ(store.File(), fs::path());
    EXPECT_EQ(account.Chips(), 70);
    EXPECT_EQ(store.CheckLedger().rows, 1);
    ExpectBalanced(store);
}

// A file that is not a database of ours is refused with one reason and stays byte for byte as it was.
TEST(BackendStore, AnUnreadableFileIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
    };
    std::string later, foreign;
    {
        TempDir made;
        RawSql(made.Path() / "x.db", "CREATE TABLE t (x); PRAGMA user_version = 99");
        later = ReadFile(made.Path() / "x.db");
        RawSql(made.Path() / "y.db", "CREATE TABLE notes (x)"); // another program's: tables, no version
        foreign = ReadFile(made.Path() / "y.db");
    }
    for (const Case& c : {Case{"not a database", Store::kFileName, std::string(8192, 'x')},
                          Case{"a later schema", Store::kFileName, later},
                          Case{"another program's database", Store::kFileName, foreign},
                          Case{"a torn earlier file", Store::kEarlierFileName, "{\"accounts\": ["},
                          Case{"an earlier file of another format", Store::kEarlierFileName, R"({"version":"7"})"}}) {
        TempDir dir;
        const fs::path file = dir.Path() / c.file;
        std::ofstream(file, std::ios::binary) << c.bytes;
        Store store(dir.Path());
        try {
            store.Load();
            ADD_FAILURE() << c.name << " was taken";
        } catch (const StoreError& error) {
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << c.name << ": " << error.what();
        }
        EXPECT_EQ(ReadFile(file), c.bytes) << c.name;
        EXPECT_FALSE(fs::exists(Beside(dir.Path() / Store::kFileName, "-wal"))) << c.name;
        if (std::string_view(c.file) == Store::kEarlierFileName)
            EXPECT_FALSE(fs::exists(dir.Path() / Store::kFileName)) << c.name << ": nothing is made beside it";
    }
}

// A second back end on the same folder is refused: it would serve what the first has changed since, and write
// over it. Once the first has gone, the folder is free again.
TEST(BackendStore, OneBackEndAtATimeUsesAFolder) {
    TempDir dir;
    {
        Store first(dir.Path());
        first.Load();
        EXPECT_THROW(Store(dir.Path()).Load(), StoreError);
    }
    Store later(dir.Path());
    EXPECT_NO_THROW(later.Load());
}

// A take-over that fails (here the database cannot write its log) leaves no database behind, so that the next
// start finds the earlier file and takes it over then, instead of an empty database that hides it for good.
TEST(BackendStore, ATakeOverThatFailsIsTriedAgainAtTheNextStart) {
    TempDir dir;
    std::ofstream(dir.Path() / Store::kEarlierFileName)
        << R"({"version":"1","nextId":"1010","accounts":[{"id":"1001","provider":"GUST","udid":"phone","chips":"77"}]})";
    const fs::path wal = Beside(dir.Path() / Store::kFileName, "-wal");
    fs::create_directory(wal);
    EXPECT_THROW(Store(dir.Path()).Load(), StoreError);
    EXPECT_FALSE(fs::exists(dir.Path() / Store::kFileName));
    EXPECT_TRUE(fs::exists(dir.Path() / Store::kEarlierFileName));

    fs::remove(wal);
    Store store(dir.Path());
    store.Load();
    ASSERT_NE(store.FindGuest("phone"), nullptr);
    EXPECT_EQ(store.FindGuest("phone")->Chips(), 77);
}

TEST(BackendStore, TheEarlierStateFileIsTakenOverOnceWithItsBalancesInTheLedger) {
    TempDir dir;
    std::ofstream(dir.Path() / Store::kEarlierFileName) << R"({"version":"1","nextId":"1010","accounts":[
        {"id":"1001","provider":"GUST","udid":"phone","chips":"123456","coins":"7","sessionToken":"tok",
         "data":{"bonus":{"nextHourly":"5"}}},
        {"id":"1004","provider":"HVQT","email":"bo@example.com","chips":"0","passwordHash":"h"}],
        "sections":{"tournaments":{"round":"2"}}})";
    {
        Store store(dir.Path());
        store.Load();
        Account* guest = store.FindGuest("phone");
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(guest->Chips(), 123456);
        EXPECT_EQ(guest->Coins(), 7);
        EXPECT_EQ(guest->sessionToken, "tok");
        EXPECT_EQ(guest->data["bonus"]["nextHourly"].Text(), "5");
        ASSERT_NE(store.FindByEmail("bo@example.com"), nullptr);
        EXPECT_EQ(store.FindByEmail("bo@example.com")->passwordHash, "h");
        EXPECT_EQ(store.Section("tournaments")["round"].Text(), "2");
        EXPECT_EQ(store.CheckLedger().rows, 2) << "a row for each balance carried over, none for an empty one";
        ExpectBalanced(store);
        EXPECT_EQ(store.Create().id, 1010);
        store.Save();
    }
    EXPECT_FALSE(fs::exists(dir.Path() / Store::kEarlierFileName));
    EXPECT_EQ(Mode(Beside(dir.Path() / Store::kEarlierFileName, Store::kMigratedSuffix)), 0600u);

    // Put back, it is not read again: the database is the state now.
    fs::copy_file(Beside(dir.Path() / Store::kEarlierFileName, Store::kMigratedSuffix),
                  dir.Path() / Store::kEarlierFileName);
    fs::permissions(dir.Path() / Store::kEarlierFileName, fs::perms(0644));
    Store again(dir.Path());
    again.Load();
    EXPECT_EQ(Mode(dir.Path() / Store::kEarlierFileName), 0600u) << "it may still hold sessions";
    EXPECT_EQ(again.FindGuest("phone")->Chips(), 123456);
    EXPECT_EQ(again.CheckLedger().rows, 2);
    EXPECT_EQ(again.Create().id, 1011);
}

TEST(BackendStore, AReferenceThatPaysOncePaysNothingWhenRepeated) {
    TempDir dir;
    const int64_t id = StoredAccount(dir.Path(), [](Store& store, Account& account) {
        EXPECT_TRUE(store.Post(account, Chips(500, "hour 1", true)));
        EXPECT_FALSE(store.Post(account, Chips(500, "hour 1", true)));
        EXPECT_TRUE(store.Post(account, {.amount = 500, .kind = ledger::kPrize, .reference = "hour 1", .once = true}))
            << "another kind of the same reference";
        EXPECT_TRUE(store.Post(account, Chips(-1, "spin 3")));
        EXPECT_TRUE(store.Post(account, Chips(-1, "spin 3"))) << "references that do not pay once may repeat";
        EXPECT_EQ(account.Chips(), 998);
    });
    Store store(dir.Path());
    store.Load();
    Account* account = store.Find(id);
    EXPECT_FALSE(store.Post(*account, Chips(500, "hour 1", true))) << "after a restart too";
    EXPECT_EQ(account->Chips(), 998);
    EXPECT_EQ(store.CheckLedger().rows, 4);
    ExpectBalanced(store);
}

// Every row that does not pay once is kept or the change fails: a row written behind the store's back does not
// take the id of the next bet, and a row the database drops is an error, not a repeat.
TEST(BackendStore, ARowThatIsNotARepeatIsNeverDroppedSilently) {
    TempDir dir;
    const fs::path file = dir.Path() / Store::kFileName;
    Store store(dir.Path());
    store.Load();
    Account& account = store.Create();
    store.Post(account, Chips(1000));
    RawSql(file, ("INSERT INTO ledger (account, unit, amount, kind, reference, once, time) VALUES (" +
                  std::to_string(account.id) + ", 'coins', 0, 'adjust', 'elsewhere', 0, 0)")
                     .c_str());
    store.PostSpin(account, 100, 30);
    EXPECT_EQ(account.Chips(), 930);
    EXPECT_EQ(store.CheckLedger().rows, 4);
    ExpectBalanced(store);

    RawSql(file, "CREATE TRIGGER drop_rows BEFORE INSERT ON ledger BEGIN SELECT RAISE(IGNORE); END");
    EXPECT_THROW(store.PostSpin(account, 100, 0), StoreError);
    EXPECT_EQ(account.Chips(), 930);
    EXPECT_FALSE(store.Post(account, Chips(5, "day 1", true))) << "a paying-once row that is not taken is a repeat";
    EXPECT_EQ(account.Chips(), 930);
}

TEST(BackendStore, TheLedgerCheckFindsABalanceThatIsNotTheSumOfItsRows) {
    TempDir dir;
    const int64_t id =
        StoredAccount(dir.Path(), [](Store& store, Account& account) { store.Post(account, Chips(300)); });
    RawSql(dir.Path() / Store::kFileName, "UPDATE accounts SET chips = 9999");
    Store store(dir.Path());
    store.Load();
    LedgerReport report = store.CheckLedger();
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].account, id);
    EXPECT_EQ(report.problems[0].cached, 9999);
    EXPECT_EQ(report.problems[0].rows, 300);
}

TEST(BackendStore, ABalanceOutOfRangeIsRefusedWithoutARow) {
    Store store({});
    store.Load();
    Account& account = store.Create();
    store.Post(account, Chips(INT64_MAX));
    EXPECT_THROW(store.Post(account, Chips(1)), StoreError);
    EXPECT_EQ(account.Chips(), INT64_MAX);
    EXPECT_EQ(store.CheckLedger().rows, 1);
    ExpectBalanced(store);
}

// A unit of work that throws leaves nothing of itself, on disk or in what the store serves.
TEST(BackendStore, AUnitOfWorkThatFailsIsUndoneWhole) {
    TempDir dir;
    Store store(dir.Path());
    store.Load();
    Account& account = store.Create();
    account.email = "kept@example.com";
    store.Post(account, Chips(100));
    const int64_t id = account.id;
    try {
        Store::Scope work(store);
        store.Post(*store.Find(id), Chips(5000));
        store.Find(id)->email = "lost@example.com";
        store.Create().email = "new@example.com";
        store.Section("quests").SetText("step", "9");
        {
            Store::Scope inner(store);
            store.PostSpin(*store.Find(id), 10, 0);
            throw std::runtime_error("the handler failed");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(&account, store.Find(id)) << "references to the accounts that were there stay good";
    EXPECT_EQ(account.Chips(), 100);
    EXPECT_EQ(account.email, "kept@example.com");
    EXPECT_EQ(store.FindByEmail("new@example.com"), nullptr);
    EXPECT_FALSE(store.Section("quests").Has("step"));
    EXPECT_EQ(store.CheckLedger().rows, 1);
    ExpectBalanced(store);
    EXPECT_EQ(store.Create().id, id + 1) << "the lost account's id is free again";

    // An inner unit that failed fails the outer one even if the outer goes on to commit.
    Store::Scope outer(store);
    store.Post(account, Chips(1));
    try {
        Store::Scope inner(store);
        throw std::runtime_error("a part failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_THROW(outer.Commit(), StoreError);
    EXPECT_EQ(account.Chips(), 100);
}

// The process dies in the middle of a request: what it had done of it is not in the database when it starts again.
TEST(BackendStore, ACrashInTheMiddleOfAChangeLeavesNoHalfOfIt) {
    TempDir dir;
    const int64_t id = StoredAccount(dir.Path(), [](Store& store, Account& account) {
        account.email = "before@example.com";
        store.Post(account, Chips(1000));
    });
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store store(dir.Path());
        store.Load();
        store.PostSpin(*store.Find(id), 200, 50); // kept whole
        Store::Scope request(store);
        Account& account = *store.Find(id);
        store.PostSpin(account, 300, 0);
        account.email = "during@example.com";
        store.Save(); // inside the request: waits for its end, which never comes
        std::raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    Store store(dir.Path());
    store.Load();
    EXPECT_EQ(store.Find(id)->Chips(), 850);
    EXPECT_EQ(store.Find(id)->email, "before@example.com");
    EXPECT_EQ(store.CheckLedger().rows, 3);
    ExpectBalanced(store);
}

TEST(BackendStore, TheDataFolderAndEveryFileOfTheDatabaseAreTheOwnersOnly) {
    TempDir dir;
    const fs::path data = dir.Path() / "backend";
    const fs::path file = data / Store::kFileName;
    fs::create_directories(data);
    fs::permissions(data, fs::perms(0755), fs::perm_options::replace);
    {
        Store store(data);
        store.Load();
        store.Post(store.Create(), Chips(1)); // the -wal and -shm files are there while it is open
        EXPECT_EQ(Mode(data), 0700u);
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(Mode(Beside(file, suffix)), 0600u) << suffix;
    }
    // Loosened by hand, they are tightened at the next start.
    ::chmod(data.c_str(), 0755);
    ::chmod(file.c_str(), 0644);
    Store store(data);
    store.Load();
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(Mode(file), 0600u);
}

// Two clients spin on one account at the same moment, over their own connections: every stake and win of either
// is in the balance, once.
TEST(BackendStore, TwoClientsChangingOneAccountAtOnceAreBothKept) {
    TempDir dir;
    TestBackend backend(dir.Path());
    HttpClient signIn(backend.HttpPort());
    GuestPlayer player = Guest(signIn, "shared");
    GoalsMet(signIn, player);
    constexpr int kSpins = 40;
    auto spins = [&](int64_t& moved, int& answered) {
        HttpClient http(backend.HttpPort());
        for (int i = 0; i < kSpins; ++i) {
            Json body = WithToken(player, R"({"gameId":"1","gameType":"CLASSIC","betAmt":"100","linesBet":"1"})");
            Json answer = http.Post("/casino/slot-game-tournament", body).json;
            if (!answer.Has("chipBal")) continue;
            ++answered;
            moved += answer["totWinAmt"].Int() - answer["totBetAmt"].Int();
        }
    };
    int64_t movedA = 0, movedB = 0;
    int answeredA = 0, answeredB = 0;
    std::thread a(spins, std::ref(movedA), std::ref(answeredA));
    std::thread b(spins, std::ref(movedB), std::ref(answeredB));
    a.join();
    b.join();
    EXPECT_EQ(answeredA + answeredB, 2 * kSpins);
    const int64_t expected = 1000000 + movedA + movedB;
    HttpClient http(backend.HttpPort());
    EXPECT_EQ(http.Get("/control/account?id=" + player.id).json["chips"].Int(), expected);
    Json ledger = http.Get("/control/ledger").json;
    EXPECT_EQ(ledger["balanced"].Text(), "true") << ledger.Dump();
    backend.Restart();
    HttpClient after(backend.HttpPort());
    EXPECT_EQ(after.Get("/control/account?id=" + player.id).json["chips"].Int(), expected) << "and on disk";
}

} // namespace
} // namespace hv
