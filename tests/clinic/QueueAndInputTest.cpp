/*
 * Pins down the clinic's queue arithmetic, the meaning of a back key or tab press under open
 * dialogs, the choice of consultation hint and the lookup of sound files. The functions are called
 * with plain values and judged by what they return, so no scene is built. Where priority matters,
 * a case opens a dialog together with lower-ranked ones and names the action that must win.
 */
#include "clinic/InputRules.h"
#include "clinic/Queue.h"
#include "ui/EffectSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace marlovex {
namespace {

TEST(QueueTest, ANewPatientWalksToItsPlaceBehindThoseAhead) {
    const float width = 1080;
    for (int queued = 0; queued < 5; ++queued) {
        // The distance shrinks by 150 for each patient ahead and the time by half a second: with
        // two queued the walk covers 340, ends at 740 and takes 2 seconds. The fifth patient still
        // has 40 to walk, so both values stay positive through the loop.
        const QueueWalk walk = walkIn(width, queued);
        EXPECT_FLOAT_EQ(walk.deskX, 440);
        EXPECT_FLOAT_EQ(width - walk.distance, walk.deskX + 150.0f * static_cast<float>(queued));
        EXPECT_FLOAT_EQ(walk.seconds, 3.0f - 0.5f * static_cast<float>(queued));
    }
    EXPECT_FLOAT_EQ(width - walkIn(width, 4).distance - walkIn(width, 4).deskX, 600);
    // The match allows for float drift on both sides, but a place 150 away must not pass for the
    // desk.
    EXPECT_TRUE(atDeskPlace(440.0001f, 440));
    EXPECT_TRUE(atDeskPlace(439.98f, 440));
    EXPECT_FALSE(atDeskPlace(590, 440));
    EXPECT_FALSE(atDeskPlace(290, 440));
}

TEST(QueueTest, WhenTheDeskPatientLeavesEachOtherPatientMovesByItsWalk) {
    EXPECT_EQ(onQueueAdvance(PatientWalkState::Walking), QueueMove::StepAfterWalk);
    EXPECT_EQ(onQueueAdvance(PatientWalkState::InLine), QueueMove::StepForward);
    EXPECT_EQ(onQueueAdvance(PatientWalkState::AtDesk), QueueMove::WalkOut);
    EXPECT_EQ(onQueueAdvance(PatientWalkState::Gone), QueueMove::Stay);
    EXPECT_EQ(onQueueAdvance(PatientWalkState::Leaving), QueueMove::Stay);
}

TEST(InputRulesTest, TheBackKeyClosesTheTopmostDialogFirst) {
    using A = BackKeyAction;
    // The rows chain the ranking through pairs, such as mixResult over autoMake and autoMake over
    // rareItem. Designated initialisers have to follow the order in which OpenDialogs declares its
    // fields, so reordering those fields stops this table from compiling.
    const struct {
        OpenDialogs open;
        A action;
    } cases[] = {
        {{}, A::OpenQuit},
        {{.rareItem = true}, A::Nothing},
        {{.quit = true, .levelUpShown = true, .consultation = true}, A::CloseQuit},
        {{.levelUpShown = true, .savedAttempts = true}, A::CloseLevelUp},
        {{.savedAttempts = true, .profile = true}, A::CloseSavedAttempts},
        {{.visitorDialog = true, .profile = true}, A::HideVisitorDialog},
        {{.profile = true, .consultation = true}, A::ProfileBack},
        {{.consultation = true, .bedding = true}, A::CloseConsultation},
        {{.bedding = true, .newMedicine = true}, A::CloseBedding},
        {{.newMedicine = true, .mixResult = true}, A::CloseNewMedicine},
        {{.mixResult = true, .autoMake = true}, A::HideMixResult},
        {{.autoMake = true, .rareItem = true}, A::CloseAutoMake},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(backKeyAction(kBackKey, c.open), c.action);
        EXPECT_EQ(backKeyAction(kOtherBackKey, c.open), c.action);
    }
    const OpenDialogs playing{.levelUpShown = true, .levelUpPlaying = true};
    // A playing level-up swallows kBackKey but not kOtherBackKey, the one state tested here in
    // which the two keys differ.
    EXPECT_EQ(backKeyAction(kBackKey, playing), A::Nothing);
    EXPECT_EQ(backKeyAction(kOtherBackKey, playing), A::CloseLevelUp);
    EXPECT_EQ(backKeyAction(7, {}), A::Nothing);
}

TEST(InputRulesTest, TabsAreRefusedUnderOpenDialogsAndAResultPopupIsOnlyHidden) {
    EXPECT_EQ(tabPress({}), TabPress::Switch);
    EXPECT_EQ(tabPress({.consultationOpen = true}), TabPress::Refuse);
    EXPECT_EQ(tabPress({.consultationOpen = true, .mixResultVisible = true}), TabPress::HideMixResult);
    EXPECT_EQ(tabPress({.mixResultVisible = true}), TabPress::HideMixResult);
    EXPECT_EQ(tabPress({.profileVisible = true}), TabPress::Refuse);
    EXPECT_EQ(tabPress({.houseCallScene = true}), TabPress::Refuse);
    EXPECT_EQ(tabPress({.levelUpShown = true}), TabPress::Refuse);
    EXPECT_EQ(tabPress({.rareItemShown = true}), TabPress::Refuse);
    EXPECT_EQ(tabPress({.quitVisible = true}), TabPress::Refuse);
}

TEST(InputRulesTest, TheConsultationOpensWithTheFirstHintStillDue) {
    EXPECT_EQ(firstHintDue({0, 0, 0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(firstHintDue({1, 0, 0, 0, 0, 0, 0, 0}), 1);
    EXPECT_EQ(firstHintDue({1, 1, 1, 1, 1, 1, 1, 0}), 7);
    // With all eight flags set the answer is 0 again, the same as with none set, so the index
    // alone does not tell a caller that a hint is due.
    EXPECT_EQ(firstHintDue({1, 1, 1, 1, 1, 1, 1, 1}), 0);
}

TEST(SoundsTest, NumberedEffectsHaveTheirFilesAndOtherNumbersNone) {
    EXPECT_EQ(effectFile(0), "res/btn_01.wav");
    EXPECT_EQ(effectFile(4), "res/eatmedicine.wav");
    EXPECT_EQ(effectFile(9), "res/successe.wav");
    EXPECT_EQ(effectFile(10), "res/levelup.wav");
    EXPECT_FALSE(effectFile(11));
    EXPECT_FALSE(effectFile(-1));
    EXPECT_EQ(bedEffect(false), "res/cashreg.wav");
}

TEST(SoundsTest, EveryEffectPlayedIsReadAhead) {
    // An effect missing from the list read ahead makes the first press of its button silent.
    std::vector<std::string_view> played(kNumberedEffects.begin(), kNumberedEffects.end());
    // These effects are added by name, so a new one outside kNumberedEffects is checked only once
    // it is listed here.
    played.insert(played.end(),
                  {kHitEffect, kHitsEffect, kPerfectEffect, kInPotEffect, kCoinDropEffect, kCoinGetEffect});
    for (const std::string_view effect : played)
        EXPECT_NE(std::find(kPreloadedEffects.begin(), kPreloadedEffects.end(), effect), kPreloadedEffects.end())
            << effect;
}

} // namespace
} // namespace marlovex
