#include "ClinicPlayer.h"

#include <iostream>

namespace marlovex::testing {
namespace {

class PlaythroughTest : public ClinicPlayer {};

// From an empty directory through the consent, the tutorial and the whole clinic by touches and the back key,
// with the game closed and opened again now and then, until the physician stands at the last level in the
// clinic's last step with every main quest claimed.
TEST_F(PlaythroughTest, ANewPlayerPlaysByTapsFromTheConsentToTheLastLevelAndTheLastClinicStep) {
    playThrough();
    if (HasFatalFailure())
        return;

    EXPECT_EQ(Player::u_tear, kLastLevel);
    EXPECT_EQ(Player::u_back, kLastStep);
    EXPECT_EQ(unclaimedMainQuests(), 0);
    EXPECT_GE(restarts, 3);
    EXPECT_GT(blankets, 0);
    std::cout << "treated " << treated << ", discharged " << discharged << ", house calls " << houseCalls << ", claims "
              << claims << ", blankets " << blankets << ", restarts " << restarts << ", checks at rest " << checks
              << ", game time " << static_cast<int>(gameSeconds() / 60) << " min\n";
}

} // namespace
} // namespace marlovex::testing
