#pragma once

#include "data/records.h"

#include <optional>
#include <vector>

// The rules of a house call: who lies in the village's borrowed beds, what a won call pays and counts, and the
// rare needle or costume that a grateful gentry house or the king may give.

namespace marlovex {

class Random;

/// How far a village patient's draws reach at a clinic step.
struct VillageReach {
    int jobMax = 9;
    int diseaseMax = 14;
    /// A roll from 0 to 20 below it gives symptoms that name the disease.
    int dangerThreshold = 19;
};

/// The reach at a clinic step; a skilled physician at the second step meets a wider village.
VillageReach villageReach(int step, int medical);

/// The village patient number `index` of a call of `variant`: the first variant's village has only the first
/// two jobs, the second's are all soldiers.
patient_item drawVillagePatient(Random& chance, const VillageReach& reach, int variant, int index);

/// The reward that a won call pays; a reward out of the offered range pays nothing.
constexpr int paidReward(int reward) {
    return reward < 0 || reward > 100000 ? 0 : reward;
}

/// The step's house-call main quest that a won call advances; the last two steps have none.
std::optional<int> houseCallMainQuest(int step);

/// A rare gift after a won gentry (kind 1) or palace (kind 2) call.
struct HouseCallGift {
    /// A costume's or a needle's number.
    int item = 0;
    bool costume = false;
    /// Who gives it, as the gift's popup names them.
    int giver = 0;
};

/// The needle is rolled first; when it is already owned nothing is given and no costume is rolled. The owned flags
/// are in number order: costumes from number 0, needles from number 1.
std::optional<HouseCallGift> houseCallGift(Random& chance, int kind, const std::vector<int>& needlesOwned,
                                           const std::vector<int>& costumesOwned);

} // namespace marlovex
