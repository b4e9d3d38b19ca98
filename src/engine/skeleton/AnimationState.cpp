/*
 * Moves animations along numbered tracks and records what happens on the way as notices. The calls
 * that set or clear tracks add at most end notices to the list; `update` runs each track through
 * `advance` and `play`, which add the others, and then sends the list. `apply` reads the times
 * reached, so it belongs after `update`. Entries point into the skeleton data, which `data_` keeps
 * alive.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>

namespace marlovex {

AnimationState::AnimationState(Ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::Entry AnimationState::makeEntry(const std::string& animation, bool loop, float delay) const {
    Entry entry;
    entry.name = animation;
    entry.loop = loop;
    entry.delay = std::max(delay, 0.0f);
    if (data_) {
        entry.animation = data_->animation(animation);
        // A skeleton that failed to load has said so already; one that loaded lacks only this animation.
        if (!entry.animation)
            logError("the skeleton has no animation \"{}\"", animation);
    }
    return entry;
}

void AnimationState::setAnimation(int track, const std::string& animation, bool loop) {
    Track& state = tracks_[track];
    // The old animation's end enters the list here, ahead of the new one's start, which `play`
    // adds at the next update.
    endPlaying(track, state);
    state.queue.clear();
    state.playing = makeEntry(animation, loop, 0);
}

void AnimationState::addAnimation(int track, const std::string& animation, bool loop, float delay) {
    tracks_[track].queue.push_back(makeEntry(animation, loop, delay));
}

void AnimationState::clearTracks() {
    for (auto& [track, state] : tracks_)
        endPlaying(track, state);
    tracks_.clear();
}

// An entry that `play` has marked as ended already has its end notice and gets no second one.
void AnimationState::endPlaying(int track, Track& state) {
    // One that never started is dropped unheard, so that every start is matched by one end.
    if (state.playing && state.playing->started && !state.playing->ended)
        notices_.push_back({Notice::Kind::End, track, {}, 0});
    state.playing.reset();
}

void AnimationState::update(float seconds) {
    seconds = std::max(seconds, 0.0f);
    for (auto& [track, state] : tracks_)
        advance(track, state, seconds);
    // The list is emptied before any listener runs, because a listener may call `setAnimation`,
    // which can append to `notices_`. Such a notice goes out with the next update.
    std::vector<Notice> due;
    due.swap(notices_);
    send(due);
}

// Time that one animation leaves over is spent on the next within the same call. With a step of
// 0.5, 0.2 left to play and a follower delayed by 0.1, `play` returns 0.3, the delay takes 0.1 and
// the follower starts with 0.2.
void AnimationState::advance(int track, Track& state, float seconds) {
    for (;;) {
        if (!state.playing || state.playing->ended) {
            if (state.queue.empty())
                return;
            // The finished animation keeps its last pose while the next one waits out its delay.
            Entry& next = state.queue.front();
            if (next.delay > seconds) {
                next.delay -= seconds;
                return;
            }
            seconds -= next.delay;
            next.delay = 0;
            // Moved out before the pop, since `next` refers to the front of the queue.
            state.playing = std::move(next);
            state.queue.pop_front();
        }
        seconds = play(track, *state.playing, seconds, !state.queue.empty());
        if (!state.playing->ended)
            return;
    }
}

float AnimationState::play(int track, Entry& entry, float seconds, bool followed) {
    if (!entry.started) {
        entry.started = true;
        notices_.push_back({Notice::Kind::Start, track, entry.name, 0});
    }
    // `nextEvent` marks the first key not yet sent. The scan stops at the first later key, so it
    // relies on keys sorted by time; a key exactly at `time` counts as passed.
    const auto passEventsUpTo = [&](float time) {
        if (!entry.animation)
            return;
        const auto& keys = entry.animation->events;
        for (; entry.nextEvent < keys.size() && keys[entry.nextEvent].time <= time; ++entry.nextEvent)
            notices_.push_back({Notice::Kind::Event, track, data_->events[keys[entry.nextEvent].event], 0});
    };
    for (;;) {
        const float duration = entry.duration();
        const float left = duration - entry.time;
        // A step that lands exactly on the end completes the run now: at 0.75 of 1 second, a step
        // of 0.25 is not less than what is left.
        if (seconds < left) {
            entry.time += seconds;
            passEventsUpTo(entry.time);
            return 0;
        }
        seconds -= left;
        entry.time = duration;
        passEventsUpTo(duration);
        ++entry.loops;
        notices_.push_back({Notice::Kind::Complete, track, {}, entry.loops});
        // A queued animation ends a looping one at the close of its current run.
        if (!entry.loop || followed) {
            entry.ended = true;
            notices_.push_back({Notice::Kind::End, track, {}, 0});
            return seconds;
        }
        entry.time = 0;
        entry.nextEvent = 0;
        // A looping animation of no length completes once an update rather than without end.
        if (duration <= 0)
            return 0;
    }
}

void AnimationState::send(std::vector<Notice>& notices) {
    // Each listener is copied before it runs, so that it may replace itself or set a new animation.
    for (const Notice& notice : notices) {
        switch (notice.kind) {
        case Notice::Kind::Start:
            if (auto listener = listeners.start)
                listener(notice.track, notice.name);
            break;
        case Notice::Kind::Event:
            if (auto listener = listeners.event)
                listener(notice.track, notice.name);
            break;
        case Notice::Kind::Complete:
            if (auto listener = listeners.complete)
                listener(notice.track, notice.count);
            break;
        case Notice::Kind::End:
            if (auto listener = listeners.end)
                listener(notice.track);
            break;
        }
    }
}

// Starting from the setup pose clears what the last frame left on the bones. An entry set since
// the last update has not started and is passed over, while an ended one still holds its final
// pose.
void AnimationState::apply(SkeletonPose& pose) const {
    pose.setToSetup();
    for (const auto& [track, state] : tracks_)
        if (state.playing && state.playing->started && state.playing->animation)
            pose.apply(*state.playing->animation, state.playing->time);
    pose.updateWorld();
}

const std::string* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    if (found == tracks_.end() || !found->second.playing)
        return nullptr;
    // Points into the track, so it holds only until the track changes or is cleared.
    return &found->second.playing->name;
}

} // namespace marlovex
