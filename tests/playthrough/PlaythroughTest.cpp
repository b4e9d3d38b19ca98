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
    // The village's and the gentry's calls are played, and the king's once the inspector's title has been won
    // and worn for a while; most of each kind are won.
    constexpr int kRoyalRounds = 300;
    for (std::size_t kind = 0; kind < callsWon.size(); ++kind) {
        if (kind < 2 || royalRounds >= kRoyalRounds) {
            EXPECT_GT(callsWon[kind], 0) << "house calls of kind " << kind;
        }
        if (callsWon[kind] + callsLost[kind] > 0) {
            EXPECT_GT(callsWon[kind], callsLost[kind]) << "house calls of kind " << kind;
        }
    }
    EXPECT_GT(callChecks, 0) << "the clinic was never seen at rest on a house call";
    std::cout << "treated " << treated << ", discharged " << discharged << ", claims " << claims << ", blankets "
              << blankets << ", restarts " << restarts << ", checks at rest " << checks << " (" << callChecks
              << " on house calls), game time " << static_cast<int>(gameSeconds() / 60) << " min\n"
              << "house calls: " << callFigures() << "; " << callGifts << " gifts; " << royalRounds
              << " rounds under the inspector's title\n";
}

} // namespace
} // namespace marlovex::testing
