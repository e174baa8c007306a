/*
 * Builds the grid of hero stats and refills it for a given hero. The table kSheet fixes the text
 * key, kind and place of each row; the sheet's constructor turns it into nodes once, and setHero()
 * afterwards only changes their value texts. Table and values are tied by row index alone, so a
 * new row has to go into both lists at the same position.
 */
#include "features/heroes/overview/HeroAttributeNode.h"

#include "base/Format.h"
#include "data/heroes/HeroInfo.h"
#include "features/heroes/overview/HeroOverviewRules.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"

namespace wuxia {
namespace {

constexpr Color kPlainKind = kValueText;
constexpr Color kRankKind = kGainText;
constexpr Color kPercentKind = kSkyText;

struct RowPlace {
    std::string_view key;
    int kind;
    float right;
    float down;
};

// In the order of the sheet; the tags run from 6.
constexpr std::array<RowPlace, HeroAttributeSheet::kRows> kSheet{{
    {"wugong", 1, 414, 326},
    {"wufang", 1, 598, 326},
    {"qixue", 1, 770, 326},
    {"juegong", 1, 414, 375},
    {"juefang", 1, 598, 375},
    {"xuanjie", 2, 414, 420},
    {"waigong_01", 2, 598, 420},
    {"neigong_01", 2, 770, 420},
    {"mingzhong", 3, 414, 464},
    {"baoji", 3, 598, 464},
    {"shanbi", 3, 414, 503},
    {"renxing", 3, 598, 503},
}};

// Kinds other than 2 and 3 fall back to the plain colour, so an unexpected kind still gives a row.
Color colourOfKind(int kind)
{
    switch (kind) {
    case 2: return kRankKind;
    case 3: return kPercentKind;
    default: return kPlainKind;
    }
}

} // namespace

HeroAttributeNode::HeroAttributeNode(std::string_view textKey, int colourType)
{
    add(sprite("t_shuzhiditu_001.png"), {.anchor = kTopLeft, .z = -1});
    add(label(Strprintf("%s :", text(textKey)), 18, colourOfKind(colourType)), {.at = {16, -18}, .anchor = kLeft});
    // The value starts at a fixed 68 and the name at 16, so the name with its colon has 52 points
    // before the two run into each other.
    m_value = add(label("", 18, kPlainText), {.at = {68, -18}, .anchor = kLeft});
}

void HeroAttributeNode::setVal(std::string_view text)
{
    m_value->setText(text);
}

HeroAttributeSheet::HeroAttributeSheet(Node* parent)
{
    for (std::size_t row = 0; row < kSheet.size(); ++row) {
        const RowPlace& place = kSheet[row];
        m_rows[row] = parent->add(create<HeroAttributeNode>(place.key, place.kind),
                                  {.at = fromTopLeft(place.right, place.down), .tag = static_cast<int>(row) + 6});
    }
}

void HeroAttributeSheet::setHero(const HeroInfo& hero)
{
    const HeroAttributeData shown = hero.getHeroAttributeToShow();
    // Has to follow the order of kSheet: index 5, for example, is the rank's name and lands in the
    // row keyed "xuanjie", which carries tag 11.
    const std::array<std::string, kRows> values{
        std::to_string(shown.phyAttack),
        std::to_string(shown.phyDF),
        std::to_string(shown.blood),
        std::to_string(shown.uniAttack),
        std::to_string(shown.uniDF),
        hero.GetXuanRankName(),
        std::to_string(hero.GetXuanRankOutAtk()),
        std::to_string(hero.GetXuanRankInAtk()),
        convertToPercent(shown.hit),
        convertToPercent(shown.crit),
        convertToPercent(shown.dodge),
        convertToPercent(shown.tenacity),
    };
    for (std::size_t row = 0; row < values.size(); ++row)
        m_rows[row]->setVal(values[row]);
}

} // namespace wuxia
