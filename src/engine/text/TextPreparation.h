#pragma once

#include <vector>

namespace marlovex {

class Node;

/// Letter pictures made ahead in one frame: about a millisecond of rasterising on a slow core.
inline constexpr int kLettersPreparedPerFrame = 12;

/// Makes ahead the pictures of every label under each of `roots` in turn, hidden ones too, at the size each would
/// be drawn at now, `lettersPerFrame` letters a frame on `owner`'s schedule until all are made. A room shown for
/// the first time then draws its text at once instead of rasterising all of it in that one frame. Labels made
/// later, and labels drawn before their turn, are simply drawn as usual.
void prepareTextAhead(Node& owner, const std::vector<Node*>& roots, int lettersPerFrame = kLettersPreparedPerFrame);

} // namespace marlovex
