// The game killed at random moments while it makes a new save file, upgrades an old one, buys in the store and
// mixes in the pharmacy.
// Each time the file must pass SQLite's integrity check, the game must start on it again, and the gold spent must
// match the goods stored and the herbs gone the mixes made: no purchase or mix is ever half kept.
//
// With every test run a few kills at fixed moments run. The long mode kills many more times:
//
//     MARLOVEX_KILLS=200 [MARLOVEX_KILL_SEED=1] build/sanitize/tests/rough_tests --gtest_filter='*ManyKills*'
//
// spreads that many kills over the four kinds of run, half at moments drawn from the seed and half just before a
// write drawn from the seed, as the file system layer in FullDisk.h counts them.

#include "FullDisk.h"
#include "RoughFixture.h"

#include "supply/SupplyData.h"
#include "ui/TabBar.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace marlovex::testing {
namespace {

/// What the killed game was doing.
enum class Work {
    /// Starting on no file: the loading screen makes it, then the consent and the tutorial.
    Create,
    /// Starting on a file of the first version, which is upgraded step by step before the clinic opens.
    Upgrade,
    /// Buying herbs in the store, again and again.
    Buy,
    /// Mixing two herbs in the pharmacy, again and again.
    Mix,
};

const char* workName(Work work) {
    switch (work) {
    case Work::Create:
        return "create";
    case Work::Upgrade:
        return "upgrade";
    case Work::Buy:
        return "buy";
    case Work::Mix:
        return "mix";
    }
    return "?";
}

class KillTest : public RoughTest {
protected:
    void SetUp() override { skipSyncs(true); }
    void TearDown() override { skipSyncs(false); }

    /// The gold and stock of the file before the killed run, to weigh what it spent against what it stored.
    struct Ledger {
        int gold = 0;
        std::map<int, int> herbs;
        /// Doses of every recipe, and the player's own medicines.
        int doses = 0;
        int mixes = 0;
    };
    Ledger ledger() const {
        Ledger now;
        now.gold = storedNumber("SELECT u_gold FROM UserTable;");
        now.doses = storedNumber("SELECT sum(i_have) FROM MedicineTable;");
        now.mixes = storedNumber("SELECT count(*) FROM DKMedicineTable;");
        Database db(savePath());
        Statement rows = db.prepare("SELECT i_no, i_have FROM HerbTable;");
        while (rows.step())
            now.herbs[rows.integer(0)] = rows.integer(1);
        return now;
    }
    /// Units of herbs used since `before`.
    int herbsUsed(const Ledger& before) const {
        int used = 0;
        for (const auto& [herb, had] : before.herbs)
            used += had - ledger().herbs[herb];
        return used;
    }
    /// Whether the herbs gone since `before` are exactly those of the mixes stored since, two to a mix.
    bool mixesAgree(const Ledger& before) const {
        const Ledger now = ledger();
        return herbsUsed(before) == 2 * ((now.doses - before.doses) + (now.mixes - before.mixes));
    }
    /// Gold that the herbs bought since `before` cost, at the store's prices.
    int spentOnHerbs(const Ledger& before) const {
        int spent = 0;
        for (const storetab1& herb : store_dbrw(savePath()).selectTab1())
            spent += herb.price * (ledger().herbs[herb.number] - before.herbs.at(herb.number));
        return spent;
    }

    void prepare(Work work) {
        folder = std::make_unique<TempDirectory>();
        if (work == Work::Create)
            return;
        makeSave(Start::Middle);
        // The first version of the file: every upgrade step runs again on the next start.
        if (work == Work::Upgrade) {
            ASSERT_TRUE(Database(savePath()).execute("UPDATE UserTable SET u_version = 1;"));
        }
    }

    /// What the child does until it is killed or has done it all.
    void childWork(Work work) {
        launch(7);
        if (work == Work::Create) {
            harness->runUntil("AGREE4", 30);
            harness->tap("AGREE3");
            harness->tap("AGREE4");
            harness->wait(3);
            return;
        }
        harness->runUntil("SETTING", 30);
        if (work == Work::Upgrade)
            return;
        if (work == Work::Mix) {
            tapTab(Tab::Pharmacy);
            for (int mix = 0; mix < 12; ++mix) {
                mixTwoHerbs();
                harness->wait(2.5);
                harness->tap("CLOSE");
                harness->wait(0.5);
            }
            return;
        }
        tapTab(Tab::Store);
        for (int purchase = 0; purchase < 40; ++purchase) {
            std::vector<Vec2> buttons;
            for (const NodeInfo& node : harness->tree())
                if (node.shown && node.name == "BUY" && node.enabled.value_or(false))
                    buttons.push_back(node.box.centre());
            if (buttons.empty())
                return;
            harness->tap(buttons[static_cast<std::size_t>(purchase) % buttons.size()]);
            harness->tap("OKAY");
        }
    }

    void tapTab(Tab tab) {
        for (const TabEntry& entry : kTabs)
            if (entry.tab == tab)
                harness->tap(Vec2(1080 - entry.fromRight, 1920 - kTabBarBelowTop + 40));
        harness->wait(1);
    }
    /// Two herbs of the pharmacy's first column pulled down into the pot, and mixed.
    void mixTwoHerbs() {
        for (const float y : {1200.0f, 950.0f}) {
            harness->press({165, y});
            for (const Vec2 to : {Vec2(165, y - 50), Vec2(165, y - 120), Vec2(500, 550)})
                harness->move(to);
            harness->release();
        }
        harness->tap("MIX");
    }

    /// Runs the work in a child process and kills it after `delay`; false when it ended before.
    bool killedRun(Work work, std::chrono::microseconds delay) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            countWrites();
            childWork(work);
            harness.reset();
            std::ofstream(folder->path / "writes") << writesCounted();
            _exit(0);
        }
        EXPECT_GT(child, 0);
        const auto end = std::chrono::steady_clock::now() + delay;
        int status = 0;
        while (std::chrono::steady_clock::now() < end)
            if (waitpid(child, &status, WNOHANG) == child)
                return false;
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    /// Runs the work in a child process that dies just before its `write`-th write; false when it ended before.
    bool diedAtWrite(Work work, long write) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            dieAtWrite(write);
            childWork(work);
            harness.reset();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    /// Writes that the last whole run made.
    long lastRunWrites() const {
        long count = 0;
        std::ifstream(folder->path / "writes") >> count;
        return count;
    }

    /// How long the work takes when nobody kills it.
    std::chrono::microseconds wholeRun(Work work) {
        prepare(work);
        const Ledger before = ledger();
        const auto began = std::chrono::steady_clock::now();
        EXPECT_FALSE(killedRun(work, std::chrono::seconds(60))) << workName(work) << " did not finish";
        writes[static_cast<std::size_t>(work)] = lastRunWrites();
        EXPECT_GT(writes[static_cast<std::size_t>(work)], 0);
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
        // Left to finish, the buying run has bought, or its kills would weigh nothing.
        if (work == Work::Buy) {
            EXPECT_GT(spentOnHerbs(before), 0);
            EXPECT_EQ(before.gold - ledger().gold, spentOnHerbs(before));
        }
        if (work == Work::Mix) {
            EXPECT_GT(herbsUsed(before), 0);
            EXPECT_TRUE(mixesAgree(before));
        }
        return took;
    }

    /// Kills the work after `delay` on a fresh file, then checks the file it left.
    /// Kills that came before the work had ended, and those of them that cut a write short (the file's journal
    /// was left for the next start to roll back).
    int kills = 0;
    int midWrite = 0;
    /// The writes of each kind of work's whole run.
    std::array<long, 4> writes{};

    /// Kills the work on a fresh file after `delay`, or just before its `write`-th write when that is given,
    /// then checks the file it left.
    void killAndCheck(Work work, std::chrono::microseconds delay, long write = 0) {
        SCOPED_TRACE(write > 0 ? fmt::format("{} killed before write {}", workName(work), write)
                               : fmt::format("{} killed after {} us", workName(work), delay.count()));
        prepare(work);
        ASSERT_FALSE(HasFatalFailure());
        const Ledger before = work == Work::Create ? Ledger{} : ledger();
        if (write > 0 ? diedAtWrite(work, write) : killedRun(work, delay)) {
            ++kills;
            if (std::filesystem::exists(savePath() + "-journal"))
                ++midWrite;
        }
        if (!std::filesystem::exists(savePath())) {
            // Killed before the loading screen made the file: the next start makes it.
            ASSERT_EQ(work, Work::Create);
        } else {
            ASSERT_EQ(integrity(), "ok");
            if (work == Work::Buy) {
                EXPECT_EQ(before.gold - ledger().gold, spentOnHerbs(before)) << "gold and goods disagree";
            }
            if (work == Work::Mix) {
                EXPECT_TRUE(mixesAgree(before)) << "herbs and mixes disagree";
            }
        }
        // The game starts on the file: a new player's consent or first tutorial, or the clinic.
        launch(3);
        const auto started = [this] {
            return harness->findShown("AGREE4") || harness->findShown("TutorialScene") || harness->findShown("SETTING");
        };
        for (int i = 0; i < 60 * 40 && !started(); ++i)
            harness->frame();
        EXPECT_TRUE(started()) << "the game did not start";
        harness.reset();
        if (work == Work::Upgrade) {
            EXPECT_EQ(storedNumber("SELECT u_version FROM UserTable;"), 6);
        }
    }
};

TEST_F(KillTest, AKillAtAnyMomentLeavesASoundFileTheGameStartsOn) {
    for (const Work work : {Work::Create, Work::Upgrade, Work::Buy, Work::Mix}) {
        const auto whole = wholeRun(work);
        killAndCheck(work, std::chrono::microseconds(static_cast<long long>(static_cast<double>(whole.count()) * 0.3)));
        killAndCheck(work, {}, 1 + writes[static_cast<std::size_t>(work)] / 2);
        if (HasFailure())
            return;
    }
}

TEST_F(KillTest, ManyKills) {
    const char* wanted = std::getenv("MARLOVEX_KILLS");
    if (wanted == nullptr)
        GTEST_SKIP() << "set MARLOVEX_KILLS to run the long mode";
    const int kills = std::stoi(wanted);
    const char* seed = std::getenv("MARLOVEX_KILL_SEED");
    std::mt19937_64 chance(seed ? std::stoull(seed) : 1);
    const Work works[] = {Work::Create, Work::Upgrade, Work::Buy, Work::Mix};
    std::chrono::microseconds whole[4];
    for (int work = 0; work < 4; ++work)
        whole[work] = wholeRun(works[work]);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // Half of them at a moment in time, half just before one of the run's writes.
        const int work = kill / 2 % 4;
        if (kill % 2 == 0) {
            std::uniform_int_distribution<long long> moment(0, whole[work].count());
            killAndCheck(works[work], std::chrono::microseconds(moment(chance)));
        } else {
            std::uniform_int_distribution<long> write(1, writes[static_cast<std::size_t>(work)]);
            killAndCheck(works[work], {}, write(chance));
        }
    }
    std::printf("%d killed of %d, %d of them in mid-write; whole runs (create, upgrade, buy, mix) of", this->kills,
                kills, midWrite);
    for (const auto& run : whole)
        std::printf(" %lld", static_cast<long long>(run.count()));
    std::printf(" us, writes of");
    for (const long count : writes)
        std::printf(" %ld", count);
    std::printf("\n");
}

} // namespace
} // namespace marlovex::testing
