#pragma once

#include <string>

// The rows that the physician's profile reads for its quest panel: the achievement lines, the main quests of the
// clinic step and the step's recipes. Field names are the column names.

namespace marlovex {

/// An achievement line (`QuestTable`).
struct questItem {
    /// 1 to 9.
    int q_no = 0;
    std::string q_name;
    /// The stage now open, 1 to 5; 6 once every stage is claimed.
    int q_lv = 1;
    /// Progress toward the stage's goal.
    int q_now = 0;
};

/// A main quest of one clinic step (`MainQuest`).
struct mainItem {
    int _no = 0;
    /// The clinic step it belongs to.
    int _level = 0;
    std::string _title;
    std::string _content;
    int _now = 0;
    /// Done once _now reaches it.
    int _limit = 0;
    int _reward = 0;
    /// 1 once its reward is claimed.
    int _clear = 0;
};

/// A recipe of the clinic step, as the quest panel's strip of medicines to find shows it.
struct mainMItem {
    int i_no = 0;
    std::string i_name;
    /// The disease it cures.
    int i_medicine = 0;
    /// 1 once the recipe is known.
    int i_perfect = 0;
};

} // namespace marlovex
