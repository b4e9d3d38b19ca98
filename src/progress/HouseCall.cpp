/*
 * Draws the patients of a village call and picks the main quest and rare gift that follow a won
 * one. villageReach turns clinic step and skill into limits, which drawVillagePatient rolls within
 * before finishPatient completes the record. Nothing is stored here: the chance source and the
 * owned flags come from the caller, and a gift is only returned, not marked as owned.
 */
#include "progress/HouseCall.h"

#include "clinic/Spawning.h"
#include "data/Numbering.h"
#include "data/imageController.h"
#include "engine/base/Random.h"

namespace marlovex {
namespace {

constexpr int kSoldierJob = 6;
// Skill 199 still gets the narrow reach at step 2; 200 gets the wide one.
constexpr int kSkilledAtSecondStep = 199;

struct Gifts {
    int needle;
    int costume;
    int giver;
};

constexpr Gifts kGentryGifts{7, 15, 11};
constexpr Gifts kPalaceGifts{8, 17, 21};

/// A gentry house gives with a chance of 1 in 101 a roll, the king with 5 in 101.
bool giftHits(int kind, int roll) {
    return kind == 1 ? roll == 1 : roll < 5;
}

/// Costumes are numbered from 0 and needles from 1; their flags are in number order.
bool owns(const std::vector<int>& flags, int item, bool costume) {
    // Needle 7 is looked up at index 6, costume 15 at index 15. A number beyond the list counts as
    // not owned, so a short list does not block a gift.
    const int at = costume ? item : item - 1;
    return at >= 0 && static_cast<std::size_t>(at) < flags.size() && flags[static_cast<std::size_t>(at)] == 1;
}

} // namespace

VillageReach villageReach(int step, int medical) {
    switch (step) {
    case 2:
        return medical > kSkilledAtSecondStep ? VillageReach{11, 19, 19} : VillageReach{9, 14, 19};
    case 3:
        return {13, 29, 18};
    case 4:
        return {18, 39, 17};
    case 5:
        return {18, 50, 16};
    default:
        return {18, 50, 15};
    }
}

patient_item drawVillagePatient(Random& chance, const VillageReach& reach, int variant, int index) {
    patient_item patient;
    patient.p_no = index;
    patient.p_name = chance.roll(0, imageController::kOrdinaryNames);
    int job = chance.roll(0, reach.jobMax);
    int disease = chance.roll(0, reach.diseaseMax);
    patient.p_hp = static_cast<float>(chance.roll(70, 90));
    // The variant replaces the job only after the shared rolls, so variant 0 spends one roll more
    // than the others. Variants other than 0 and 1 keep the job rolled within the reach.
    if (variant == 0)
        job = chance.roll(0, 1);
    else if (variant == 1)
        job = kSoldierJob;

    finishPatient(patient, chance, disease, reach.dangerThreshold, job);
    return patient;
}

std::optional<int> houseCallMainQuest(int step) {
    switch (step) {
    case 2:
        return 4;
    case 3:
        return 7;
    case 4:
        return 10;
    default:
        return std::nullopt;
    }
}

std::optional<HouseCallGift> houseCallGift(Random& chance, int kind, const std::vector<int>& needlesOwned,
                                           const std::vector<int>& costumesOwned) {
    if (kind != 1 && kind != 2)
        return std::nullopt;
    const Gifts& gifts = kind == 1 ? kGentryGifts : kPalaceGifts;
    if (giftHits(kind, chance.roll(0, 100)))
        return owns(needlesOwned, gifts.needle, false) ? std::nullopt
                                                       : std::optional{HouseCallGift{gifts.needle, false, gifts.giver}};
    // Reached only when the needle's roll missed; an owned costume gives nothing.
    if (giftHits(kind, chance.roll(0, 100)) && !owns(costumesOwned, gifts.costume, true))
        return HouseCallGift{gifts.costume, true, gifts.giver};
    return std::nullopt;
}

} // namespace marlovex
