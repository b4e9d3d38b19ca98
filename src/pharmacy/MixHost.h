#pragma once

#include "data/records.h"

#include <string>
#include <vector>

// What the pharmacy needs of the scene it stands in. The clinic and the tutorial each implement it; the pharmacy
// finds it among its ancestors.

namespace marlovex {

class MixHost {
public:
    virtual ~MixHost() = default;

    /// The known recipes as the scene keeps them, with their doses.
    virtual const std::vector<medicine_item>& knownMedicines() const = 0;
    /// 1 when the recipe is known, else 0.
    virtual int checkPerfect(int recipeNo) const = 0;
    /// One more dose of a known recipe, already stored.
    virtual void makeMedicine(int recipeNo) = 0;
    /// A player-made medicine stored as row `no`, first in the scene's list; the texts are its "/"-joined lists.
    virtual void makeDKMedicine(int no, const std::string& symptoms, const std::string& adverse,
                                const std::string& herbs, const std::string& know, int medicine, int perfect,
                                int count) = 0;
    /// Gold paid for herbs, already stored.
    virtual void payForHerbs(int cost) = 0;
    /// The shared toast.
    virtual void showToast(const std::string& text) = 0;
};

} // namespace marlovex
