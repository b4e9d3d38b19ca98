#pragma once
// What code paints because it is truly procedural: panels, frames, wood boards, floor tiles, lattice, roof
// tiles, glints, gauges and the banded light of lumpy organic shapes. Everything with a face is a grid.

#include "Canvas.h"
#include "Error.h"

#include <string>
#include <vector>

namespace bake {

/// Runs "paint KIND ARG..." on the canvas.
void paint(const Place& at, const Palette& palette, Canvas& canvas, const std::vector<std::string>& words);

} // namespace bake
