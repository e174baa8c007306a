#pragma once

#include "features/heroes/HeroView.h"
#include "features/heroes/screen/HeroScreenRules.h"

#include <string_view>
#include <vector>

namespace wuxia {

class GameHeroPanel;
class Node;
struct Point;

/// What the hero screen's panels share: the screen, the view and a few looks.
namespace heroParts {

GameHeroPanel* screen();
HeroViewing::Type viewType();
bool ownView();

/// Bobs a node up and back by `height` points every half second, for ever.
void bob(Node* node, float height = 5);
/// A copy of the goods' icon flies from `from` (world) to the hero's figure, shrinks and goes.
void flyIcon(int goodsId, Point from);
/// The lines of an attribute grid, names right-aligned in gold against their values at each cell.
void addAttributeRows(Node* parent, const std::vector<AttributeRow>& rows, Point first, float columnWidth,
                      float rowHeight);
/// The goods id and strengthen level of what a slot holds in the view: a bag uid for the player's own heroes, a goods
/// id for another player's; nothing otherwise.
struct SlotPiece {
    int goodsId = 0;
    int level = 0;
};
SlotPiece slotPiece(int value, int slot, int heroId);

} // namespace heroParts
} // namespace wuxia
