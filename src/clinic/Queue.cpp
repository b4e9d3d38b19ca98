/*
 * Works out a new patient's walk from the queue length, and answers from position and walk state
 * how the line stands and moves up.
 */
#include "clinic/Queue.h"

#include <cmath>

namespace marlovex {

QueueWalk walkIn(float visibleWidth, int queued, float gap) {
    const float count = static_cast<float>(queued);
    // With width 1000, gap 150 and two queued: distance 300, 2 seconds, desk at 400.
    return {visibleWidth / 2 + 100 - count * gap, 3.0f - 0.5f * count, visibleWidth / 2 - 100};
}

bool atDeskPlace(float x, float deskX, float gap) {
    return std::fabs(x - deskX) < gap / 2;
}

QueueMove onQueueAdvance(PatientWalkState state) {
    switch (state) {
    case PatientWalkState::Walking:
        return QueueMove::StepAfterWalk;
    case PatientWalkState::InLine:
        return QueueMove::StepForward;
    case PatientWalkState::AtDesk:
        return QueueMove::WalkOut;
    default:
        break;
    }
    return QueueMove::Stay;
}

} // namespace marlovex
