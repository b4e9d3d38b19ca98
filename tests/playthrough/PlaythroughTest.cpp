#include "ClinicPlayer.h"

namespace marlovex::testing {
namespace {

class PlaythroughTest : public ClinicPlayer {};

/// Rounds of play between two restarts of the game.
constexpr int kRoundsPerSession = 150;

TEST_F(PlaythroughTest, ANewPlayerGoesThroughTheTutorialAndReachesTheSecondLevelByTaps) {
    startFirstRun();
    playToTheEnd(false);
    ASSERT_TRUE(harness->runUntil("SETTING", 5));
    ASSERT_NE(clinic(), nullptr);
    checkAtRest();

    for (int round = 0; round < 2000 && Player::u_tear < 2; ++round) {
        playRound();
        if (HasFatalFailure())
            return;
        if (round % 20 == 0)
            checkAtRest();
        if (round > 0 && round % kRoundsPerSession == 0)
            restart();
    }
    dismissPopups();
    checkAtRest();
    EXPECT_GE(Player::u_tear, 2);
    ServiceEvents events = harness->events();
    EXPECT_TRUE(events.missing.empty());
    std::cout << "treated " << treated << ", discharged " << discharged << ", restarts " << restarts << ", checks "
              << checks << ", game time " << harness->time() << " s\n";
}

} // namespace
} // namespace marlovex::testing
