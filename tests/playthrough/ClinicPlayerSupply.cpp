// The player's supplies: medicines made and brewed in the pharmacy, herbs bought in the store, blankets for the
// ward's beds and gatherers in the herb field.

#include "ClinicPlayer.h"

#include "engine/ui/TableView.h"
#include "supply/Gatherers.h"
#include "supply/GetitemLayer.h"
#include "supply/Man.h"
#include "ward/BedRoomLayer.h"
#include "ward/Blankets.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

namespace marlovex::testing {

namespace {

/// Where a herb token is let go to fall into the pot.
constexpr Vec2 kPot{500, 550};
/// A point on the store's list, and how far one drag scrolls it.
constexpr Vec2 kStoreList{540, 380};
constexpr float kStoreScroll = 500;

} // namespace

// True once a fitting medicine is at hand or made. The first known recipe that fits decides alone:
// if its stock is empty and it can't be made, the answer is false and no mix is tried. Only when
// no known recipe fits are herbs chosen and brewed.
bool ClinicPlayer::prepareSoothing(const std::vector<int>& symptoms) {
    const Remedy remedy = Remedy::soothing(symptoms);
    for (const medicine_item& known : game().medicines)
        if (remedy.known(known))
            return known.i_have > 0 || (Player::u_gold >= kReserve * 4 && autoMake(known.i_no));
    // One herb for each symptom, none of whose adverse effects strikes the patient.
    const std::vector<int> herbs = easingHerbs(symptoms);
    // easingHerbs leaves out a symptom it finds no herb for, or has no pot slot for, so the cover
    // is checked here before any gold is spent.
    const bool everyOne = std::ranges::all_of(symptoms, [&herbs](int symptom) {
        return std::ranges::any_of(herbs, [symptom](int herb) { return herbRow(herb).symptom == symptom; });
    });
    // The order matters: cover and gold are checked before brew spends anything. brew only tells
    // that the mixing was started, so the mixes held are searched afterwards for one that really
    // fits.
    return everyOne && Player::u_gold >= purchaseCost(herbs, 1) + kReserve && brew(herbs) &&
           std::ranges::any_of(game().dkMedicines, [&](const dkmedicine_item& mix) { return remedy.mix(mix); });
}

// Throws for a number missing from the book, so the reference it returns is valid. buyHerb and
// herbCost do their own lookup instead, because there an unknown herb must not throw.
const seed::HerbRow& ClinicPlayer::herbRow(int herb) {
    const auto found = std::ranges::find(seed::kHerbs, herb, &seed::HerbRow::no);
    if (found == seed::kHerbs.end())
        throw std::out_of_range(fmt::format("no herb {} in the book", herb));
    return *found;
}

// Picks for each symptom the cheapest herb whose adverse effect is not among the patient's
// symptoms. A herb already held counts as free: one held with a price of 300 beats one not held at
// 50, since 0 < 50. The result is ordered by herb number, so its positions don't match those of
// the symptoms.
std::vector<int> ClinicPlayer::easingHerbs(const std::vector<int>& symptoms) const {
    const auto cost = [this](const seed::HerbRow& herb) { return herbsHeld(herb.no) > 0 ? 0 : herb.gold; };
    std::vector<int> herbs;
    std::vector<int> eased;
    for (const int symptom : symptoms) {
        if (herbs.size() == kPotSlots)
            break;
        // A symptom listed twice gets one herb, which leaves the slot for another symptom.
        if (std::ranges::find(eased, symptom) != eased.end())
            continue;
        // The strict comparison keeps the first herb in book order when two cost the same.
        const seed::HerbRow* best = nullptr;
        for (const seed::HerbRow& herb : seed::kHerbs)
            if (herb.symptom == symptom && std::ranges::find(symptoms, herb.adverse) == symptoms.end() &&
                (best == nullptr || cost(herb) < cost(*best)))
                best = &herb;
        // With no harmless herb the symptom is passed over silently; prepareSoothing notices the
        // gap.
        if (best != nullptr) {
            herbs.push_back(best->no);
            eased.push_back(symptom);
        }
    }
    std::ranges::sort(herbs);
    return herbs;
}

// Mirrors what brew buys: a herb with at least one in stock adds nothing, whatever the count. For
// a count of 2, a held herb at 100 and a missing one at 150 come to 300.
int ClinicPlayer::purchaseCost(const std::vector<int>& herbs, int count) const {
    int cost = 0;
    for (const int herb : herbs)
        if (herbsHeld(herb) == 0)
            cost += count * herbRow(herb).gold;
    return cost;
}

// Draws in eight equal moves, the last landing exactly on from + by, then rests 0.2 s before
// lifting so that the list has no speed left to coast on. A pull of 500 moves 62.5 at a time.
void ClinicPlayer::pull(Vec2 from, Vec2 by) {
    harness->press(from);
    for (int step = 1; step <= 8; ++step)
        harness->move(from + by * (static_cast<float>(step) / 8));
    harness->wait(0.2);
    harness->release();
    harness->frame();
}

// Scrolls a vertical view until the node's centre lies more than 20 inside both edges. The node is
// looked up again after each pull because its box has moved. Empty when the view or the node isn't
// shown, or when 20 pulls were not enough.
std::optional<NodeInfo> ClinicPlayer::bringIntoView(std::string_view view, std::string_view name, int tag) {
    const std::optional<NodeInfo> frame = shownNode(view);
    if (!frame)
        return std::nullopt;
    const Rect box = frame->box;
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::optional<NodeInfo> found = shownNode(name, tag);
        if (!found)
            return std::nullopt;
        const Vec2 at = found->box.centre();
        if (at.y > box.bottom + 20 && at.y < box.top() - 20)
            return found;
        // Below the view the list is pulled up, above it down, a slow pull that stops before letting go.
        const float direction = at.y <= box.bottom + 20 ? 1.0f : -1.0f;
        // The finger travels evenly across the centre: with direction 1 it goes from 150 below to
        // 150 above.
        const Vec2 from{box.centre().x, box.centre().y - direction * 150};
        pull(from, {0, direction * 300});
    }
    return std::nullopt;
}

// Makes a known medicine through the pharmacy's automatic list. The result is that of the tap on
// MIXAUTO; neither stock nor gold is compared afterwards.
bool ClinicPlayer::autoMake(int recipeNo) {
    note("  make {}", recipeNo);
    showTab(Tab::Pharmacy);
    if (!harness->tap("AUTO"))
        return false;
    harness->wait(0.5);
    MixLayer* mix = pharmacy();
    bool made = false;
    for (std::size_t j = 0; mix != nullptr && j < mix->autoList.size(); ++j)
        if (mix->autoList[j].i_no == recipeNo) {
            // The AUTOMIX button carries its row's index in autoList as its tag, not the recipe
            // number.
            if (const std::optional<NodeInfo> button = bringIntoView("SCROLL", "AUTOMIX", static_cast<int>(j))) {
                harness->tap(button->box.centre());
                harness->wait(0.5);
                made = harness->tap("MIXAUTO");
                harness->wait(1);
            }
            break;
        }
    // Open automatic windows are closed before returning, so the caller's next taps don't land on
    // them. The limit of three keeps a window that stays open from looping forever.
    for (int i = 0; i < 3 && game().mixAutoOpen(); ++i) {
        harness->back();
        harness->wait(0.3);
    }
    return made;
}

// Buys from the store's list and reports success only if the gold went down. A missing colour
// button, a row never found and a settled house call all give false.
bool ClinicPlayer::buyHerb(int herb, int count) {
    showTab(Tab::Store);
    // The herb's colour narrows the list to a few screens.
    const auto row = std::ranges::find(seed::kHerbs, herb, &seed::HerbRow::no);
    if (row == seed::kHerbs.end() || !harness->tap(fmt::format("btn_{}", row->tag))) {
        note("  no colour button for herb {}", herb);
        return false;
    }
    harness->wait(0.3);
    // Down the list until the herb's row shows, and back up once its end is reached.
    std::optional<NodeInfo> buy;
    float direction = 1;
    std::string lastSeen;
    const Rect list = store()->tableView->worldBox();
    const auto buyButton = [&]() -> std::optional<NodeInfo> {
        // A row cut off by the list's edge takes no touch there.
        std::optional<NodeInfo> found = shownNode("BUY", kBuyTagBase + herb);
        if (found && found->box.bottom > list.bottom + 10 && found->box.top() < list.top() - 10)
            return found;
        return std::nullopt;
    };
    // The store lists its herbs by price, and those of one price by the symptom they treat.
    const auto listedAt = [](int no) {
        const auto found = std::ranges::find(seed::kHerbs, no, &seed::HerbRow::no);
        return found == seed::kHerbs.end() ? std::pair{0, 0} : std::pair{found->gold, found->symptom};
    };
    // Pairs compare by gold first and by symptom second. If the wanted herb is {300, 4}, a row at
    // {300, 2} lies above it and one at {500, 1} below.
    const std::pair<int, int> wanted = listedAt(herb);
    // Searches at most 24 views of the list. The tags in view tell where the wanted row lies and
    // also show whether the last pull moved anything.
    for (int scroll = 0; scroll < 24 && !(buy = buyButton()); ++scroll) {
        std::string seen;
        bool above = false;
        bool below = false;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.name == "BUY") {
                seen += fmt::format("{} ", node.tag);
                const std::pair<int, int> at = listedAt(node.tag - kBuyTagBase);
                above = above || at < wanted;
                below = below || at > wanted;
            }
        // Rows on one side only give a sure direction. With rows on both sides, or none that tell,
        // the direction is kept and turned round only when the same tags show as before, which
        // means the list didn't move.
        if (above != below)
            direction = above ? 1.0f : -1.0f;
        else if (seen == lastSeen)
            direction = -direction;
        lastSeen = seen;
        // A slow pull that stops before letting go, so that the list does not fly on.
        const float from = direction > 0 ? kStoreList.y : kStoreList.y + kStoreScroll;
        pull({kStoreList.x, from}, {0, direction * kStoreScroll});
        harness->wait(0.4);
    }
    if (!buy) {
        note("  no buy button for herb {}", herb);
        return false;
    }
    harness->tap(buy->box.centre());
    harness->wait(0.3);
    // The first one needs no tap, so a count of 3 takes two taps on RIGHT.
    for (int more = 1; more < count; ++more)
        harness->tap("RIGHT");
    // Once a house call is decided its medicines are no longer needed.
    if (game().questOn && game().questSettled) {
        harness->tap("CANCEL");
        return false;
    }
    // Read just before the purchase is confirmed, as the fall from this value is the proof of
    // sale. The tap's own result goes only into the note.
    const int gold = Player::u_gold;
    const bool offered = harness->tap("OKAY");
    harness->wait(0.5);
    note("   bought herb {} at {:.0f} s: offered {}, gold {} -> {}", herb, harness->time(), offered, gold,
         Player::u_gold);
    return Player::u_gold < gold;
}

// Finds where a finger can pick up the herb's card, pulling the shelf sideways as needed. Cards
// within 60 of the shelf's ends, cards being dragged and those tagged kLockedTag are not returned.
// Empty without a pharmacy or after 30 tries.
std::optional<Vec2> ClinicPlayer::herbCard(int herb) {
    MixLayer* mix = pharmacy();
    if (mix == nullptr || !mix->herbTable)
        return std::nullopt;
    const Rect box = mix->herbTable->worldBox();
    // Along the shelf of cards until the herb's shows whole, and back once the end is reached.
    float direction = -1;
    std::string lastSeen;
    for (int attempt = 0; attempt < 30; ++attempt) {
        std::string seen;
        for (const NodeInfo& node : harness->tree()) {
            const auto* button = dynamic_cast<const itemBtn*>(node.node);
            if (button == nullptr || !node.shown || !button->item_herbItem || button->dragging)
                continue;
            const Vec2 at = node.box.centre();
            if (at.x < box.left + 60 || at.x > box.right() - 60)
                continue;
            if (button->item_herbItem->i_no == herb && button->tag() != kLockedTag)
                return at;
            seen += fmt::format("{} ", button->item_herbItem->i_no);
        }
        // The same herb numbers as before the pull mean that the shelf stood still, so the search
        // turns round.
        if (seen == lastSeen)
            direction = -direction;
        lastSeen = seen;
        // With direction -1 the finger goes from 300 right of the centre to 300 left of it,
        // bringing in cards from the right.
        pull({box.centre().x - direction * 300, box.centre().y}, {direction * 600, 0});
        harness->wait(0.3);
    }
    return std::nullopt;
}

// Buys what is missing, drops each herb into the pot and mixes. True means that MIX was tapped,
// not that a certain medicine came out, so callers look through the mixes themselves. All buying
// comes before the pharmacy tab is shown, because buyHerb switches to the store.
bool ClinicPlayer::brew(const std::vector<int>& herbs, int count) {
    note("  brew {}", fmt::join(herbs, "/"));
    for (const int herb : herbs)
        if (herbsHeld(herb) == 0 && !buyHerb(herb, count))
            return false;
    showTab(Tab::Pharmacy);
    for (const int herb : herbs) {
        // Looked up afresh for each herb, since finding one card may scroll the others away.
        const std::optional<Vec2> card = herbCard(herb);
        if (!card) {
            note("  no card of herb {}", herb);
            return false;
        }
        // The card is drawn straight up, by 50 and then 120, before it crosses to the pot. The
        // shelf itself is scrolled by sideways pulls.
        harness->press(*card);
        harness->move({card->x, card->y - 50});
        harness->move({card->x, card->y - 120});
        harness->move(kPot);
        harness->release();
    }
    note("   pot holds {} of {} at {:.0f} s, mixes {}", pharmacy()->potItems.size(), herbs.size(), harness->time(),
         game().dkMedicines.size());
    const bool mixed = harness->tap("MIX");
    harness->wait(2);
    // The result is put away with a tap.
    harness->tap(Vec2(540, 1000));
    harness->wait(0.5);
    dismissPopups();
    return mixed;
}

// Zero stands for a herb used up, one not on the list and a pharmacy that isn't there alike.
int ClinicPlayer::herbsHeld(int herb) const {
    if (const MixLayer* mix = pharmacy())
        for (const HerbRef& held : mix->herbList)
            if (held->i_no == herb)
                return held->i_have;
    return 0;
}

bool ClinicPlayer::knows(int recipeNo) const {
    return std::ranges::find(game().medicines, recipeNo, &medicine_item::i_no) != game().medicines.end();
}

// An unknown recipe also gives 0, so prepare asks knows first to tell it from one out of stock.
int ClinicPlayer::stockOf(int recipeNo) const {
    const auto& known = game().medicines;
    const auto found = std::ranges::find(known, recipeNo, &medicine_item::i_no);
    return found == known.end() ? 0 : found->i_have;
}

// A mix is matched by i_count, the same field that Remedy::perfect compares with the recipe
// number.
bool ClinicPlayer::holdsMix(int recipeNo) const {
    return std::ranges::find(game().dkMedicines, recipeNo, &dkmedicine_item::i_count) != game().dkMedicines.end();
}

// Adds the full price of every herb found in the book, even those already held, so it can exceed
// what purchaseCost gives. Herbs not in the book add nothing.
int ClinicPlayer::herbCost(const KnownRecipe& recipe) {
    int cost = 0;
    for (const int herb : recipe.herbs)
        if (const auto found = std::ranges::find(seed::kHerbs, herb, &seed::HerbRow::no); found != seed::kHerbs.end())
            cost += found->gold;
    return cost;
}

// A known recipe is taken from stock or made automatically, and never brewed by hand. An unknown
// one is brewed unless its mix is already held, and holdsMix then confirms that the brew gave the
// right result. Making or brewing must leave kReserve beyond the herbs' full price.
bool ClinicPlayer::prepare(const KnownRecipe& recipe) {
    if (knows(recipe.no))
        return stockOf(recipe.no) > 0 || (Player::u_gold >= herbCost(recipe) + kReserve && autoMake(recipe.no));
    if (holdsMix(recipe.no))
        return true;
    return Player::u_gold >= herbCost(recipe) + kReserve && brew(recipe.herbs) && holdsMix(recipe.no);
}

// Buys at most one blanket a call: it returns after the first bed whose window opens, and also at
// the first eligible bed that is too dear. House calls are left undisturbed.
void ClinicPlayer::buyBlankets() {
    BedRoomLayer* ward = dynamic_cast<BedRoomLayer*>(game().bedLayer);
    if (ward == nullptr || game().questOn)
        return;
    showTab(Tab::Ward);
    for (BedUnder* base : ward->underList) {
        // The tag is the bed's index in bedList and bedState. A negative tag turns into a huge
        // number here, so the single bound check below covers it too.
        const auto bed = static_cast<std::size_t>(base->tag());
        if (bed >= ward->bedList.size() || ward->bedState[bed] != 0 || ward->bedList[bed].i_limit >= kTopBlanket)
            continue;
        // Only spare gold goes on bedding.
        if (Player::u_gold < kSpareFactor * blanketLevel(ward->bedList[bed].i_limit + 1).price)
            return;
        tapNode(*base);
        harness->wait(0.5);
        if (ward->popupNode == nullptr)
            continue;
        const int gold = Player::u_gold;
        harness->tap("BUY");
        harness->wait(1);
        if (Player::u_gold < gold) {
            note("  blanket for bed {}, gold {} -> {}", bed, gold, Player::u_gold);
            ++blankets;
        }
        // The back key stands in when CLOSE can't be tapped, so that the window doesn't stay over
        // the ward.
        if (ward->popupNode != nullptr && !harness->tap("CLOSE"))
            harness->back();
        harness->wait(0.5);
        return;
    }
}

// Hires at most one gatherer a call, and only when the gold is kSpareFactor times the cost, then
// taps those who need it. Does nothing during a house call.
void ClinicPlayer::tendField() {
    GetitemLayer* field = dynamic_cast<GetitemLayer*>(game().getitemLayer);
    if (field == nullptr || game().questOn)
        return;
    showTab(Tab::HerbField);
    if (field->manCount < kMostGatherers && Player::u_gold >= kSpareFactor * kHireCost &&
        field->hireButton != nullptr) {
        tapNode(*field->hireButton);
        harness->wait(0.5);
        if (field->child("BUYPOPUP") != nullptr) {
            harness->tap("OKAY");
            harness->wait(0.5);
            note("  hired a gatherer: {} now", field->manCount);
        }
    }
    // What the gatherers hold is taken, and the sleepers are woken; a working one is left alone.
    for (const Ptr<Man>& man : std::vector<Ptr<Man>>(field->manList))
        if (man->state == GathererState::HoldingHerb || man->state == GathererState::Asleep) {
            // The loop walks a copy of manList, so a tap that changes the list can't upset the
            // iteration.
            harness->tap(man->touchRect.centre());
            harness->wait(0.3);
        }
    harness->wait(0.5);
}

} // namespace marlovex::testing
