// Play on a full disk and on a save file that another program holds locked. Nothing the player is shown as done
// may be missing from the file: while no write can land, the gold spent, the medicines made and the mixes that the
// clinic holds must stay those of the file, whatever is tapped. The failed writes are logged, play goes on,
// and once the disk has room again a patient is cured as before.

#include "FullDisk.h"
#include "RoughFixture.h"

#include "clinic/Physician.h"
#include "engine/ui/ListView.h"
#include "supply/SupplyHost.h"
#include "ui/TabBar.h"

#include <optional>

namespace marlovex::testing {
namespace {

/// What the clinic holds in memory of what purchases, mixes and the making of medicines change.
struct Holdings {
    int gold = 0;
    std::map<int, int> doses;
    std::size_t mixes = 0;
    bool operator==(const Holdings&) const = default;
};

/// Whether the clinic shows something bought, mixed or made that the file does not hold: less gold, or more
/// mixes or doses. Gold, fame and skill that a patient's cure brought and that could not be stored are kept for
/// the rest of the day with a line in the log, so more gold in memory than in the file is no fault.
bool showsUnstored(const Holdings& held, const Holdings& stored) {
    if (held.gold < stored.gold || held.mixes > stored.mixes)
        return true;
    for (const auto& [recipe, count] : held.doses)
        if (auto found = stored.doses.find(recipe); found == stored.doses.end() || count > found->second)
            return true;
    return false;
}

std::string describe(const Holdings& held) {
    int doses = 0;
    for (const auto& [recipe, count] : held.doses)
        doses += count;
    return fmt::format("gold {}, {} doses of {} recipes, {} mixes", held.gold, doses, held.doses.size(), held.mixes);
}

class FullDiskTest : public RoughTest {
protected:
    /// A middle-aged clinic open and at rest, with a patient on the way.
    void openClinic() {
        makeSave(Start::Middle);
        launch(5);
        ASSERT_TRUE(harness->runUntil("SETTING", 40));
        harness->wait(2);
    }

    Holdings inMemory() const {
        Holdings held{Player::u_gold, {}, 0};
        if (const GameScene* scene = clinic()) {
            for (const medicine_item& recipe : scene->medicines)
                held.doses[recipe.i_no] = recipe.i_have;
            held.mixes = scene->dkMedicines.size();
        }
        return held;
    }

    Holdings inFile() const {
        Holdings held{storedNumber("SELECT u_gold FROM UserTable;"), {}, 0};
        Database db(savePath());
        Statement rows = db.prepare("SELECT i_no, i_have FROM MedicineTable WHERE i_perfect = 1;");
        while (rows.step())
            held.doses[rows.integer(0)] = rows.integer(1);
        held.mixes = static_cast<std::size_t>(storedNumber("SELECT count(*) FROM DKMedicineTable;"));
        return held;
    }

    bool showsText(std::string_view text) const {
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.text == text)
                return true;
        return false;
    }

    void tapTab(Tab tab) {
        for (const TabEntry& entry : kTabs)
            if (entry.tab == tab)
                harness->tap(Vec2(1080 - entry.fromRight, 1920 - kTabBarBelowTop + 40));
        harness->wait(1);
    }

    /// Rough play while nothing can be written: after every input the clinic still holds what the file holds.
    void playWhileRefused(const Holdings& stored, std::uint64_t seed, int inputs) {
        ASSERT_EQ(inMemory(), stored) << describe(inMemory()) << " against " << describe(stored);
        SeededRandom chance(seed);
        RoughTally tally;
        for (int input = 0; input < inputs && harness->isRunning(); ++input) {
            roughInput(chance);
            if (clinic() == nullptr)
                continue;
            const Holdings held = inMemory();
            ASSERT_FALSE(showsUnstored(held, stored)) << "after input " << input << ": the clinic holds "
                                                      << describe(held) << " while the file holds " << describe(stored);
        }
    }
};

/// A stored change the player makes by taps, from the room it is made in (none for the front room), on the save
/// file of `start` with what `prepare` adds to it; `approach` takes the steps before it that read the file.
struct Deed {
    const char* name;
    Start start;
    std::optional<Tab> room;
    void (*make)(Harness& harness);
    void (*prepare)(const std::string& save) = nullptr;
    void (*approach)(Harness& harness) = nullptr;
};

void buyAHerb(Harness& harness) {
    harness.tap("BUY");
    harness.tap("OKAY");
}

/// Two herbs of the first column pulled down into the pot, and mixed.
void mixTwoHerbs(Harness& harness) {
    for (const float y : {1200.0f, 950.0f}) {
        harness.press({165, y});
        for (const Vec2 to : {Vec2(165, y - 50), Vec2(165, y - 120), Vec2(500, 550)})
            harness.move(to);
        harness.release();
    }
    harness.tap("MIX");
}

/// The first main quest's goal reached, so that its reward waits in the profile's quest list.
void reachFirstQuest(const std::string& save) {
    ASSERT_TRUE(dbrw(save).updateMainQ(100, 0, true));
}

/// Where the first shown node that `place` finds a point for lies, looked for before anything is tapped: a tap
/// may take nodes of the list away.
template <typename Place>
std::optional<Vec2> findPlace(Harness& harness, Place place) {
    for (const NodeInfo& node : harness.tree())
        if (std::optional<Vec2> point = place(node))
            return point;
    return std::nullopt;
}

/// The profile opened by a tap on the physician.
void openProfile(Harness& harness) {
    const auto physician = findPlace(harness, [](const NodeInfo& node) -> std::optional<Vec2> {
        if (const auto* scene = dynamic_cast<const GameScene*>(node.node); scene && scene->velmun)
            return scene->velmun->touchRect.centre();
        return std::nullopt;
    });
    ASSERT_TRUE(physician.has_value());
    harness.tap(*physician);
    harness.wait(0.5);
}

/// The first main quest's reward claimed in the profile's quest list.
void claimFirstQuest(Harness& harness) {
    const auto claim = findPlace(harness, [](const NodeInfo& node) -> std::optional<Vec2> {
        if (const auto* list = dynamic_cast<const ListView*>(node.node); list && node.name == "QUESTLIST")
            if (const Node* row = list->item(1))
                return row->child("PBACK")->worldBox().centre();
        return std::nullopt;
    });
    ASSERT_TRUE(claim.has_value());
    harness.tap(*claim);
}

const Deed kDeeds[] = {{"a herb bought", Start::Middle, Tab::Store, buyAHerb},
                       {"a mix", Start::Middle, Tab::Pharmacy, mixTwoHerbs},
                       {"a quest claimed", Start::Early, std::nullopt, claimFirstQuest, reachFirstQuest, openProfile}};

TEST_F(FullDiskTest, NothingBoughtMixedOrClaimedIsShownDoneThatTheFullDiskOrALockKeptFromTheFile) {
    for (const Deed& deed : kDeeds) {
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(fmt::format("{} on a {}", deed.name, locked ? "locked file" : "full disk"));
            folder = std::make_unique<TempDirectory>();
            makeSave(deed.start);
            if (deed.prepare)
                deed.prepare(savePath());
            launch(5);
            ASSERT_TRUE(harness->runUntil("SETTING", 40));
            harness->wait(2);
            if (deed.room)
                tapTab(*deed.room);
            if (deed.approach)
                deed.approach(*harness);
            const Holdings before = inFile();
            ASSERT_EQ(inMemory(), before);
            {
                std::optional<FullDisk> disk;
                std::optional<Database> holder;
                if (locked) {
                    holder.emplace(savePath());
                    ASSERT_TRUE(holder->execute("BEGIN EXCLUSIVE;"));
                } else {
                    disk.emplace();
                }
                deed.make(*harness);
                harness->wait(0.3);
                EXPECT_TRUE(showsText(kNotStoredText));
                EXPECT_EQ(inMemory(), before);
                if (!locked) {
                    EXPECT_GT(FullDisk::refusedWrites(), 0);
                }
            }
            EXPECT_EQ(inFile(), before);
            // With room again the same deed is stored and shown.
            harness->wait(3);
            deed.make(*harness);
            harness->wait(3);
            EXPECT_NE(inFile(), before);
            EXPECT_EQ(inMemory(), inFile());
            harness.reset();
        }
    }
}

TEST_F(FullDiskTest, RoughPlayOnAFullDiskShowsNothingDoneThatWasNotStoredAndPlayGoesOnAfterwards) {
    makeSave(Start::Middle);
    const Holdings stored = inFile();
    {
        // Full from the start on: the clinic opens all the same.
        FullDisk disk;
        launch(5);
        ASSERT_TRUE(harness->runUntil("SETTING", 40));
        playWhileRefused(stored, 21, 400);
        EXPECT_GT(FullDisk::refusedWrites(), 0);
    }
    harness.reset();
    EXPECT_EQ(integrity(), "ok");
    EXPECT_TRUE(cureByTaps(22));
}

TEST_F(FullDiskTest, RoughPlayOnALockedFileShowsNothingDoneThatWasNotStored) {
    openClinic();
    {
        const Holdings stored = inFile();
        Database holder(savePath());
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE;"));
        playWhileRefused(stored, 31, 300);
    }
    harness.reset();
    EXPECT_EQ(integrity(), "ok");
    EXPECT_TRUE(cureByTaps(32));
}

} // namespace
} // namespace marlovex::testing
