#pragma once

#include <string>

// What the tutorial's pharmacy needs of the tutorial: whether the guide lets the first herb of a mix be lifted, the
// report of each mix to the guide, and the medicines the mix makes, which the tutorial keeps in memory. The
// pharmacy finds it among its ancestors.

namespace marlovex {

class TMixHost {
public:
    virtual ~TMixHost() = default;

    /// True only at the guide's steps that ask for a mix: the first herb of a mix waits for it.
    virtual bool mix_okay() = 0;
    /// A script event of the pharmacy: the first herb of a mix lifted, and a mix begun.
    virtual void mix_message() = 0;
    /// 1 when the tutorial knows the recipe, else 0.
    virtual int checkPerfect(int recipeNo) = 0;
    /// One more dose of a recipe that the tutorial knows.
    virtual void makeMedicine(int recipeNo) = 0;
    /// Any other mix: a medicine whose effect is not known yet, the texts its "/"-joined symptom, adverse-effect,
    /// herb and known-flag lists; `recipe` is the recipe its herbs matched and `medicine` that recipe's disease,
    /// both -1 when none.
    virtual void makeDKMedicine(int no, const std::string& symptoms, const std::string& adverse,
                                const std::string& herbs, const std::string& know, int medicine, int perfect,
                                int recipe) = 0;
};

} // namespace marlovex
