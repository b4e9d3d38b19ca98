#include "records/SearchOdds.h"

namespace marlovex {

int searchThreshold(int skill) {
    // Single precision on purpose: the threshold steps exactly where the players have always seen it step.
    return static_cast<int>(static_cast<float>(skill) * 0.005f + 30.0f);
}

bool searchFinds(int skill, int roll) {
    return roll < searchThreshold(skill);
}

} // namespace marlovex
