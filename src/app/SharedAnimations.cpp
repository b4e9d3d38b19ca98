/*
 * Fills the animation cache from the header's tables, with each animation built by one helper as a
 * single run that stops on its last frame. Frames are resolved during registration, so the sheets
 * must be loaded first. Single entries, level badges and worker looks differ only in how they form
 * names and frame numbers.
 */
#include "app/SharedAnimations.h"

#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"

#include <fmt/format.h>

namespace marlovex::sharedAnimations {
namespace {

/// Frames played once, ending on the last.
Ptr<Animation> framesOnce(float delay) {
    auto animation = std::make_shared<Animation>();
    animation->delay = delay;
    animation->loops = 1;
    animation->restoreOriginalFrame = false;
    return animation;
}

void addEntry(const Entry& entry, FrameCache& frames, AnimationCache& animations) {
    // Checked before any frame is resolved, so a kept animation costs no lookups.
    if (entry.rule == Rule::IfAbsent && animations.find(entry.name))
        return;
    Ptr<Animation> animation = framesOnce(entry.delay);
    for (int i = 0; i < entry.frames; ++i) {
        // A listed sequence can hold or repeat pictures: fever_stay at i = 3 takes number 2,
        // "imo_fever_wait_02.png". The list needs at least `frames` numbers, since the index is
        // not checked.
        const int number = entry.numbers.empty() ? i + 1 : entry.numbers[static_cast<std::size_t>(i)];
        animation->frames.push_back(frames.resolve(frame(fmt::format(fmt::runtime(entry.pattern), number))));
    }
    animations.add(std::string(entry.name), std::move(animation));
}

void addBadges(FrameCache& frames, AnimationCache& animations) {
    for (int level = 1; level <= kBadgeLevels; ++level) {
        Ptr<Animation> animation = framesOnce(kBadgeDelay);
        for (int number = 1; number <= kBadgeFrames; ++number)
            animation->frames.push_back(
                frames.resolve(frame(fmt::format("level{:02d}_num_{:02d}.png", level, number))));
        // The name is unpadded while the frames are padded: level 3 gives "levelnumber_3" from
        // "level03_num_01.png" onwards.
        animations.add(fmt::format("levelnumber_{}", level), std::move(animation));
    }
}

void addWorkers(FrameCache& frames, AnimationCache& animations) {
    for (int kind = 1; kind <= kWorkerKinds; ++kind)
        for (const WorkerLook& look : kWorkerLooks) {
            Ptr<Animation> animation = framesOnce(look.delay);
            // The pattern takes the kind first, then the frame: kind 2 asleep is "worker2_play"
            // from "worker02_sleepy_01.png" to "_06".
            for (int number = 1; number <= look.frames; ++number)
                animation->frames.push_back(
                    frames.resolve(frame(fmt::format(fmt::runtime(look.pattern), kind, number))));
            animations.add(fmt::format(fmt::runtime(look.name), kind), std::move(animation));
        }
}

} // namespace

void registerAll(FrameCache& frames, AnimationCache& animations) {
    for (const Entry& entry : kBefore)
        addEntry(entry, frames, animations);
    addBadges(frames, animations);
    for (const Entry& entry : kAfter)
        addEntry(entry, frames, animations);
    addWorkers(frames, animations);
}

} // namespace marlovex::sharedAnimations
