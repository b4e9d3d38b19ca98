/*
 * Draws the random parts of the ward's scenery: floor tiles and a ghost's path.
 */
#include "ward/WardFloor.h"

#include "engine/base/Random.h"

namespace marlovex {

int floorTileVariant(int step, Random& chance) {
    if (step != 1)
        return 2;
    const int roll = chance.roll(1, 100);
    // A roll of 90 or more gives 4, 70 to 89 gives 3, and anything lower 2.
    return roll >= 90 ? 4 : (roll >= 70 ? 3 : 2);
}

std::array<Vec2, 3> ghostFlight(bool houseCall, Random& chance) {
    if (houseCall)
        return {};
    const int x1 = chance.roll(-600, 600);
    const int y1 = chance.roll(100, 500);
    const int x2 = chance.roll(300, 600);
    // Negated, so y2 lies between -700 and -300.
    const int y2 = -chance.roll(300, 700);
    const int x3 = chance.roll(-600, 600);
    const int y3 = chance.roll(100, 500);
    return {Vec2(x1, y1), Vec2(x2, y2), Vec2(x3, y3)};
}

} // namespace marlovex
