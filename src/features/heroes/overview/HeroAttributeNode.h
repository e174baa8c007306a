#pragma once

#include "engine/graph/Node.h"

#include <array>
#include <string_view>

namespace wuxia {

class Label;
struct HeroInfo;

/// One row of a hero's attribute sheet: a backing, the coloured name with a colon, and the value.
class HeroAttributeNode : public Node {
public:
    /// Kind 1 is a plain value, 2 the rank's, 3 a percentage.
    HeroAttributeNode(std::string_view textKey, int colourType);

    void setVal(std::string_view text);

private:
    Label* m_value;
};

/// The twelve rows of the standard sheet, placed by their top-left corners from the top left of the design frame.
class HeroAttributeSheet {
public:
    static constexpr int kRows = 12;

    /// The rows go onto `parent` with the tags 6 to 17.
    explicit HeroAttributeSheet(Node* parent);

    void setHero(const HeroInfo& hero);

private:
    std::array<HeroAttributeNode*, kRows> m_rows{};
};

} // namespace wuxia
