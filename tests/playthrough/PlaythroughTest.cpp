#include "ClinicPlayer.h"

#include <iostream>

namespace marlovex::testing {
namespace {

class PlaythroughTest : public ClinicPlayer {
protected:
    /// The main quests whose reward is still unclaimed, from the save file.
    int unclaimedMainQuests() const {
        Database db(savePath);
        Statement open = db.prepare("SELECT COUNT(*) FROM MainQuest WHERE _clear = 0;");
        return open.step() ? open.integer(0) : -1;
    }
};

/// Rounds of play between two restarts of the game, and in all; a round is one patient or one second's wait.
constexpr int kRoundsPerSession = 600;
constexpr int kRounds = 20000;
/// How often the stores are compared with the file.
constexpr int kRoundsPerCheck = 10;
constexpr int kLastLevel = 20;
constexpr int kLastStep = 6;

// From an empty directory through the consent, the tutorial and the whole clinic by touches and the back key,
// with the game closed and opened again now and then, until the physician stands at the last level in the
// clinic's last step with every main quest claimed.
TEST_F(PlaythroughTest, ANewPlayerPlaysByTapsFromTheConsentToTheLastLevelAndTheLastClinicStep) {
    startFirstRun();
    playToTheEnd(false);
    ASSERT_TRUE(harness->runUntil("SETTING", 5));
    ASSERT_NE(clinic(), nullptr);
    checkAtRest();
    hurryPatients();

    const auto finished = [] { return Player::u_tear >= kLastLevel && Player::u_back >= kLastStep; };
    int sinceRestart = 0;
    for (int round = 0; round < kRounds && !(finished() && unclaimedMainQuests() == 0); ++round) {
        playRound();
        if (HasFatalFailure())
            return;
        // A village call is not at rest: its patients come and go in borrowed beds until it ends.
        if (round % kRoundsPerCheck == 0 && !game().questOn)
            checkAtRest();
        if (round % 100 == 0 || game().questMarkOn)
            claimQuests();
        if (round % 100 == 50)
            buyBlankets();
        if (round % 30 == 15)
            tendField();
        // The player closes the game between house calls.
        if (++sinceRestart >= kRoundsPerSession && !game().questOn) {
            sinceRestart = 0;
            std::cout << "round " << round << ": level " << Player::u_tear << ", step " << Player::u_back << ", gold "
                      << Player::u_gold << ", deaths " << Player::u_death << ", skill " << Player::u_medical
                      << ", treated " << treated << ", claims " << claims << ", house calls " << houseCalls << "\n";
            restart();
        }
    }
    // The last house call is played to its end.
    for (int round = 0; round < 500 && game().questOn; ++round)
        playRound();
    dismissPopups();
    checkAtRest();
    restart();

    EXPECT_EQ(Player::u_tear, kLastLevel);
    EXPECT_EQ(Player::u_back, kLastStep);
    EXPECT_EQ(unclaimedMainQuests(), 0);
    EXPECT_GE(restarts, 3);
    EXPECT_GT(blankets, 0);
    std::cout << "treated " << treated << ", discharged " << discharged << ", house calls " << houseCalls << ", claims "
              << claims << ", blankets " << blankets << ", restarts " << restarts << ", checks at rest " << checks
              << ", game time " << (frames + harness->frames()) / 60 / 60 << " min\n";
}

} // namespace
} // namespace marlovex::testing
