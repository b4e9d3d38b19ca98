#pragma once

#include <array>
#include <span>
#include <string_view>

// The short effects that every screen plays by name (damage and cure marks, coins, ghosts, wish bubbles, level
// badges, the gatherers' looks). Loading registers them once, after the shared sheets are in memory; a screen
// looks a name up in the animation cache and plays it.

namespace marlovex {

class FrameCache;
class AnimationCache;

namespace sharedAnimations {

/// A screen may have registered its own version first; such an entry is kept rather than replaced.
enum class Rule { IfAbsent, Always };

/// One entry: its frames are `pattern` formatted with 1 to `frames`, unless `numbers` lists the frame numbers.
struct Entry {
    std::string_view name;
    std::string_view pattern;
    int frames;
    float delay;
    Rule rule = Rule::Always;
    std::span<const int> numbers = {};
};

inline constexpr std::array<int, 6> kFeverStayFrames{1, 1, 1, 2, 3, 3};

inline constexpr std::array<Entry, 17> kBefore{{
    {"damaged_text", "damaged_text_{:02d}.png", 5, 0.1f, Rule::IfAbsent},
    {"perfect_text", "perfect_text_{:02d}.png", 15, 0.04f, Rule::IfAbsent},
    {"imo_damage", "imo_damage_{:02d}.png", 8, 0.1f, Rule::IfAbsent},
    {"imo_perfect", "imo_perfect_{:02d}.png", 13, 0.06f, Rule::IfAbsent},
    {"perfect_shine", "perfect_shine_{:02d}.png", 6, 0.06f, Rule::IfAbsent},
    {"fever_make", "imo_fever_in_{:02d}.png", 6, 0.1f},
    {"fever_stay", "imo_fever_wait_{:02d}.png", 6, 0.1f, Rule::Always, kFeverStayFrames},
    {"meal_make", "imo_wantmeal_{:02d}.png", 6, 0.1f},
    {"meal_stay", "imo_wantmeal_stay_{:02d}.png", 8, 0.1f},
    {"water_make", "imo_wantwater_{:02d}.png", 9, 0.1f},
    {"water_stay", "imo_wantwater_stay_{:02d}.png", 9, 0.1f},
    {"auto_medicine", "imo_in_autohealing_{:02d}.png", 24, 0.1f},
    {"spincoin", "spincoin_{:02d}.png", 6, 0.08f},
    {"Exclamation", "imo_wantdiagnosis_{:02d}.png", 12, 0.08f},
    {"hp_plus", "hp_plus_{:02d}.png", 6, 0.15f},
    {"upgrade", "upgrade_btn_{:02d}.png", 7, 0.15f},
    {"upgrade_arrow", "upgrade_guide_{:02d}.png", 3, 0.15f},
}};

/// The level badges come between the two single tables: "levelnumber_L", frames "levelLL_num_FF.png".
inline constexpr int kBadgeLevels = 20;
inline constexpr int kBadgeFrames = 8;
inline constexpr float kBadgeDelay = 0.15f;

inline constexpr std::array<Entry, 20> kAfter{{
    {"select_animation", "change_blanket_pointer_{:02d}.png", 5, 0.12f},
    {"nextlevel", "change_blanket_nextlv_{:02d}.png", 5, 0.1f},
    {"makepopup", "medicine_make_popupbase_{:02d}.png", 9, 0.1f},
    {"gemani", "gem_{:02d}.png", 13, 0.08f},
    {"search", "causeofdeath_btn_shine_{:02d}.png", 6, 0.1f},
    {"spinanim", "symptom_unnone_switch_{:02d}.png", 16, 0.1f},
    {"twinkleword", "automake_dizname_cho_{:02d}.png", 2, 0.2f},
    {"bird", "bird_{:02d}.png", 3, 0.3f},
    {"ghostfemaleout", "ghostfemale_fade_{:02d}.png", 19, 0.1f},
    {"ghostmaleout", "ghostmale_fade_{:02d}.png", 19, 0.1f},
    {"maxlevel", "levelmax_{:02d}.png", 8, 0.1f},
    {"niddles", "niddle_shooting_{:02d}.png", 12, 0.07f},
    {"hearts", "heart_{:02d}.png", 10, 0.1f},
    {"death", "death_{:02d}.png", 11, 0.1f},
    {"nowposition", "symptomnote_icon_{:02d}.png", 3, 0.5f},
    {"quest_success", "quest_success_{:02d}.png", 13, 0.15f},
    {"quest_fail", "quest_fail_{:02d}.png", 10, 0.15f},
    {"sengdan", "leveluppop_text_{:02d}.png", 29, 0.12f},
    {"fameicon", "feme_icon_{:02d}.png", 14, 0.1f},
    {"rareitemget", "rareitemget_pop_base_{:02d}.png", 10, 0.1f},
}};

/// The gatherers' four looks, for each of the three kinds K: "workerK_..." from "workerKK_..._FF.png".
struct WorkerLook {
    std::string_view name;
    std::string_view pattern;
    int frames;
    float delay;
};
inline constexpr int kWorkerKinds = 3;
inline constexpr std::array<WorkerLook, 4> kWorkerLooks{{
    {"worker{}_idle", "worker{:02d}_idle_{:02d}.png", 2, 0.5f},
    {"worker{}_play", "worker{:02d}_sleepy_{:02d}.png", 6, 0.25f},
    {"worker{}_surp", "worker{:02d}_surprise_{:02d}.png", 2, 0.5f},
    {"worker{}_work", "worker{:02d}_walkhard_{:02d}.png", 4, 0.25f},
}};

/// How many names one registration leaves in the cache.
inline constexpr int kCount = static_cast<int>(kBefore.size() + kAfter.size()) + kBadgeLevels +
                              kWorkerKinds * static_cast<int>(kWorkerLooks.size());
static_assert(kCount == 69);

/// Registers every entry in order, each frame taken from the loaded sheets; a frame that no sheet holds is
/// reported by the frame cache as a missing asset and shows its stand-in.
void registerAll(FrameCache& frames, AnimationCache& animations);

} // namespace sharedAnimations
} // namespace marlovex
