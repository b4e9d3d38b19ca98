/*
 * Compares each timer's stamp with the frame's time and reports what fell due, restarting only the
 * timers that fired.
 */
#include "clinic/LoopTimers.h"

#include "supply/Bird.h"

namespace marlovex {
namespace {

bool fire(std::int64_t& stamp, std::int64_t now, bool due) {
    if (due)
        stamp = now;
    return due;
}

} // namespace

LoopDue LoopTimers::frame(std::int64_t now, const LoopConditions& conditions) {
    if (!started()) {
        // `now` must not be 0 here, or the next frame would count as the first again.
        tickTime = spawnTime = secondTime = birdTime = speedHintTime = now;
        return {};
    }
    LoopDue due;
    due.tick = fire(tickTime, now, now - tickTime >= kTickMs);
    // A house call leaves the stamp alone, so an overdue arrival fires on the first frame after
    // it.
    due.spawn = fire(spawnTime, now,
                     spawnDue(now - spawnTime, conditions.spawnIntervalMs, conditions.speed) && !conditions.houseCall);
    due.bird = fire(birdTime, now, birdDue(now - birdTime));
    due.speedHint = fire(speedHintTime, now, now - speedHintTime >= kSpeedHintMs && conditions.hintDue);
    due.second = fire(secondTime, now, now - secondTime > kSecondAfterMs);
    return due;
}

} // namespace marlovex
