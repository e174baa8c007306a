#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/heroes/overview/HeroAttributeNode.h"
#include "features/heroes/overview/HeroOverview.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroBaseInfoNode.h"
#include "features/heroes/screen/HeroLeftPanelAttribute.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"
#include "features/heroes/screen/HeroLeftPanelSkill.h"
#include "features/heroes/screen/HeroRightPanelEquip.h"
#include "features/heroes/screen/HeroRightPanelHeart.h"
#include "features/heroes/screen/ProfessionPanel.h"
#include "features/items/overview/HeroInfoBaseCell.h"
#include "features/items/overview/OverviewPanel.h"
#include "features/items/overview/PartyLabel.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/views/CTableViewCell.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/HeroModelNode.h"

namespace wuxia::test {
namespace {

constexpr auto kHeroScreen = EWindowShowId::Hero;

Node* heroScreenWithProfession(ScreenTags& test)
{
    Node* screen = window<GameHeroPanel>(kHeroScreen)(test);
    if (screen)
        GameHeroPanel::getSingletonPtr()->showProfessionPanel();
    return screen;
}

Node* heroesOverview(ScreenTags& test)
{
    if (!openExhibit(test, EWindowShowId::Overview))
        return nullptr;
    OverviewPanel::getSingletonPtr()->selectItem(static_cast<int>(OverviewPanelItem::Heroes));
    test.driver->runFor(1);
    return HeroOverview::getSingletonPtr();
}

const TagTable kHeroesTags{"heroes",
                           {
                               {"the hero screen",
                                window<GameHeroPanel>(kHeroScreen),
                                {
                                    {"the base information", {}, 1, is<HeroBaseInfoNode>},
                                    {"the equipment side", {}, 2, is<HeroRightPanelEquip>},
                                    {"the hearts side", {}, 3, is<HeroRightPanelHeart>},
                                    {"the header menu", {}, 4, is<Menu>},
                                    {"the attributes button", {4}, 1, is<MenuItem>},
                                    {"the pills button", {4}, 2, is<MenuItem>},
                                    {"the rank-up button", {4}, 3, is<MenuItem>},
                                    {"the aptitude button", {4}, 4, is<MenuItem>},
                                    {"the aptitude button's caption", {4, 4}, 101, is<Label>},
                                    {"the aptitude's plus mark", {4, 4}, 801, is<Sprite>},
                                    {"the aptitude's arrow", {4, 4}, 802, is<Sprite>},
                                    {"the equipment tab", {4}, 5, is<MenuItem>},
                                    {"the hearts tab", {4}, 6, is<MenuItem>},
                                    {"the hero list", {}, 601, is<HeroLeftPanelHero>},
                                    {"the equipment list", {}, 602},
                                    {"the pills list", {}, 603},
                                    {"the active skill", {}, 604, is<HeroLeftPanelSkill>},
                                    {"the passive skill", {}, 605, is<HeroLeftPanelSkill>},
                                    {"the attribute sheet", {}, 606, is<HeroLeftPanelAttribute>},
                                    {"the figure", {1}, 1, is<HeroModelNode>},
                                    {"the name", {1}, 3, is<Label>},
                                    {"the level", {1}, 4, is<Label>},
                                    {"the fight number", {1}, 5},
                                    {"the experience", {1}, 6, is<Label>},
                                    {"the figure's body", {1, 1}, 0, is<Sprite>},
                                    {"the figure's quality backdrop", {1, 1}, 1, is<Sprite>},
                                    {"the figure's quality effect", {1, 1}, 2, is<Sprite>},
                                    {"the figure's spirit bottle", {1, 1}, 3},
                                    {"the list's tab menu", {601}, 1, is<Menu>},
                                    {"the own heroes' tab", {601, 1}, 2, is<MenuItem>},
                                    {"the fragments' tab", {601, 1}, 3, is<MenuItem>},
                                    {"the own heroes", {601}, 4, is<HeroListNode>},
                                    {"the fragments", {601}, 5, is<HeroListNode>},
                                    {"the own heroes' scroll bar", {601, 4}, 1, is<ScrollBar>},
                                    {"the fragments' scroll bar", {601, 5}, 1, is<ScrollBar>},
                                    {"a hero row's selection", {601, 4, is<CTableViewCell>}, 1},
                                    {"a hero row's head frame", {601, 4, is<CTableViewCell>}, 2, is<Sprite>},
                                    {"a hero row's head", {601, 4, is<CTableViewCell>}, 3, is<Sprite>},
                                    {"a hero row's red point", {601, 4, is<CTableViewCell>}, 5, is<Sprite>},
                                    {"a hero row's name", {601, 4, is<CTableViewCell>}, 6, is<Label>},
                                    {"a hero row's level", {601, 4, is<CTableViewCell>}, 7, is<Label>},
                                    {"a hero row's fight number", {601, 4, is<CTableViewCell>}, 8, is<Label>},
                                    {"a hero row's bar", {601, 4, is<CTableViewCell>}, 9, is<ProgressTimer>},
                                    {"a hero row's experience", {601, 4, is<CTableViewCell>}, 10, is<Label>},
                                    {"a hero row's arrow", {601, 4, is<CTableViewCell>}, 11, is<Sprite>},
                                    {"the active skill's scroll view", {604}, 1, is<ScrollView>},
                                    {"the active skill's scroll bar", {604}, 2, is<ScrollBar>},
                                    {"the passive skill's scroll view", {605}, 1, is<ScrollView>},
                                    {"the passive skill's scroll bar", {605}, 2, is<ScrollBar>},
                                    {"the attribute sheet's scroll view", {606}, 1, is<ScrollView>},
                                }},
                               {"the profession chart",
                                heroScreenWithProfession,
                                {
                                    {"the chart", {}, 5, is<ProfessionPanel>},
                                    {"the chart's frame", {5}, 1},
                                }},
                               {"the heroes' overview",
                                heroesOverview,
                                {
                                    {"the skill description", {}, 1},
                                    {"the skill name", {}, 2, is<Label>},
                                    {"the skill level", {}, 3, is<Label>},
                                    {"the skill text", {}, 4, is<Label>},
                                    {"the anger figure", {}, 5},
                                    {"the physical attack", {}, 6, is<HeroAttributeNode>},
                                    {"the physical defence", {}, 7, is<HeroAttributeNode>},
                                    {"the blood", {}, 8, is<HeroAttributeNode>},
                                    {"the skill attack", {}, 9, is<HeroAttributeNode>},
                                    {"the skill defence", {}, 10, is<HeroAttributeNode>},
                                    {"the rank", {}, 11, is<HeroAttributeNode>},
                                    {"the rank's outer attack", {}, 12, is<HeroAttributeNode>},
                                    {"the rank's inner attack", {}, 13, is<HeroAttributeNode>},
                                    {"the hit", {}, 14, is<HeroAttributeNode>},
                                    {"the critical hit", {}, 15, is<HeroAttributeNode>},
                                    {"the dodge", {}, 16, is<HeroAttributeNode>},
                                    {"the tenacity", {}, 17, is<HeroAttributeNode>},
                                    {"a page's name row", {is<HeroInfoBaseCell>}, 10001},
                                    {"a page's name", {is<HeroInfoBaseCell>, 10001}, 10002, is<Label>},
                                    {"a page's role", {is<HeroInfoBaseCell>, 10001}, 10003, is<Sprite>},
                                    {"a page's level", {is<HeroInfoBaseCell>}, 10004, is<Label>},
                                    {"a page's bar", {is<HeroInfoBaseCell>, holding<10005>}, 10005, is<ProgressTimer>},
                                    {"a page's experience", {is<HeroInfoBaseCell>, holding<10006>}, 10006, is<Label>},
                                    {"a page's fight number", {is<HeroInfoBaseCell>}, 10007, is<Label>},
                                    {"a page's figure", {is<HeroInfoBaseCell>}, 10008, is<HeroModelNode>},
                                    {"a page's spirit menu", {is<HeroInfoBaseCell>, 10008}, 10009, is<Menu>},
                                    {"a page's sect badge", {is<HeroInfoBaseCell>}, 10011, is<PartyLabel>},
                                    {"the sect badge's emblem", {is<HeroInfoBaseCell>, 10011}, 1, is<Sprite>},
                                }},
                           }};

} // namespace
} // namespace wuxia::test
