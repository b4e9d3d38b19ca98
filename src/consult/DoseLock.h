#pragma once

#include <optional>

// The clinic gives one medicine at a time. The lock remembers whose dose is pending, so that the outcome of one
// patient can never free the clinic for a second dose while another patient is still drinking.

namespace marlovex {

class DoseLock {
public:
    /// Taken for the patient of that number; refused while any dose is pending.
    bool take(int patientNo);
    /// Freed only by the patient whose dose it holds; any other patient's outcome leaves it taken.
    void release(int patientNo);
    bool held() const { return holder.has_value(); }
    bool heldFor(int patientNo) const { return holder == patientNo; }

private:
    std::optional<int> holder;
};

} // namespace marlovex
