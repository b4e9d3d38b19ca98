#pragma once

#include <string>

// The speech bubble that patients, visitors and hints talk in: a stretching paper box round one line of black
// text, with a tail that points at whoever speaks.

namespace marlovex {

class NineSlice;
class Node;

/// Where the tail points: down at a speaker beneath the bubble, or up at something above it.
enum class BubbleTail { Down, Up };

/// Builds a bubble on `parent`, anchored at the middle of its bottom edge, sized to the text: the text's width plus
/// 50 by 80 units. Placing it, its drawing order and how it appears are the caller's.
NineSlice& addSpeechBubble(Node& parent, std::string text, BubbleTail tail = BubbleTail::Down);

} // namespace marlovex
