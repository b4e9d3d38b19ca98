/*
 * Puts the quest state back to its start and copies a loaded player row into Player's static
 * fields, passing values used as positions through boundedIndex and taking plain amounts
 * unchanged.
 */
#include "data/Player.h"

namespace marlovex {

void Player::InitData() {
    Quest.fill(kQuestStages.low);
    mainQuest.fill(0);
}

void Player::applyRow(const PlayerRow& row) {
    u_version = row.u_version;
    u_gem = row.u_gem;
    u_gold = row.u_gold;
    u_fame = row.u_fame;
    u_wear = boundedIndex(row.u_wear, kCostumes, "costume worn");
    u_weapon = boundedIndex(row.u_weapon, kNeedles, "needle in use");
    u_back = boundedIndex(row.u_back, kClinicSteps, "clinic step");
    // Taken as stored, not recomputed from the costume and title.
    u_goldup = row.u_goldup;
    u_title = boundedIndex(row.u_title, kTitles, "title worn");
    u_death = row.u_death;
    u_medical = row.u_medical;
    u_sound = row.u_sound;
    u_tear = boundedIndex(row.u_tear, kLevels, "physician level");
}

} // namespace marlovex
