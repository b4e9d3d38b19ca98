#pragma once

#include "data/Numbering.h"
#include "data/seed.h"

#include <array>
#include <string_view>

// The physician in memory: a copy of the player row, how this run entered play, the stages of the achievement
// lines and the claimed flags of the current main quests, with the constant tables of costumes and needles.
// Screens read it directly; a screen that changes a value stores it in the save file and sets the field itself.

namespace marlovex {

/// The player row's values that the game keeps in memory.
struct PlayerRow {
    int u_version = 1;
    int u_gem = 5;
    int u_gold = 1000;
    int u_fame = 0;
    int u_wear = 1;
    int u_weapon = 1;
    int u_back = 1;
    int u_goldup = 0;
    int u_title = 0;
    int u_death = 0;
    int u_medical = 0;
    int u_sound = 1;
    int u_tear = 1;
};

/// The values before the row is loaded. The first tutorial plays with them, so its physician has 1000 gold where a
/// new save file holds 5000.
inline constexpr PlayerRow kLoadTimePlayer{};

/// How this run entered play.
enum class StartKind : int {
    NotYet = 0,
    /// The first tutorial, which starts the music and loads the sounds itself.
    FirstTutorial = 1,
    Clinic = 2,
};

struct Player {
    static inline int u_version = kLoadTimePlayer.u_version;
    static inline int u_gem = kLoadTimePlayer.u_gem;
    static inline int u_gold = kLoadTimePlayer.u_gold;
    /// Fame toward the next level.
    static inline int u_fame = kLoadTimePlayer.u_fame;
    /// Costume worn, from 1.
    static inline int u_wear = kLoadTimePlayer.u_wear;
    /// Needle in use, from 1.
    static inline int u_weapon = kLoadTimePlayer.u_weapon;
    /// Clinic step, 1 to 6.
    static inline int u_back = kLoadTimePlayer.u_back;
    /// Income bonus in percent: the worn costume's plus the worn title's.
    static inline int u_goldup = kLoadTimePlayer.u_goldup;
    static inline int u_title = kLoadTimePlayer.u_title;
    static inline int u_death = kLoadTimePlayer.u_death;
    static inline int u_medical = kLoadTimePlayer.u_medical;
    /// 1 sound on, 0 off.
    static inline int u_sound = kLoadTimePlayer.u_sound;
    /// Physician level, 1 to 20.
    static inline int u_tear = kLoadTimePlayer.u_tear;

    static inline StartKind u_start = StartKind::NotYet;
    /// The stage of achievement line q_no at entry q_no - 1.
    static inline std::array<int, kQuestLineCount> Quest{1, 1, 1, 1, 1, 1, 1, 1, 1};
    /// The claimed flags of the current clinic step's main quests, in row order; entry 0 is the skill quest.
    static inline std::array<int, kMainQuestsPerStep> mainQuest{};

    // Costumes, by u_wear - 1.
    /// Frames of the physician figure's animation in the costume, and the seconds each is shown.
    static constexpr std::array<int, kCostumeCount> velmunCount{2,  2,  2,  2,  2, 2,  2,  2,  12,
                                                                12, 16, 12, 12, 8, 12, 16, 12, 12};
    static constexpr std::array<float, kCostumeCount> velmundelay{0.5f,  0.5f,  0.5f,  0.5f,   0.5f,   0.5f,
                                                                  0.5f,  0.5f,  0.25f, 0.25f,  0.125f, 0.25f,
                                                                  0.25f, 0.25f, 0.25f, 0.125f, 0.25f,  0.25f};
    /// Income bonus in percent.
    static constexpr std::array<int, kCostumeCount> wearCount{0,  5,  5,  10, 10, 10, 15, 10,  20,
                                                              15, 20, 15, 20, 20, 50, 35, 150, 50};
    /// Medical-skill bonus. The dark costume's 150 is what the game applies, though its level-up popup shows 0.
    static constexpr std::array<int, kCostumeCount> wearMedicine{10,  20,  30,  50,  100, 130, 150, 200, 150,
                                                                 200, 200, 300, 300, 500, 60,  250, 150, 500};
    static constexpr std::array<std::string_view, kCostumeCount> wearName{
        "너덜한 의복",     "허름한 의복",       "삼베 의복",           "무명 의복",     "모양갖춘 의복",
        "비단 의복",       "자수박힌 비단의복", "의관 의복",           "비단의관 의복", "고위관직 의복",
        "한양최고의 의복", "서양식 가운",       "명인의 의복",         "벨문의 의복",   "산적 의복",
        "용의 의복",       "어둠의 의복",       seed::kLastCostumeName};

    // Needles, by u_weapon - 1.
    /// Medical skill needed to use the needle.
    static constexpr std::array<int, kNeedleCount> chimCount{0, 100, 200, 700, 1500, 0, 0, 0};
    /// Health that one treatment with it restores.
    static constexpr std::array<int, kNeedleCount> chimHp{2, 5, 10, 20, 30, 25, 30, 35};
    static constexpr std::array<std::string_view, kNeedleCount> weaponName{
        "낡은 침", "평범한 침", "고급 침", "최고급 침", "장인의 침", "매혹의 침", "용자수 침", "벨문의 침"};

    /// Every achievement line back at its first stage and no main quest claimed; the tables are constant. Called
    /// before the player row is loaded by the clinic and by the tutorial.
    static void InitData();

    /// Takes the values of a player row, every one of them used as a position bounded to its range first.
    static void applyRow(const PlayerRow& row);
};

} // namespace marlovex
