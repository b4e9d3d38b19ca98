/*
 * Rolls the visitor's kind of call and variant, then derives look and reward from them, and sets
 * how high the arrival roll must be at a clinic step.
 */
#include "clinic/Visitor.h"

#include "engine/base/Random.h"

namespace marlovex {
namespace {

constexpr int kInspectorTitle = 6;

} // namespace

int visitorThreshold(int step, int current) {
    switch (step) {
    // With rolls from 0 to 500, 497 lets in four of 501; 495 lets in six.
    case 2:
        return 497;
    case 3:
        return 496;
    case 4:
    case 5:
    case 6:
        return 495;
    default:
        break;
    }
    return current;
}

VisitorOffer drawVisitor(Random& chance, int title, int step) {
    VisitorOffer offer;
    offer.look = "peasantmale";
    int kindLimit = 1;
    offer.variant = chance.roll(0, 3);
    if (title == kInspectorTitle && step > 3) {
        kindLimit = 2;
        offer.look = "civilservant";
        // Rolled again up to 2, since the king's row has no fourth call.
        offer.variant = chance.roll(0, 2);
    }
    offer.kind = chance.roll(0, kindLimit);
    if (offer.kind == 0 && offer.variant == 1)
        offer.look = "soldier";
    else if (offer.kind == 1 && (offer.variant == 0 || offer.variant == 2))
        offer.look = "gentrychild";
    else if (offer.kind == 1 && offer.variant == 1)
        offer.look = "gentry";
    offer.reward = visitorGold[static_cast<std::size_t>(offer.kind)][static_cast<std::size_t>(offer.variant)];
    return offer;
}

} // namespace marlovex
