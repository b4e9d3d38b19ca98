/*
 * Turns a patient's job into rewards on the clinic scene: title progress and a rare item by one
 * path, a curio on the floor by the other. A curio waits in dropSprites from dropItemCollect until
 * collectCurio finds it under a touch, and is counted only in dropDB, when its short flight to the
 * button ends. A won title or rare item changes in memory only after its write succeeds, whereas
 * mere title progress advances in memory even if the write fails.
 */
#include "clinic/GameScene.h"

#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "progress/Drops.h"
#include "progress/Titles.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"
#include "ui/TouchCover.h"
#include "ward/BedRoomLayer.h"

#include <algorithm>
#include <fmt/format.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

/// The rare-item popup dims the whole clinic, above the title popup's order.
constexpr int kItemPopupOrder = 12;
constexpr Colour kItemDim{0, 0, 0, 180};
constexpr Colour kItemNameOutline{255, 143, 23, 255};
/// The grim reaper hands its item over in its own look, not in a standing patient's.
constexpr int kGrimReaper = 20;

/// Curios lie above the ward's beds and in-patients, and in the front room above the queue; they are drawn a
/// little smaller than the rest.
enum CurioOrder : int { kFrontCurioOrder = 3, kWardCurioOrder = 5 };
constexpr float kCurioScale = 4;
constexpr int kBadgeOrder = 2;

/// Seen by the player: the node and every room it lies in are shown.
bool onScreen(const Node& node) {
    // A node keeps its own visible flag while a parent is hidden, so the walk goes up to the root.
    // Without it a curio in a hidden ward would still answer touches.
    for (const Node* at = &node; at != nullptr; at = at->parent())
        if (!at->isVisible())
            return false;
    return true;
}

} // namespace

void GameScene::jobAlgorysm(int job) {
    const JobReward reward = jobReward(job, Director::get().random());
    if (reward.title && kTitles.contains(*reward.title) && static_cast<std::size_t>(*reward.title) < titles.size()) {
        titleItem& title = titles[static_cast<std::size_t>(*reward.title)];
        if (const std::optional<TitleStep> step = countTitle(title); step && step->earned) {
            // When the write is refused, t_count and t_have stay as they were, so the next cure
            // starts from the same count and the title is not lost.
            if (db.updateTitleHave(title.t_no)) {
                title.t_count = step->count;
                title.t_have = 1;
                getTitlePopup(title.t_no);
            } else {
                showToast(std::string(kNotStoredText));
            }
        } else if (step) {
            checkStored(db.updateTitleNow(title.t_no), "title progress");
            title.t_count = step->count;
        }
    }
    if (reward.item)
        giveRareItem(reward.item->id, reward.item->costume, job);
}

// Returns true only when the item is newly stored and its popup is up. A number outside the list
// or an item already owned ends quietly with false; a refused write also shows a toast.
bool GameScene::giveRareItem(int id, bool costume, int giver) {
    std::vector<int>& owned = costume ? wearHave : chimHave;
    // Needles are numbered from 1 and costumes from 0: needle 6 is kept at index 5, costume 14 at
    // index 14.
    const int at = costume ? id : id - 1;
    if (at < 0 || static_cast<std::size_t>(at) >= owned.size() || owned[static_cast<std::size_t>(at)] == 1)
        return false;
    // The second argument tells the two lists apart: 0 for a costume, 1 for a needle.
    if (!db.updateItem(id, costume ? 0 : 1)) {
        showToast(std::string(kNotStoredText));
        return false;
    }
    owned[static_cast<std::size_t>(at)] = 1;
    getItemPopup(id, costume, giver);
    return true;
}

void GameScene::getItemPopup(int id, bool costume, int job) {
    // Stays set until closeItemPopup clears it, so that method has to be the way the popup goes.
    dropPopupOn = true;
    soundPlay(kSuccessSound);
    const float centre = visibleSize.width / 2;
    auto& dim = add<ColourLayer>(kItemDim, visibleSize);
    dim.order(kItemPopupOrder).name("RAREITEM");
    keepTouches(dim);
    dim.run(easeBounceOut(scaleTo(0.5s, 1)));
    auto& inner = dim.add<Layer>();
    inner.scale(0.1f);
    inner.run(easeBounceOut(scaleTo(0.4s, 1)));

    // The row may be missing; the popup then opens with an empty name.
    dropWear = db.selectWearItem(id, costume);
    auto& shine = inner.add<Sprite>();
    shine.anchor(0.5f, 0.5f).at(centre, 1300).scale(kPixelScale);
    loopAnimation(shine, registeredAnimation("rareitemget"));
    inner.add<Sprite>(frame(costume ? fmt::format("costume_{:02d}.png", id) : fmt::format("neddle_{:02d}.png", id)))
        .anchor(0.5f, 0.5f)
        .at(centre, 1331)
        .scale(kPixelScale);
    inner.add<Label>(dropWear ? dropWear->i_name : std::string(), 40.0f)
        .outline(kItemNameOutline, 3)
        .anchor(0.5f, 0.5f)
        .at(centre, 1216);
    // A little higher than the name's spacing would put it, so that it stays inside the frame's golden border.
    inner.add<Label>("희귀 아이템을 획득 했습니다!", 40.0f).anchor(0.5f, 0.5f).at(centre, 1128);
    // The range check also guards the index into char_img. A job outside it leaves the popup
    // without a giver.
    if (kJobs.contains(job)) {
        const std::string giver =
            job == kGrimReaper
                ? std::string("grimreaper_01.png")
                : fmt::format("{}stand_01.png", imageController::char_img[static_cast<std::size_t>(job)]);
        // The giver faces left, towards the item.
        inner.add<Sprite>(frame(giver))
            .anchor(0.5f, 0.5f)
            .at(centre + 328, 1048)
            .scale(kPixelScale)
            .scaleX(-kPixelScale);
    }
    auto& close = inner.add<Button>(Face(frame("quest_mainfinish_btn.png")));
    close.anchor(0.5f, 0.5f).at(centre, 850).name("BTNSQ");
    // The scene owns this button through the popup, so the callback holds it weakly; a strong
    // pointer would keep both alive for good.
    close.onTouch([scene = weak<GameScene>()](Widget&, TouchPhase phase) {
        const Ptr<GameScene> clinic = scene.lock();
        if (phase != TouchPhase::Ended || !clinic)
            return;
        clinic->soundPlay(kButtonSound);
        clinic->closeItemPopup();
    });
}

void GameScene::closeItemPopup() {
    removeChildByName("RAREITEM");
    dropWear.reset();
    dropPopupOn = false;
}

// Lets a leaving patient drop at most one curio. The position is read in the coordinates of the
// floor chosen below, the ward or the front room.
void GameScene::dropItemCollect(int job, Vec2 at, int inWard) {
    Random& chance = Director::get().random();
    const std::optional<int> curio = rollCurio(job, chance);
    if (!curio)
        return;
    BedRoomLayer* ward = bedRoom();
    // Without a ward the curio falls in the front room, even when inWard is 1.
    const bool onWardFloor = inWard == 1 && ward != nullptr;
    Node& floor = onWardFloor ? static_cast<Node&>(*ward) : static_cast<Node&>(*this);
    auto& sprite = floor.add<Sprite>(frame(fmt::format("dropitem_{:02d}.png", *curio)));
    // The tag carries the curio's number to collectCurio, which has nothing else to tell it by.
    sprite.anchor(0.5f, 0).at(at.x - 10, at.y + 200).scale(kCurioScale).tag(*curio);
    sprite.order(onWardFloor ? kWardCurioOrder : kFrontCurioOrder);
    // The jump ends 250 below a start that is 200 above the given point: for y 600 the curio
    // starts at 800 and rests at 550, up to 10 aside.
    sprite.run(easeBounceOut(jumpBy(0.7s, {static_cast<float>(chance.roll(-10, 10)), -250}, 50, 1)));
    dropSprites.push_back(sprite.self<Sprite>());
}

// Takes one curio per touch and returns whether there was one. Where several overlap, the one
// dropped first is taken.
bool GameScene::collectCurio(Vec2 point) {
    const auto found = std::find_if(dropSprites.begin(), dropSprites.end(), [point](const Ptr<Sprite>& curio) {
        return onScreen(*curio) && curio->worldBox().contains(point);
    });
    if (found == dropSprites.end())
        return false;
    // Copied before the erase, which would otherwise leave no valid pointer to work with.
    const Ptr<Sprite> curio = *found;
    // Out of the list before the flight starts, so a second tap during those 0.15 seconds cannot
    // collect it twice.
    dropSprites.erase(found);
    soundPlay(kButtonSound);
    const Vec2 button = toWorld({visibleSize.width / 2 + 354, 1870});
    // The move runs in the parent's coordinates, so the button's place goes through world space; a
    // ward curio would otherwise fly to the wrong spot.
    const Vec2 target = curio->parent() != nullptr ? curio->parent()->toLocal(button) : button;
    // A curio may be caught while still falling, and the unfinished jump would pull against the
    // move.
    curio->stopAllActions();
    curio->run(sequence(moveTo(0.15s, target), call([scene = weak<GameScene>(), id = curio->tag()] {
                            if (const Ptr<GameScene> clinic = scene.lock())
                                clinic->dropDB(id);
                        }),
                        removeSelf()));
    return true;
}

void GameScene::dropDB(int id) {
    // Gives the number held before this one, or nothing when the write failed; 0 therefore marks a
    // first copy.
    const std::optional<int> before = db.updateCollect(id);
    if (!before) {
        showToast(std::string(kNotStoredText));
        return;
    }
    // One badge is enough: while it hangs there, further first copies add none.
    if (*before != 0 || child("MPINK") != nullptr)
        return;
    // The first copy of a curio: the collection book has something new to show.
    auto& badge = add<Sprite>(frame("quest_alram.png"));
    badge.anchor(0.5f, 1).at(visibleSize.width / 2 + 354, 1825).scale(0.1f).order(kBadgeOrder).name("MPINK");
    badge.run(easeBounceOut(scaleTo(0.3s, kPixelScale)));
}

} // namespace marlovex
