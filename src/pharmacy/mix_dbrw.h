#pragma once

#include "data/records.h"
#include "pharmacy/HerbRef.h"

#include <optional>
#include <string>
#include <vector>

// The pharmacy's accessor of the save file. Each mix and each automatic making is stored as one transaction, so
// the herbs used, the dose or new medicine made and the gold paid are kept together or not at all.

namespace marlovex {

class mix_dbrw {
public:
    /// On the save file in the writable directory.
    mix_dbrw();
    explicit mix_dbrw(std::string path) : dbPath(std::move(path)) {}

    /// Every herb the physician holds at least one of, in table order.
    std::vector<HerbRef> selectHerbItem() const;
    /// The price of one unit of each herb listed; a number listed twice counts twice, a missing herb adds nothing.
    int selectHerbGold(const std::vector<int>& herbs) const;
    /// One herb, whatever its stock; nothing when the table has no such herb.
    HerbRef selectItem(int herbNo) const;
    /// The herb's stock; 0 when there is no such herb.
    int selectItemCount(int herbNo) const;
    /// Every recipe, known or not, in table order.
    std::vector<mixItem> selectMixItem() const;
    /// The recipe's name; the text is left as it was when there is no such recipe.
    void selectNameImg(int recipeNo, std::string& name) const;

    /// A mix that matched a discovered recipe: one unit of each herb used, one dose more.
    bool storeKnownMix(const std::vector<int>& herbs, int recipeNo);
    /// Any other mix: one unit of each herb used and the new player-made medicine stored; its row number, or
    /// nothing when nothing was stored.
    std::optional<int> storePlayerMade(const std::vector<int>& herbs, const dkmedicine_item& made);
    /// A medicine made in one step: the held herbs used, one dose more and the missing herbs paid for.
    bool storeAutoMake(const std::vector<int>& heldHerbs, int recipeNo, int cost);

    const std::string& path() const { return dbPath; }

private:
    std::string dbPath;
};

} // namespace marlovex
