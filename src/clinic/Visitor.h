#pragma once

#include <array>
#include <string_view>

// The quest-giver who may come by once the clinic has grown past its first step, offering a house call: who
// comes, which kind of call it offers and the gold it pays.

namespace marlovex {

class Random;

/// House-call reward by kind (0 beds, 1 gentry, 2 king) and variant; the king never draws variant 3.
inline constexpr std::array<std::array<int, 4>, 3> visitorGold{{
    {3000, 5000, 6000, 8000},
    {3000, 5000, 6000, 10000},
    {10000, 10000, 10000, 0},
}};

/// The visitor roll of the one-second step runs from 0 to kVisitorRollMax.
inline constexpr int kVisitorRollMax = 500;
inline constexpr int kFirstVisitorThreshold = 497;

/// The threshold that the roll must reach at a clinic step; step 1 keeps the one it has, and step 6 is as step 5.
int visitorThreshold(int step, int current);

/// A visitor comes at clinic step 2 or later when the roll reaches the threshold and none is already about.
constexpr bool visitorArrives(int roll, int threshold, bool visitorAbout, int step) {
    return step >= 2 && roll >= threshold && !visitorAbout;
}

struct VisitorOffer {
    int kind = 0;
    int variant = 0;
    /// The stem of the visitor's pictures.
    std::string_view look;
    int reward = 0;
};

/// Who comes and what they offer. A physician wearing the inspector's title at a clinic past step 3 may be
/// summoned by the king.
VisitorOffer drawVisitor(Random& chance, int title, int step);

/// Refusing the visitor costs fame by the kind of call refused.
constexpr int refusalFameLoss(int kind) {
    return (kind + 1) * 2;
}

} // namespace marlovex
