#pragma once

#include <string>

// What the ward asks of the scene it stands in: sounds, gold, achievement events and the toast. The clinic
// implements it, and so can any scene that shows a ward; the ward finds it through its parent.

namespace marlovex {

class WardHost {
public:
    virtual ~WardHost() = default;
    /// One of the numbered effect sounds.
    virtual void wardSound(int n) = 0;
    /// True: an item got; false: the till.
    virtual void wardTill(bool gotItem) = 0;
    /// Gold in memory and on its label; the ward has stored the change already.
    virtual void wardPay(int cost) = 0;
    /// An achievement event.
    virtual void wardQuestEvent(int code) = 0;
    virtual void wardToast(std::string text) = 0;
};

} // namespace marlovex
