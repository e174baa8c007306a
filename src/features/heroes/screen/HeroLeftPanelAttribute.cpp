/*
 * Fills the hero screen's attribute page: a description, then the rank, the growth rates and the
 * attributes as basic plus bonus. updateData() gathers all lines, creates their labels on the
 * first pass and only changes their text later, then calls layOut(), since the height of the
 * description decides where the rest stands. It acts only while this panel is the screen's current
 * one.
 */
#include "features/heroes/screen/HeroLeftPanelAttribute.h"

#include "base/Strings.h"
#include "config/GuideTables.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "features/heroes/HeroView.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {

using namespace act;
namespace {

constexpr Size kView{280, 503};
constexpr float kLineX = 13;
constexpr float kLineGap = 30;

// Pairs a text key with a pointer to member, so one loop can read the same attribute from
// whichever HeroAttributeData it is given.
struct Growth {
    std::string_view key;
    int HeroAttributeData::*value;
};

constexpr std::array<Growth, 5> kGrowths{{{"qixue", &HeroAttributeData::blood},
                                          {"wugong", &HeroAttributeData::phyAttack},
                                          {"juegong", &HeroAttributeData::uniAttack},
                                          {"wufang", &HeroAttributeData::phyDF},
                                          {"juefang", &HeroAttributeData::uniDF}}};

/// Both attacks first; the last four are kept in hundredths of a per cent.
constexpr std::array<Growth, 9> kAttributes{{{"qixue", &HeroAttributeData::blood},
                                             {"wugong", &HeroAttributeData::phyAttack},
                                             {"juegong", &HeroAttributeData::uniAttack},
                                             {"wufang", &HeroAttributeData::phyDF},
                                             {"juefang", &HeroAttributeData::uniDF},
                                             {"mingzhong", &HeroAttributeData::hit},
                                             {"baoji", &HeroAttributeData::crit},
                                             {"shanbi", &HeroAttributeData::dodge},
                                             {"renxing", &HeroAttributeData::tenacity}}};
// Index of the first attribute shown as a rate. It has to move with the order of kAttributes.
constexpr std::size_t kFirstRate = 5;

} // namespace

// A rate is cut to whole per cents, each part by itself: 1250 and 130 read 12%+1%. Other values
// are printed as they are.
Segments attributeLine(std::string_view key, int basic, int bonus, bool rate)
{
    if (rate)
        return {{Strprintf("%s: ", text(key)), ResourceData::GetColorByQua(5)},
                {Strprintf("%d%%+", basic / 100), kWhite},
                {Strprintf("%d%%", bonus / 100), ResourceData::GetColorByQua(2)}};
    return {{Strprintf("%s: ", text(key)), ResourceData::GetColorByQua(5)},
            {Strprintf("%d+", basic), kWhite},
            {Strprintf("%d", bonus), ResourceData::GetColorByQua(2)}};
}

HeroLeftPanelAttribute::HeroLeftPanelAttribute() : HeroLeftBasePanel(HeroLeftPanelType::HLPT_ATTRIBUTE)
{
    m_page = add(create<ScrollView>(kView, ScrollDirection::Vertical, heroScreen::kTables),
                 {.at = fromTopLeft(31, 558), .tag = 1});
    m_container = m_page->getContainer();
    m_page->setContentSize({kView.width, kPageHeight});
    // Moves the page down by what exceeds the view, so that it opens at its top.
    m_page->setContentOffset({0, -(kPageHeight - kView.height)});
    add(create<ScrollBar>(fromTopLeft(302, 71), 476))->follow(m_page);

    m_container->add(createTitleNode(text("xiakejieshao")), {.at = {kView.width / 2, 824}});
    m_attributeTitle = m_container->add(createTitleNode(text("xiakeshuxing")));
    updateData();
}

void HeroLeftPanelAttribute::layOut(float introHeight)
{
    m_attributeTitle->setPosition(kView.width / 2, kPageHeight - (introHeight + 90));
    float y = kPageHeight - (introHeight + 111);
    for (ColorMultiLabel* line : m_lines) {
        line->setPosition(kLineX, y);
        y -= kLineGap;
    }
}

void HeroLeftPanelAttribute::updateData()
{
    const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
    if (!isCurrent() || !screen)
        return;
    const std::optional<HeroView> hero = viewHero(screen->getHeroId());
    if (!hero)
        return;

    if (!m_intro)
        m_intro = m_container->add(richLabel({}, 20, 253), {.at = {kLineX, 803}});
    // The description depends on the hero alone, so it is set again only when the id changes; the
    // lines below are refreshed each time.
    if (m_shownHeroId != hero->heroId)
        m_intro->setVecSegment(NewStepTextConfig::getVecSegByString(hero->row->Desc));

    std::vector<Segments> lines;
    lines.push_back({{Strprintf("%s%s: ", text("xuanjie"), text("dengji")), kLackText}, {hero->rankName(), kWhite}});
    // A hero that cannot rise grows at the first quality's rate.
    const int growthQuality = hero->row->Nurturance == 0 ? 1 : std::clamp(hero->quality, 1, 5);
    // The table starts at quality 1, so quality 3 reads entry 2.
    const HeroAttributeData& growth = hero->row->growth[static_cast<std::size_t>(growthQuality - 1)];
    for (const Growth& line : kGrowths)
        lines.push_back({{Strprintf("%s%s: ", text(line.key), text("chengzhang")), kLackText},
                         {std::to_string(growth.*line.value), kWhite}});
    const HeroAttributeData basic = hero->basicAttributes();
    const HeroAttributeData total = hero->totalAttributes();
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        const auto value = kAttributes[i].value;
        // The bonus is what the total has beyond the basic value: 1200 over 1000 reads 1000+200.
        lines.push_back(attributeLine(kAttributes[i].key, basic.*value, total.*value - basic.*value, i >= kFirstRate));
    }

    // One rank line, five growths and nine attributes make fifteen. The loop runs over m_lines and
    // reads lines by the same index, so m_lines may not be longer than that.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i])
            m_lines[i] = m_container->add(richLabel(lines[i], 20));
        else
            m_lines[i]->setVecSegment(lines[i]);
    }
    // Comes after the description's text is set, since its height is read here.
    layOut(m_intro->getHeight());
    m_shownHeroId = hero->heroId;
}

} // namespace wuxia
