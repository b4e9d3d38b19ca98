#pragma once

#include "data/records.h"
#include "profile/ProfileRecords.h"

#include <optional>
#include <string>
#include <vector>

// The physician profile's way into the save file. Every operation opens the file, runs its statements as one
// transaction and closes it again. A claim stores its line or quest, its gold and any title it grants together, so
// that the player is never paid without the claim, nor the claim kept without the pay. A read that fails gives no
// list at all, which the quest panel tells apart from a list that is empty.

namespace marlovex {

class velmun_dbrw {
public:
    /// On the save file in the writable directory.
    velmun_dbrw();
    explicit velmun_dbrw(std::string path);

    /// The costumes owned, in table order; their third value is not read.
    std::vector<wearItem> selectWearItem() const;
    /// The needles owned, in table order.
    std::vector<wearItem> selectChimItem() const;
    /// The nine achievement lines in table order; none when they cannot be read.
    std::optional<std::vector<questItem>> selectquestItem() const;
    /// The main quests of a clinic step; none when they cannot be read.
    std::optional<std::vector<mainItem>> selectMainItem(int level) const;
    /// The recipes of a clinic step; none when they cannot be read.
    std::optional<std::vector<mainMItem>> selectMainMItem(int level) const;

    /// Stores the title worn.
    bool updatePlayerTitle(int title) const;
    /// Stores the costume worn (`wear`) or the needle in use.
    bool updateItem(int number, bool wear) const;
    /// Sets the progress of the clinic-upgrade line.
    bool updateNowQuest(int value) const;
    /// A claimed stage: the line one stage on from what the file holds, its progress set to `q_now`, the gold paid
    /// and the title, if any, owned.
    bool levelup(int q_no, int gold, int q_now, std::optional<int> title) const;
    /// A claimed main quest: marked claimed, its gold paid and the title, if any, owned. A quest claimed already
    /// stores nothing.
    bool clearMainQuest(int _no, int gold, std::optional<int> title) const;

private:
    std::string dbPath;
};

} // namespace marlovex
