/*
 * Shows one of a hero's two skills and sends the request to learn or upgrade it. updateData()
 * drives the panel: it takes the hero id from the screen, lets skillToShow() choose the skill and
 * level, clears the scroll content and lays out title, description, effect lines, materials and
 * button from the top down. The choice stays in m_skillId and m_level, and the upgrade handler
 * reads them later to check the materials. The handlers compare the bag with the needed items and
 * send a message; they do not change the hero themselves.
 */
#include "features/heroes/screen/HeroLeftPanelSkill.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroFragmentTracePanel.h"
#include "features/heroes/screen/HeroScreenParts.h"
#include "protocol/messages/Heroes.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {

using namespace heroParts;
namespace {

constexpr Size kView{280, 503};
constexpr Color kOwnSide = kGainText;
constexpr Color kEnemySide = kLackText;
constexpr Color kButtonText = kIvoryText;
constexpr int kUpgradeSound = 5054;

// A kind missing from the table trips check() and gives an empty string, so the caller's line
// still appears, without this part.
std::string rangeText(int kind)
{
    static const std::map<int, std::string_view> keys{
        {1, "zuiqianfang"}, {2, "zuihoufang"},     {3, "qianpai"},       {4, "zhongpai"}, {5, "houpai"},
        {6, "quanti"},      {7, "suijidanti"},     {8, "xuezuishaozhe"}, {9, "roudun"},   {10, "shengmen"},
        {11, "zishen"},     {12, "xuezuishaozhe"}, {13, "zhixianfanwei"}};
    const auto found = keys.find(kind);
    if (!check(found != keys.end(), "UpgradeSkillNode::getStrEffectTarget"))
        return {};
    return text(found->second);
}

std::string sideText(int side)
{
    if (side == 1)
        return text("wofang");
    if (side == 2)
        return text("difang");
    check(false, "UpgradeSkillNode::getStrEffectProDir");
    return {};
}

std::string attributeText(int kind)
{
    static const std::map<int, std::string_view> keys{{1, "wugong"},     {2, "juegong"},   {3, "wufang"},
                                                      {4, "juefang"},    {5, "mingzhong"}, {6, "shanbi"},
                                                      {7, "baoji"},      {8, "renxing"},   {9, "shengmingshangxian"},
                                                      {10, "shengming"}, {11, "nuqi"},     {12, "zhongdu"},
                                                      {13, "ranshao"}};
    const auto found = keys.find(kind);
    if (!check(found != keys.end(), "UpgradeSkillNode::getStrEffectProType"))
        return {};
    return text(found->second);
}

std::string controlText(int kind)
{
    static const std::map<int, std::string_view> keys{
        {1, "vertigoShow_1"}, {2, "vertigoShow_2"}, {3, "vertigoShow_3"}, {4, "vertigoShow_4"}, {5, "vertigoShow_5"}};
    const auto found = keys.find(kind);
    if (!check(found != keys.end(), "UpgradeSkillNode::getStrEffectVertigo"))
        return {};
    return text(found->second);
}

// What the panel presents, which can differ from what the hero has: skillId and level may already
// describe the next skill, while currentLevel keeps the hero's own level.
struct ShownSkill {
    int skillId = 0;
    int level = 0;
    int quality = 0;
    /// The current level of that kind, for the learning below.
    int currentLevel = 0;
    // Set when an own hero is at the top level and has no next skill; the panel then leaves out
    // materials and button.
    bool atPathEnd = false;
};

// Suppose the top level is 10 and skill 101 leads to 102. An own hero with 101 at level 9 is shown
// 101 at 9; at level 10 it is shown 102 at level 1, with currentLevel still 10. Without a
// successor it stays 101 at 10, with atPathEnd set.
ShownSkill skillToShow(const HeroView& hero, bool active)
{
    ShownSkill shown;
    shown.quality = hero.quality;
    shown.skillId = active ? hero.skillId : hero.passiveSkillId;
    shown.level = shown.currentLevel = active ? hero.skillLevel : hero.passiveSkillLevel;
    // A hero not recruited has no skill state yet, so the first skill of its config row stands in
    // at level 1. An empty list gives id 0.
    if (hero.kind == HeroViewing::Type::NotRecruited) {
        const std::vector<int>& list = active ? hero.row->Hero_SkillID : hero.row->Special_Uni_ID;
        shown.skillId = list.empty() ? 0 : list.front();
        shown.level = shown.currentLevel = 1;
        return shown;
    }
    if (!hero.isOwn())
        return shown;
    const int top = UniEffectConfig::GetUniMaxLevel();
    const int next = active ? heroes().getNextSkillID(hero.heroId) : heroes().getNextPassiveSkillID(hero.heroId);
    if (shown.currentLevel >= top) {
        if (next != 0) {
            shown.skillId = next;
            shown.level = 1;
        } else {
            shown.atPathEnd = true;
        }
    }
    return shown;
}

std::vector<RewardItem> learnItems(int skillId)
{
    std::vector<RewardItem> items;
    if (const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId))
        for (const auto& [id, count] : skill->G)
            items.push_back({id, count});
    return items;
}

std::vector<RewardItem> upgradeItems(int skillId, int level)
{
    const UniEffectConfigData* step = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level);
    return step ? step->neededItems : std::vector<RewardItem>{};
}

// An amount equal to the need is enough, and an empty list is never short.
bool shortOf(const std::vector<RewardItem>& items)
{
    for (const RewardItem& item : items)
        if (pack().GetPackItemNum(item.id) < item.count)
            return true;
    return false;
}

// Picks the attributes by who owns the hero: the player's own, then another player's, then the
// base values for a hero that nobody in the view owns. An id without a view gives a default value.
HeroAttributeData attacksOf(int heroId)
{
    const std::optional<HeroView> hero = viewHero(heroId);
    if (!hero)
        return {};
    if (hero->own)
        return hero->own->getHeroAttributeToShow();
    if (hero->other)
        return hero->other->getHeroAtrData();
    return HeroFormula().getHeroBaseAttribute(heroId);
}

} // namespace

// Each line is placed at y and then moves y down by 30, so parts that do not apply leave no gap.
// Without a config row for the skill and level the node stays empty.
HeroLeftPanelSkillAttribute::HeroLeftPanelSkillAttribute(int skillId, int level, int heroId)
{
    const UniEffectConfigData* data = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level);
    if (!data)
        return;
    const SkillEffect& effect = data->effect;
    const bool damaging = effect.damageRange != 0;
    // A skill that does no damage reaches whom its first effect reaches.
    const int side = damaging ? 2 : effect.buffs[0].side;
    const int range = damaging ? effect.damageRange : effect.buffs[0].range;
    float y = 0;
    add(label(Strprintf("%s:%s%s", text("juezhaofanwei"), sideText(side), rangeText(range)), 20, kStoneText),
        {.at = {0, y}, .anchor = kTopLeft});
    y -= 30;
    if (damaging) {
        // The damage is worked out from the viewed hero's two attacks, so the same skill and level
        // can show different numbers for different heroes.
        const HeroAttributeData attacks = attacksOf(heroId);
        add(label(Strprintf("%s%d", text("zaochengshanghai"),
                            skillDamage(effect.baseDamage, effect.phyRate, effect.uniRate, attacks.phyAttack,
                                        attacks.uniAttack)),
                  20, kStoneText),
            {.at = {0, y}, .anchor = kTopLeft});
        y -= 30;
    }
    // The chance is stored in hundredths of a percent and cut to whole percents: 2550 is shown as
    // 25%.
    if (effect.stunRange != 0) {
        add(richLabel({{rangeText(effect.stunRange), kEnemySide},
                       {Strprintf("%s%d%% %d%s", controlText(data->VH), effect.stunChance / 100, effect.stunRounds,
                                  text("huihe")),
                        kStoneText}},
                      20, 1000),
            {.at = {0, y}, .anchor = kTopLeft});
        y -= 30;
    }
    for (const BuffSlot& buff : effect.buffs) {
        if (buff.side == 0)
            continue;
        const bool own = buff.side == 1;
        const Color sideColor = own ? kOwnSide : kEnemySide;
        std::string name = attributeText(buff.kind);
        if (buff.kind >= 5 && buff.kind <= 7 && buff.value > 0)
            name += text("lv");
        std::string change, amount;
        // From kTotalEffect on, a fixed word replaces the change, and amount stays empty: neither
        // a value nor the rounds are shown.
        if (buff.scale >= kTotalEffect) {
            change = text(own ? "jiejinwudi" : "shixiao");
        } else {
            // The order of the tests matters: the kind is asked before the side, so kind 12 on the
            // own side reads "shangxue" and not "shangsheng". Kind 10 also goes without its
            // rounds.
            change = text(buff.kind == 10                      ? "huifu_3"
                          : buff.kind == 12 || buff.kind == 13 ? "shangxue"
                          : own                                ? "shangsheng"
                                                               : "xiajiang");
            amount = effectAmountText(buff.kind, buff.value, buff.scale);
            if (buff.kind != 10)
                amount += Strprintf(" %d%s", buff.rounds, text("huihe"));
        }
        add(richLabel(
                {{rangeText(buff.range), sideColor}, {name, kStoneText}, {change, sideColor}, {amount, kStoneText}}, 20,
                1000),
            {.at = {0, y}, .anchor = kTopLeft});
        y -= 30;
    }
}

HeroLeftPanelSkillItem::HeroLeftPanelSkillItem(const std::vector<RewardItem>& items)
{
    for (std::size_t k = 0; k < items.size(); ++k)
        add(create<SkillFragmentNode>(items[k].id, items[k].count),
            {.at = {41 + 95 * static_cast<float>(k), -41}, .z = 2});
}

// The scroll view has to exist before updateData() runs, because the content is built inside its
// container.
HeroLeftPanelSkill::HeroLeftPanelSkill(bool active)
    : HeroLeftBasePanel(active ? HeroLeftPanelType::HLPT_SKILL_ACTIVE : HeroLeftPanelType::HLPT_SKILL_PASSIVE),
      m_active(active)
{
    m_scroll = add(create<ScrollView>(kView, ScrollDirection::Vertical, heroScreen::kTables),
                   {.at = fromTopLeft(31, 558), .tag = 1});
    m_bar = add(create<ScrollBar>(fromTopLeft(302, 71), 476), {.tag = 2});
    m_bar->follow(m_scroll);
    updateData();
}

// Rebuilds the whole content. While isCurrent() is false it returns at once, and the old content,
// m_skillId and m_level stay as they were.
void HeroLeftPanelSkill::updateData()
{
    if (!isCurrent())
        return;
    const GameHeroPanel* panel = screen();
    m_heroId = panel ? panel->getHeroId() : 0;
    Node* content = m_scroll->getContainer();
    // Cleared before the hero and the skill are looked up, so that a failed lookup leaves an empty
    // panel and not the previous hero's skill.
    content->removeAllChildren();
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (!hero)
        return;
    const ShownSkill shown = skillToShow(*hero, m_active);
    m_skillId = shown.skillId;
    m_level = shown.level;
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(shown.skillId);
    if (!skill)
        return;

    // Everything is measured down from the top; the content is as tall as it comes out, at least the view.
    std::vector<std::pair<Node*, float>> placed;
    // The final height is known only at the end, so a node goes in at y 0 and its distance from
    // the top is noted; the loop after setContentSize() turns that into a real y. A node added
    // without this helper must be positioned separately, as the button is.
    const auto place = [&](Node* node, float x, float down, Point anchor, int z = 0) {
        content->add(node, {.anchor = anchor, .z = z});
        placed.emplace_back(node, down);
        node->setPosition({x, 0});
        return node;
    };

    std::string title = Strprintf("#f4c311%s", skill->name);
    if (m_active)
        if (const UniEffectConfigData* data =
                UniEffectConfig::instance()->GetUniEffectConfigData(shown.skillId, shown.level))
            title += Strprintf(" #3ad657%s%d", text("nuqi"), data->effect.angerCost);
    auto* heading = create<CColorLabel>(title, 22);
    place(heading, (kView.width - heading->getLabelSize().width) / 2, 26 - heading->getLabelSize().height / 2, {});

    std::string description = "#bcb9af" + skill->description;
    if (!m_active)
        description += Strprintf("  #f39800%s%d%s%s", text("di"), passiveFirstTurn(shown.quality),
                                 text("huihezidongshifang"), text("meisanhuihexunhuan"));
    auto* words = create<CColorLabel>(description, 20, 268, 26);
    place(words, 5, 47, {});
    // The description wraps, so what follows hangs on its measured height. With 52 the divider is
    // at 47 + 6 + 52 = 105, the effect lines start at 116 and the next divider is at 105 + 11 +
    // 146 = 262, however many effect lines there are.
    const float y1 = 47 + 6 + words->getLabelSize().height;
    place(nineSlice("t_fengexian_007.png", {269, 4}), 2, y1, kTopLeft);
    place(create<HeroLeftPanelSkillAttribute>(shown.skillId, shown.level, m_heroId), 5, y1 + 11, {}, 1);
    const float y2 = y1 + 11 + 146;
    place(nineSlice("t_fengexian_007.png", {269, 4}), 2, y2, kTopLeft);

    float bottom = y2;
    MenuItem* button = nullptr;
    const bool own = hero->isOwn();
    // A passive skill can be worked on from quality 3; below that the other branch shows a notice
    // in place of the materials.
    if (own && !shown.atPathEnd && (m_active || shown.quality >= 3)) {
        // Must ask currentLevel and not level: for a skill about to be learnt, level has already
        // been set to 1 and would make this look like an upgrade.
        const bool learn = shown.currentLevel >= UniEffectConfig::GetUniMaxLevel();
        place(create<HeroLeftPanelSkillItem>(learn ? learnItems(shown.skillId)
                                                   : upgradeItems(shown.skillId, shown.level)),
              0, y2 + 11, {}, 1);
        place(nineSlice("t_fengexian_007.png", {269, 4}), 2, y2 + 11 + 138, kTopLeft);
        Menu* buttons = content->add(menu(heroScreen::kMenus), {.z = 2});
        button = buttons->add(captionButton("t_anniu_054.png", {learn ? "xuexi" : "shengji", 30, kButtonText},
                                            [this, learn] { learn ? _menu_learn() : _menu_upgrade(); }));
        // Registered on each rebuild, since the earlier button went away with the old content.
        guide().registerButton(kSkillUpgradeConfirm, button);
        bottom = y2 + 11 + 138 + 45;
    } else if (!m_active && shown.quality <= 2) {
        place(label(text("lansepinzhikaiqi"), 22), kView.width / 2, y2 + 25, {0.5f, 0.5f});
        bottom = y2 + 25;
    }

    // With the last divider at 262 plus materials, bottom is 262 + 11 + 138 + 45 = 456; 490 is
    // less than 503, so the content is 503 high, the button stands at 47 and nothing scrolls. A
    // description 52 taller gives bottom 508 and height 542, and scrolling is switched on.
    const float height = std::max(kView.height, bottom + 34);
    content->setContentSize({kView.width, height});
    for (auto& [node, down] : placed)
        node->setPosition({node->getPosition().x, height - down});
    if (button)
        button->setPosition({kView.width / 2, height - bottom});
    const bool scrolls = bottom + 34 >= kView.height;
    m_scroll->setTouchEnabled(scrolls);
    m_bar->setVisible(scrolls);
    m_scroll->scrollToStart();
}

// Looks the hero and its next skill up again at the press instead of relying on what was drawn. A
// hero still below the top level sends nothing.
void HeroLeftPanelSkill::_menu_learn()
{
    const HeroInfo* hero = heroes().GetHeroByID(m_heroId);
    if (!check(hero, "GetHeroByID failed"))
        return;
    const int next = m_active ? heroes().getNextSkillID(m_heroId) : heroes().getNextPassiveSkillID(m_heroId);
    if (shortOf(learnItems(next)))
        return showText(text("cailiaobuzu"));
    const int current = m_active ? hero->skillLevel : hero->passiveSkillLevel;
    if (current < UniEffectConfig::GetUniMaxLevel())
        return;
    sendAndLock(
        msg::LearnSkill{.heroId = m_heroId, .kind = m_active ? msg::SkillKind::Active : msg::SkillKind::Passive});
}

// The guide step is finished before the materials are checked, so it ends even when they fall
// short. The sound comes last and is heard only if the request was sent.
void HeroLeftPanelSkill::_menu_upgrade()
{
    if (guide().isAt(kSkillUpgradeConfirm))
        guide().finishId(GuideId::SkillUpgrade);
    if (shortOf(upgradeItems(m_skillId, m_level)))
        return showText(text("cailiaobuzu"));
    sendAndLock(
        msg::UpgradeSkill{.heroId = m_heroId, .kind = m_active ? msg::SkillKind::Active : msg::SkillKind::Passive});
    playSound(kUpgradeSound);
}

} // namespace wuxia
