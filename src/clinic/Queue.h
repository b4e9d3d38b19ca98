#pragma once

// The desk queue: where a new patient walks to, how long it takes, how the desk place is told from the places
// behind it, and what each patient does when the one at the desk leaves.

namespace marlovex {

/// Where a queue patient is in its walk.
enum class PatientWalkState : int {
    Walking = 0,
    InLine = 1,
    AtDesk = 2,
    /// Walked off; the loop removes it.
    Gone = 3,
    Leaving = 4,
};

inline constexpr float kQueueGap = 150;
/// The height of the queue patients' feet.
inline constexpr float kQueueY = 1530;

/// A new patient's walk in from the right edge: it ends at the desk plus one gap for every patient ahead.
struct QueueWalk {
    float distance;
    float seconds;
    float deskX;
};
QueueWalk walkIn(float visibleWidth, int queued, float gap = kQueueGap);

/// Walks leave a little float error; a patient within half a gap of the desk stands at it.
bool atDeskPlace(float x, float deskX, float gap = kQueueGap);

/// What a queue patient does when the desk patient leaves.
enum class QueueMove {
    /// Still walking: one more place once its walk ends.
    StepAfterWalk,
    StepForward,
    /// The desk patient walks out.
    WalkOut,
    Stay,
};
QueueMove onQueueAdvance(PatientWalkState state);

} // namespace marlovex
