#pragma once

#include "data/Numbering.h"
#include "data/records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The clinic's and the tutorial's way into the save file. Each operation is whole by itself: it opens the file,
// runs its statements as one transaction and closes it again, so it is stored entirely or not at all. A write
// tells its caller whether it was stored; a read that finds no row gives no record, an empty list or 0. Nothing
// here changes Player or any screen: the caller does that once the file has what it should.

namespace marlovex {

class Random;

/// An achievement line after one more event: its stage and its progress.
struct QuestProgress {
    int q_lv = 0;
    int q_now = 0;
};

class dbrw {
public:
    /// The save file in the writable directory.
    dbrw();
    explicit dbrw(std::string path);

    const std::string& path() const { return dbPath; }

    // The player row.
    /// Stores the first-run state.
    bool updateDb(int first);
    /// The stored first-run state; 0 when there is no player row.
    int selectDb() const;
    /// Loads the player row and the stages of the achievement lines into Player, bounding every value that is a
    /// position; false, with Player as it was, when there is no row to read.
    bool selectUser() const;
    bool updateDeath();
    /// The clinic's next step.
    bool updateBack();
    /// Adds to the medical skill; the second value is not used.
    bool updatePlayer(int medical, int unused);
    /// Fame and gold in one. A fame of exactly kLevelUpFame is the level-up: fame back to 0 and the level one up.
    /// Gold below 0 adds nothing.
    bool updateFame(int fame, int gold);
    /// Adds gold; an amount below 0 or above kMostGoldAtOnce adds nothing. The second value is not used.
    bool updateGold(int amount, int unused);
    /// The stored gold back to kResetGold, after the player's gold has gone below 0.
    bool updateResetGold();
    /// A won house call's reward with one more of the step's house-call main quest, when it has one.
    bool updateHouseCallWin(int gold, std::optional<int> mainQuest);
    /// A ward discharge's pay, fame and skill with the progress of one main quest.
    bool updateGetMoney(int fame, int gold, int medical, int now, int no);

    // Main quests and achievement lines.
    /// Sets one main quest's progress, or adds to it.
    bool updateMainQ(int now, int no, bool set);
    /// Loads the claimed flags of the step's main quests into Player::mainQuest in row order; entries beyond
    /// the rows found keep their values. False when nothing could be read.
    bool selectMainItem(int level) const;
    /// One more event on an achievement line; its stage and new progress once stored, none when the line is
    /// not there or nothing was stored.
    std::optional<QuestProgress> updqteQuest(int q_no);
    /// Sets the progress of the bedding line.
    bool updateBedQuest(int q_now);

    // Titles, costumes and needles.
    std::vector<titleItem> selectTitle() const;
    bool updateTitleNow(int t_no);
    bool updateTitleHave(int t_no);
    /// The owned flags of every costume, in table order.
    std::vector<int> selectWear() const;
    /// The owned flags of every needle, in table order.
    std::vector<int> selectChim() const;
    /// A costume by its row number, or a needle by its number; its third value is not read.
    std::optional<wearItem> selectWearItem(int i_no, bool costume) const;
    /// Marks a costume (needle 0) or a needle (anything else) owned.
    bool updateItem(int i_no, int needle);

    // First-time hints and curios.
    /// The eight hint flags; none when there is no row.
    std::optional<std::array<int, kHintCount>> selectFirstArg() const;
    /// Marks hint 0 to 7 as shown.
    bool updateFirstArg(int index);
    /// One more of the curio. Gives how many there were before, once stored; the first one also sets its new
    /// mark. None when the curio is not there or nothing was stored.
    std::optional<int> updateCollect(int c_no);

    // Recipes.
    /// The recipes the player knows, in table order.
    std::vector<medicine_item> selectM() const;
    /// How many known recipes cure the disease; 0 also when it cannot be read.
    int selectPerfect(int i_medicine) const;
    /// A disease of the step whose recipe is not known yet: the rows are walked in order and each is taken with
    /// a chance of one in three, the last when none was; kNone when there is none.
    int selectMedicine(int level, Random& chance) const;
    /// The herbs of every recipe for the disease, joined end to end in row order.
    std::vector<int> getAnswerHerb(int i_medicine) const;
    /// One dose of the recipe used up.
    bool deleteMedicine(int i_no);
    /// Marks the recipe known and gives it as stored; none when it is not there or nothing was stored.
    std::optional<medicine_item> updateMedicine(int i_no);
    /// Marks the recipe's book bought and the recipe known, and gives it as stored.
    std::optional<medicine_item> updateBuyMedicine(int i_no);

    // Player-made medicines.
    std::vector<dkmedicine_item> selectDK() const;
    bool deleteDK(int i_no);

    // Herbs.
    /// The numbers of every herb of at most that rarity, in table order.
    std::vector<int> getHerb(int i_rare) const;
    /// The herb's symptom and adverse effect as the first two numbers of a bed_item, the third 0.
    std::optional<bed_item> selectHerb(int i_no) const;
    /// Makes the adverse effects of the herbs known.
    bool updateHerb(const std::vector<int>& herbs);

    // Death records.
    /// Oldest first.
    std::vector<result_item> selectR() const;
    /// Stores the record and gives its new row number; none when it was not stored.
    std::optional<int> insertResult(const result_item& item);
    /// The searched record goes and the herb's adverse effect becomes known. A herb number that is no herb
    /// changes no herb.
    bool updatesResult(int i_no, int herb);

    // Saved mixing attempts.
    /// The disease's attempts, newest first.
    std::vector<saveItem> selectS(int s_medicine) const;
    /// Stores the attempt unless the same herbs are stored for the same disease already. True when the file holds
    /// it afterwards, either way.
    bool insertSave(const saveItem& item);

    // In-patients and the patient counter.
    /// The next patient number, counted up once stored; none without a player row or when nothing was stored.
    std::optional<int> patientNo();
    std::vector<patient_item> selectPatient() const;
    bool insertPatient(const patient_item& item);
    /// Rewrites what changes while the patient lies in bed: symptom states, health and the state columns.
    bool updatePatient(const patient_item& item);
    bool deletePatient(int p_no);

    /// The fame that means a level-up to updateFame.
    static constexpr int kLevelUpFame = 1000;
    static constexpr int kMostGoldAtOnce = 100000;
    static constexpr int kResetGold = 5000;

private:
    std::string dbPath;
};

} // namespace marlovex
