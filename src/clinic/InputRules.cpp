/*
 * Turns flags gathered by the caller into one decision and keeps nothing between calls. The checks
 * run from top to bottom and the first match answers, so their order is the priority among open
 * dialogs.
 */
#include "clinic/InputRules.h"

namespace marlovex {

BackKeyAction backKeyAction(int key, const OpenDialogs& open) {
    if (key != kBackKey && key != kOtherBackKey)
        return BackKeyAction::Nothing;
    // Stands ahead of the dialog checks, so this key closes nothing at all until the level-up has
    // played.
    if (key == kBackKey && open.levelUpPlaying)
        return BackKeyAction::Nothing;
    if (open.quit)
        return BackKeyAction::CloseQuit;
    if (open.levelUpShown)
        return BackKeyAction::CloseLevelUp;
    if (open.savedAttempts)
        return BackKeyAction::CloseSavedAttempts;
    if (open.visitorDialog)
        return BackKeyAction::HideVisitorDialog;
    if (open.profile)
        return BackKeyAction::ProfileBack;
    if (open.consultation)
        return BackKeyAction::CloseConsultation;
    if (open.bedding)
        return BackKeyAction::CloseBedding;
    if (open.newMedicine)
        return BackKeyAction::CloseNewMedicine;
    if (open.mixResult)
        return BackKeyAction::HideMixResult;
    if (open.autoMake)
        return BackKeyAction::CloseAutoMake;
    // A rare item keeps the quit dialog from opening.
    return open.rareItem ? BackKeyAction::Nothing : BackKeyAction::OpenQuit;
}

TabPress tabPress(const TabBlockers& blockers) {
    // A visible mix result is hidden even when the consultation or profile blocks the press too.
    if (blockers.consultationOpen || blockers.profileVisible || blockers.mixResultVisible)
        return blockers.mixResultVisible ? TabPress::HideMixResult : TabPress::Refuse;
    if (blockers.houseCallScene || blockers.levelUpShown || blockers.rareItemShown || blockers.quitVisible)
        return TabPress::Refuse;
    return TabPress::Switch;
}

// With hints 0 and 1 given and 2 not, the result is 2.
int firstHintDue(const std::array<int, 8>& hintsGiven) {
    for (std::size_t n = 0; n < hintsGiven.size(); ++n)
        if (hintsGiven[n] == 0)
            return static_cast<int>(n);
    return 0;
}

} // namespace marlovex
