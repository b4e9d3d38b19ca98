#pragma once

// A player of the whole game who goes by what the screen shows: the disease named in the consultation, the
// medicines listed there, the herbs on the pharmacy's cards and the store's buy buttons. It knows the recipe
// book by heart, as a keen player soon does, but sets no state and scripts no rolls; it only taps, drags and
// presses the back key, and checks now and then that what the clinic holds is what its save file holds.

#include "tutorial/TutorialPlayer.h"

#include "clinic/Physician.h"
#include "consult/ConsultChecks.h"
#include "consult/Patientpopup.h"
#include "data/imageController.h"
#include "data/seedHerbs.h"
#include "data/seedMedicines.h"
#include "engine/base/Log.h"
#include "pharmacy/MixLayer.h"
#include "progress/QuestScene.h"
#include "supply/StoreLayer.h"
#include "ui/HerbCell.h"
#include "ward/PatientBed.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace marlovex::testing {

/// With MARLOVEX_PLAYTHROUGH_LOG set, the player says what it does.
template <class... Args>
void note(fmt::format_string<Args...> format, Args&&... args) {
    static const bool on = std::getenv("MARLOVEX_PLAYTHROUGH_LOG") != nullptr;
    if (on)
        std::cerr << fmt::format(format, std::forward<Args>(args)...) << "\n";
}

/// Where a whole run ends: the last level, in the clinic's last step.
constexpr int kLastLevel = 20;
constexpr int kLastStep = 6;

/// The king sends for a physician under the secret inspector's protection once the clinic has grown this far.
constexpr int kInspectorTitle = 6;
constexpr int kRoyalStep = 4;

/// One recipe of the book, as the player has learnt it.
struct KnownRecipe {
    int no = 0;
    int disease = 0;
    int level = 1;
    std::vector<int> herbs;
};

/// What the player looks for in the consultation's lists for one patient.
struct Remedy {
    std::string name;
    std::function<bool(const dkmedicine_item&)> mix;
    std::function<bool(const medicine_item&)> known;

    /// The recipe of the patient's named disease, known or brewed.
    static Remedy perfect(const KnownRecipe& recipe);
    /// For a disease that has no name yet: whatever cures every symptom shown and harms none of them.
    static Remedy soothing(const std::vector<int>& symptoms);
    static bool soothes(const std::vector<int>& cures, const std::vector<int>& adverse,
                        const std::vector<int>& symptoms);
    /// For a patient who is cured a few symptoms at a time: whatever cures `most` of the symptoms still shown and
    /// harms none of them.
    static Remedy easing(const std::vector<int>& shown, int most);
    /// How many of the symptoms still shown the medicine cures; 0 when any of its adverse effects strikes one.
    static int eases(const std::vector<int>& cures, const std::vector<int>& adverse, const std::vector<int>& shown);
};

class ClinicPlayer : public TutorialPlayer {
public:
    /// Heard when the clinic is first reached after the tutorial, before each restart and once the run is over,
    /// with the round of play it stands at.
    using Milestone = std::function<void(int round)>;
    /// From an empty directory through the consent, the tutorial and the whole clinic by touches and the back key,
    /// with the game closed and opened again now and then, until the physician stands at the last level in the
    /// clinic's last step with every main quest claimed, or the rounds run out.
    void playThrough(const Milestone& milestone = {});
    /// The main quests whose reward is still unclaimed, from the save file.
    int unclaimedMainQuests() const;
    /// Seconds of play on the game's own clock, over every launch so far.
    double gameSeconds() const;

protected:
    /// The recipe book, read once.
    static std::vector<KnownRecipe> recipeBook();
    /// The recipe that cures the disease perfectly, if the book has one.
    static const KnownRecipe* recipeFor(int disease);
    /// The disease the consultation names, read from its label; none while it is not known.
    std::optional<int> diseaseShown() const;

    // ---- the clinic at rest -------------------------------------------------------------------------------------
    /// Gold, fame, herb and medicine stocks and occupied beds, as the clinic holds them and as the file does.
    struct Holdings {
        int gold = 0;
        int fame = 0;
        int level = 0;
        std::vector<std::pair<int, int>> herbs;
        std::vector<std::pair<int, int>> medicines;
        int beds = 0;
        bool operator==(const Holdings&) const = default;
    };
    Holdings inMemory() const;
    Holdings inFile() const;
    /// Nothing is under way that stores first and shows later: no dose, no consultation, no coin in the air.
    bool atRest() const;
    /// Waits for the clinic to come to rest and checks that memory and file agree.
    void checkAtRest();

    // ---- acts ---------------------------------------------------------------------------------------------------
    /// Restarts the game on the same save file, as a player who closes and opens it again.
    void restart();
    /// The seed of the next launch: each run of the game rolls afresh. MARLOVEX_PLAYTHROUGH_SEED sets the first.
    std::uint64_t nextSeed = firstSeed();
    static std::uint64_t firstSeed();
    /// Taps the desk patient if it waits to be examined; true when the consultation opened.
    bool openDeskPatient();
    /// Gives the patient shown the first medicine of its lists that the remedy takes; true when one was given.
    bool treatShown(const Remedy& remedy);
    /// Drags the list until its row shows whole; null when it cannot be brought into view.
    TableViewCell* scrollTo(TableView& table, int row);
    /// A slow drag that stops before letting go, so that the list does not fly on.
    void pull(Vec2 from, Vec2 by);
    /// Where the pharmacy shows the herb's card whole, its shelf pulled along as far as needed.
    std::optional<Vec2> herbCard(int herb);
    /// Pulls the scrolling view until the node of that name and tag stands well inside it.
    std::optional<NodeInfo> bringIntoView(std::string_view view, std::string_view name, int tag);
    /// What the patient shown needs, by the disease named or the symptoms.
    std::optional<Remedy> remedyShown() const;
    /// Treats the patient shown, going to the pharmacy first when nothing fits; `reopen` opens it again after.
    bool tendShown(const std::function<bool()>& reopen);
    /// Gets ready a medicine that soothes every one of the symptoms: a known one, or a mix of single herbs.
    bool prepareSoothing(const std::vector<int>& symptoms);
    /// One herb for each of the symptoms, up to a potful, none of whose adverse effects strikes one of them; the
    /// herbs held first, then the cheapest.
    std::vector<int> easingHerbs(const std::vector<int>& symptoms) const;
    /// The herb book's page of a herb.
    static const seed::HerbRow& herbRow(int herb);
    /// What buying `count` of each of the herbs not held costs.
    int purchaseCost(const std::vector<int>& herbs, int count) const;
    /// Makes one dose of a known recipe in the pharmacy, paying for what is missing.
    bool autoMake(int recipeNo);
    /// Buys the herbs not held, `count` of each, and brews them in the pot; true when the mix was made.
    bool brew(const std::vector<int>& herbs, int count = 1);
    /// Buys `count` of the herb in the store.
    bool buyHerb(int herb, int count);
    /// Closes whatever the game shows over the clinic: level-ups, new recipes, rare items, popups.
    void dismissPopups();
    void showTab(Tab tab);

    /// How many of the herb the pharmacy's cards hold.
    int herbsHeld(int herb) const;
    bool knows(int recipeNo) const;
    int stockOf(int recipeNo) const;
    /// A mix of the player's own that the pharmacy matched with the recipe.
    bool holdsMix(int recipeNo) const;
    /// What the recipe's herbs cost in the store, one of each.
    static int herbCost(const KnownRecipe& recipe);
    /// Gets a dose ready for a patient of the recipe's disease: makes the known medicine or brews the mix.
    bool prepare(const KnownRecipe& recipe);
    /// Gold kept back for what may come.
    static constexpr int kReserve = 500;

    /// Taps the in-patient in its bed; true when its consultation opened.
    bool openInPatient(const PatientBed& bed);
    /// Treats the in-patients still ill and discharges those cured and well again.
    void careForWard();

    /// Sets the speed toggle to the fastest arrivals, as a player who keeps up does.
    void hurryPatients();
    /// Taps the physician; true when the profile opened.
    bool openProfile();
    /// Claims every quest done in the profile's panel and grows the clinic when it may.
    void claimQuests();

    // ---- house calls --------------------------------------------------------------------------------------------
    /// Asks a waiting visitor in and accepts the call while the purse can pay for the medicines it may need.
    void answerVisitor();
    /// One step of the gentry's or the king's call: a dose that eases him, or a medicine made for him first.
    void tendSceneCall();
    /// Taps the patient of the call's scene; true when his consultation opened.
    bool openSceneCallPatient();
    /// Slides the call scene's side panels as the tabs would show the pharmacy, the store or the room itself.
    void showPanel(Panel panel);
    /// Wears the secret inspector's protection once it is won, so that the king may send for the physician.
    void wearInspectorTitle();

    /// What the file holds that the end of a house call changes.
    struct CallLedger {
        int gold = 0;
        /// Progress of the clinic step's house-call main quest; 0 at the steps that have none.
        int mainQuest = 0;
        std::vector<int> needles;
        std::vector<int> costumes;
    };
    CallLedger callLedger() const;
    /// Heard after every frame: notes a call's kind and its decision, and checks at its end that the file holds
    /// its result: the reward and the main quest's step for a win, and no more than the kind's gift.
    void watchHouseCall();
    struct CallWatch {
        bool running = false;
        int kind = 0;
        int reward = 0;
        int step = 0;
        std::optional<int> result;
        CallLedger before;
    };
    CallWatch call;
    /// A call has ended since the player last looked: the clinic it gives back is checked at rest.
    bool callEnded = false;
    /// The reward the visitor's dialog offered for the call last accepted.
    int offeredReward = 0;
    /// House calls won and lost, by kind: the village, the gentry, the palace.
    std::array<int, 3> callsWon{};
    std::array<int, 3> callsLost{};
    int callGifts = 0;
    /// Rounds played under the inspector's protection in a clinic grown enough for the king to send for it.
    int royalRounds = 0;
    /// Checks at rest made while a call ran.
    int callChecks = 0;
    /// The calls won and lost of each kind, as the run's figures print them.
    std::string callFigures() const;

    /// Buys the next blanket for one free bed, with gold to spare.
    void buyBlankets();
    /// Hires a gatherer with gold to spare, takes what the gatherers hold and wakes the sleepers.
    void tendField();
    /// Gold is spare when it is this many times the price.
    static constexpr int kSpareFactor = 4;

    /// One round of play: treat the desk patient, keep stocks up, find recipes.
    void playRound();
    void playOnce();

    GameScene& game() const;
    /// The clinic on screen, if it is.
    GameScene* clinicShown() const;
    Patientpopup* popupShown() const;
    MixLayer* pharmacy() const;
    StoreLayer* store() const;
    /// The shown node of that name whose tag is `tag`, as the tree reports it.
    std::optional<NodeInfo> shownNode(std::string_view name, std::optional<int> tag = std::nullopt) const;

    /// Patients looked at and left to go, by number.
    std::set<int> passedOver;
    /// Every error line the game logs; a run of the whole game logs none.
    ErrorRecorder errors;
    int restarts = 0;
    int treated = 0;
    int discharged = 0;
    int claims = 0;
    int blankets = 0;
    std::uint64_t frames = 0;
    int checks = 0;
};

} // namespace marlovex::testing
