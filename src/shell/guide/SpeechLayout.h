#pragma once

#include "base/Geometry.h"

#include <span>
#include <vector>

namespace wuxia {

class Node;

/// Where the guide fairy and her words stand clear of what the player needs.

/// Where the fairy and her words would stand: her figure and her box, each a rectangle.
using SpeechPlace = std::vector<Rect>;

/// Of the places that the words could take, in the order of preference, the first that lies within the screen and
/// covers neither an aim (what the step points at) nor what must stay in view; without one, the place in the screen
/// that covers the least of the aims, then the least of the rest. 0 when no place lies within the screen.
std::size_t chooseSpeechPlace(std::span<const SpeechPlace> places, std::span<const Rect> aims,
                              std::span<const Rect> keptInView, Rect screen);

/// What the player needs to read or tap while a step is shown (a cost, a counter, what a fight gives): the fairy's
/// words keep clear of the node and all that it shows. Nodes are only watched, and may die at any time.
void keepClearOfGuideWords(Node* node);
/// The world bounds of the kept nodes that are visible, with their ancestors, now; with a scope, only of those that lie
/// in it.
std::vector<Rect> guideWordsKeptInView(const Node* scope = nullptr);
/// What the words of a step that points at the node keep clear of: a modal window holds the player's eyes, so over one
/// only what lies in it counts, and not the screen that it stands over. Null, for the whole screen, elsewhere.
const Node* guideWordsScope(const Node* pointedAt);

/// The world bounds of what the node and its visible descendants draw; layers and menus, which are as large as the
/// window, count only by what they hold.
Rect drawnBounds(const Node& node);

} // namespace wuxia
