#pragma once

// Popups, dialogs and their dim layers are drawn over the rooms, but a touch passes through what it lands on to
// whatever lies beneath: a room's buttons, a gatherer or a bed. What covers the rooms therefore keeps the touches
// that begin on it.

namespace marlovex {

class Node;

/// While `cover` is shown, a touch that begins inside its box goes to nothing drawn beneath it, the scene's own
/// taps included. What is drawn over it, its own buttons among them, still takes its touches first.
void keepTouches(Node& cover);

} // namespace marlovex
