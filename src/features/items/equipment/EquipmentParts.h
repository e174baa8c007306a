#pragma once

#include "config/GoodsTables.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/graph/Node.h"

#include <functional>
#include <string>
#include <string_view>

/// What the strengthen, the combine and the conversion screens draw alike.
namespace wuxia::equipParts {

inline constexpr std::string_view kAtlas = "equip_panel.plist";
inline constexpr std::string_view kSuccessAnimation = "texiao/ui/chenggong_tx_01/chenggong_tx_01.ani";
inline constexpr std::string_view kFailureAnimation = "texiao/ui/shibai_tx_01/shibai_tx_01.ani";
inline constexpr int kSuccessSound = 5020;

/// "<title> <level><ji>", as a level line reads; the conversion's lines have no space.
std::string levelLine(int level, bool spaced = true);

/// The lines of attributes that are not 0: the five of the level, then the piece's five rates as percentages.
/// Line i stands at first + (i mod 2) * columnGap right and (i div 2) * 35 down.
void addAttributeGrid(Node* parent, const EquipAttributeData& atLevel, const EquipAttributeData& rates, Point first,
                      float columnGap);

/// The animation, and the word that swells after it and fades; `then` runs when the word has gone.
void playResult(Node* parent, Point at, std::string_view animation, const Picture& word,
                std::function<void()> then = {});

} // namespace wuxia::equipParts
