#pragma once

#include "base/Geometry.h"

#include <string_view>
#include <vector>

namespace wuxia {

class Node;

/// The attributes in the order of HeroAttributeData, then the experience passing's two gains.
enum class HeroAtrType { Blood, PhyAttack, PhyDF, UniAttack, UniDF, Hit, Dodge, Crit, Tenacity, Further, Exp, Rank };

struct HeroAtrInfo {
    HeroAtrType kind = HeroAtrType::Blood;
    int value = 0;
};

/// Floats attribute gains, a picture word and a signed number each, upwards over a hero.
struct HeroAtrNode {
    /// Empty, and a failed check, for a kind outside the list.
    static std::string_view getHeroAtrFile(HeroAtrType kind);
    /// Words of value 0 are left out; the others rise 0.2 s apart, into `parent` above everything.
    static void runHeroAtr(Point at, Node* parent, const std::vector<HeroAtrInfo>& words);
};

} // namespace wuxia
