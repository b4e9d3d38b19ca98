#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace marlovex {

class SkeletonPose;

/// What a skeleton's animations tell those who listen, by track.
struct SkeletonListeners {
    /// An animation begins: its track and name.
    std::function<void(int track, const std::string& animation)> start;
    /// An animation finished a run: its track and the number of runs so far.
    std::function<void(int track, int loopCount)> complete;
    /// The playing time passed an event's key: its track and the event's name.
    std::function<void(int track, const std::string& event)> event;
    /// An animation is over, finished or replaced: its track.
    std::function<void(int track)> end;
};

/// Plays a skeleton's animations on numbered tracks and sends their notices.
///
/// Time moves only in `update`, and every notice is sent from there, never from inside the call that set or queued
/// an animation; within one update the notices come in time order: start, events, complete, end. An animation that
/// the skeleton lacks (or any animation of a skeleton whose files could not be read) lasts no time: it starts,
/// completes and ends at the next update, so that whoever waits for its end is not left waiting.
class AnimationState {
public:
    /// `data` may be null: a skeleton that failed to load.
    explicit AnimationState(Ptr<const SkeletonData> data);

    /// Plays `animation` on `track` at once, replacing what it plays (which then ends) and what is queued there.
    void setAnimation(int track, const std::string& animation, bool loop);
    /// Plays `animation` on `track` when what the track plays or queues has finished a run, `delay` seconds later.
    void addAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    /// Stops every track; the animations playing end.
    void clearTracks();

    SkeletonListeners listeners;

    /// Moves time on by `seconds` and sends the notices due.
    void update(float seconds);
    /// Poses `pose` from its setup and the animations playing, lowest track first, and places its bones.
    void apply(SkeletonPose& pose) const;

    /// The animation that `track` plays or has last finished, or null.
    const std::string* current(int track) const;

private:
    struct Entry {
        std::string name;
        const AnimationData* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float time = 0;
        int loops = 0;
        std::size_t nextEvent = 0;
        bool started = false;
        bool ended = false;

        float duration() const { return animation ? animation->duration : 0; }
    };
    struct Track {
        /// Also kept, at its last pose, once it has ended.
        std::optional<Entry> playing;
        std::deque<Entry> queue;
    };
    struct Notice {
        enum class Kind { Start, Event, Complete, End } kind;
        int track = 0;
        std::string name;
        int count = 0;
    };

    Entry makeEntry(const std::string& animation, bool loop, float delay) const;
    void advance(int track, Track& state, float seconds);
    /// Moves `entry` on by up to `seconds`; returns the time it did not use, once it has ended.
    float play(int track, Entry& entry, float seconds, bool followed);
    void endPlaying(int track, Track& state);
    void send(std::vector<Notice>& notices);

    Ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::vector<Notice> notices_;
};

} // namespace marlovex
