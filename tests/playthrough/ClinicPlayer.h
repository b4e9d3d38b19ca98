#pragma once

// A player of the whole game who goes by what the screen shows: the disease named in the consultation, the
// medicines listed there, the herbs on the pharmacy's cards and the store's buy buttons. It knows the recipe
// book by heart, as a keen player soon does, but sets no state and scripts no rolls; it only taps, drags and
// presses the back key, and checks now and then that what the clinic holds is what its save file holds.

#include "tutorial/TutorialPlayer.h"

#include "consult/ConsultChecks.h"
#include "consult/Patientpopup.h"
#include "data/imageController.h"
#include "data/seedHerbs.h"
#include "data/seedMedicines.h"
#include "pharmacy/MixLayer.h"
#include "supply/StoreLayer.h"
#include "ui/HerbCell.h"
#include "ward/PatientBed.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace marlovex::testing {

/// One recipe of the book, as the player has learnt it.
struct KnownRecipe {
    int no = 0;
    int disease = 0;
    int level = 1;
    std::vector<int> herbs;
};

class ClinicPlayer : public TutorialPlayer {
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
    /// The seed of the next launch: each run of the game rolls afresh.
    std::uint64_t nextSeed = 1;
    /// Taps the desk patient if it waits to be examined; true when the consultation opened.
    bool openDeskPatient();
    /// Treats the patient shown with the medicine that cures it, if one is at hand; closes the popup otherwise.
    /// True when a medicine was given.
    bool treatShown();
    /// Makes one dose of a known recipe in the pharmacy, paying for what is missing.
    bool autoMake(int recipeNo);
    /// Buys one of each herb of the recipe and brews them in the pot; true when the mix was made.
    bool brewToDiscover(const KnownRecipe& recipe);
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

    /// One round of play: treat the desk patient, keep stocks up, find recipes.
    void playRound();

    GameScene& game() const;
    Patientpopup* popupShown() const;
    MixLayer* pharmacy() const;
    StoreLayer* store() const;
    /// The shown node of that name whose tag is `tag`, as the tree reports it.
    std::optional<NodeInfo> shownNode(std::string_view name, std::optional<int> tag = std::nullopt) const;

    /// The player's own notes: recipes it tried to brew and found nothing by.
    std::set<int> brewed;
    /// Patients looked at and left to go, by number.
    std::set<int> passedOver;
    int restarts = 0;
    int treated = 0;
    int discharged = 0;
    int checks = 0;
};

} // namespace marlovex::testing
