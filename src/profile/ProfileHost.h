#pragma once

#include <string>
#include <string_view>

// What the physician's profile asks of the scene it stands in: its sounds and toast, the gold label, the physician
// figure in the front room, and the clinic's growth to its next step. The clinic implements it; the profile finds
// it through its parent.

namespace marlovex {

/// Shown in place of the news of a claim, or of a title, costume or needle chosen, that the save file refused.
inline constexpr std::string_view kProfileNotStored = "저장에 실패했습니다.";

class ProfileHost {
public:
    virtual ~ProfileHost() = default;
    /// One of the numbered effect sounds.
    virtual void profileSound(int n) = 0;
    virtual void profileToast(std::string text) = 0;
    /// The profile has added a claimed reward to the gold in memory and stored it: the gold label follows.
    virtual void profileGoldChanged() = 0;
    /// A new costume is worn and its figure animation registered: the front room's physician changes with it.
    virtual void profileCostumeChanged() = 0;
    /// The upgrade button was pressed: the clinic grows to its next step.
    virtual void profileUpgrade() = 0;
};

} // namespace marlovex
