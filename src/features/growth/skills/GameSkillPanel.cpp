/*
 * Shows the skill library as a paged table of hero cells on the left and one detail node on the
 * right. ShowSkillPanel() takes the ids of the active heroes, builds the table over them and
 * starts update(), which polls the page and calls updateContent() when it changes. That rebuilds
 * the right side as a LearnSkillNode or an UpgradeSkillNode and redraws the cells; the buttons of
 * these nodes come back to _learn() and _upgrade(), which send the request. The observed skill
 * messages then refresh the content and play an effect. Cells and panel share the star count and
 * the star effect flag, so a redraw has to come before the stars are animated.
 */
#include "features/growth/skills/GameSkillPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/growth/GrowthGuideSteps.h"
#include "features/growth/skills/SkillRules.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/screen/HeroFragmentTracePanel.h"
#include "protocol/messages/Heroes.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/buttons/CControlTools.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "widgets/HeroModelNode.h"
#include "widgets/goods/GoodsIcons.h"

#include <cmath>

namespace wuxia {
namespace {

constexpr Size kPage{347, 453};
constexpr int kMenuPriority = priority::kSkillLibrary - 1, kTablePriority = priority::kSkillLibrary - 2;
// These levels apply in different parents: kLinesZ inside SkillAttributeNode, kPartsZ, kFrameZ and
// kButtonZ inside the learn and upgrade nodes, kEffectZ on the panel itself.
constexpr int kFrameZ = 3, kPartsZ = 1, kLinesZ = 2, kButtonZ = 6, kEffectZ = 5;
constexpr Color kEnemyColor = kLackText, kOwnColor = kGainText;

// Gives null for an index outside the list, such as page 0 of an empty library, so callers have to
// test the result.
HeroInfo* heroAt(const std::vector<int>& ids, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < ids.size()
               ? heroes().GetHeroByID(ids[static_cast<std::size_t>(index)])
               : nullptr;
}

// The stars are laid out around the row's own origin, so the row stays centred for any count.
Node* starRow(int stars, std::string_view picture)
{
    Node* row = group();
    for (int i = 0; i < stars; ++i)
        row->add(sprite(picture), {.at = {static_cast<float>(starOffset(i, stars)), 0}, .scale = 0.33f});
    return row;
}

} // namespace

GameSkillCell::GameSkillCell(GameSkillPanel& panel) : m_panel(panel)
{
    // This is about the top left corner of the page, so the offsets below run right with positive
    // x and down with negative y.
    const Point r{kPage.width / 2 - 173, kPage.height / 2 + 226};
    add(sprite("t_shuzhiditu_001.png"), {.at = r + Point{176, -27}});
    add(sprite("t_shuzhiditu_001.png"), {.at = r + Point{176, -64}});
    // Name and role icon meet at one point, the name anchored on its right edge and the icon on
    // its left; onUpdateViewCell() moves that point to centre the pair.
    m_nameRow = add(group(), {.at = r + Point{166, -27}, .tag = 1});
    m_name = m_nameRow->add(label("", 20), {.anchor = kRight, .tag = 2});
    m_role = m_nameRow->add(sprite(), {.anchor = kLeft, .tag = 3});
    add(label(text("dengji"), 20, kPlainText), {.at = r + Point{154, -50}, .anchor = kTopRight});
    m_level = add(label("", 20, kValueText), {.at = r + Point{164, -50}, .anchor = kTopLeft, .tag = 4});
    m_figure = add(create<HeroModelNode>(), {.at = {kPage.width / 2, r.y - 262}, .z = 3, .tag = 5});
    m_figure->setIgnoreHeroClick(true);
    add(sprite("skill_panel/under_juezhao_01.png"), {.at = r + Point{0, -319}, .anchor = kTopLeft});
    m_skillTitle = add(sprite(), {.at = r + Point{111, -365}, .z = 1, .tag = 6, .scale = 0.5f});
    m_anger = add(label("", 15, kBlack), {.at = r + Point{111, -395}, .z = 1, .tag = 7});
    m_skillLevel = add(label("", 15), {.at = r + Point{222, -360}, .anchor = kLeft, .z = 3, .tag = 8});
    m_stars = add(group(), {.at = r + Point{231, -387}, .z = 3, .tag = 9});
    Menu* buttons = add(menu(kMenuPriority), {.z = 2, .tag = 10});
    // Grey while the figure plays the skill.
    m_play = buttons->add(CControlTools::GetButton3("button_juezhao_01.png", [this] { _skill(); }),
                          {.at = r + Point{302, -85}, .tag = 11});
}

// Runs again for a cell on each redraw, so it sets every changing part anew, including those that
// are empty for this hero.
void GameSkillCell::onUpdateViewCell(int index)
{
    m_index = index;
    const HeroInfo* hero = heroAt(m_panel.heroIds(), index);
    // Without a hero the cell keeps what it showed before.
    if (!hero)
        return;
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero->heroId);
    m_name->setText(row ? row->Hero_Name : "");
    m_name->setColor(ResourceData::GetColorByQua(hero->quality));
    m_role->setPicture(Strprintf("icon_dingwei/word_dingwei_%02d.png", row ? row->Hero_Dir : 0));
    // The widths are read only after the text and picture are set. With a name 60 wide and an icon
    // 40 wide, x is 60 - 50 = 10: the name covers -50 to 10 and the icon 10 to 50, centred on the
    // row.
    const float nameWidth = m_name->getWidth(), roleWidth = m_role->getWidth();
    const float x = nameWidth - (nameWidth + roleWidth) / 2;
    m_name->setPosition({x, 0});
    m_role->setPosition({x, 0});
    m_level->setText(hero->level >= HeroExpConfig::instance()->GetMaxLevel()
                         ? text("manji")
                         : Strprintf("%d%s", hero->level, text("ji")));
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(hero->skillId);
    m_skillTitle->setPicture(skill ? "skillName/" + skill->namePicture + ".png" : std::string());
    const UniEffectConfigData* effect =
        UniEffectConfig::instance()->GetUniEffectConfigData(hero->skillId, hero->skillLevel);
    m_anger->setText(Strprintf("%s: %d", text("xiaohaonuqi"), effect ? effect->effect.angerCost : 0));
    m_skillLevel->setText(Strprintf("Lv %d ", hero->skillLevel) +
                          (hero->skillLevel >= UniEffectConfig::GetUniMaxLevel() ? text("full") : std::string()));
    // The stars belong to the hero of the panel's current page, not to this cell's index. The
    // count is also left with the panel, where runStarEffect() picks it up to place its
    // animations.
    const HeroInfo* shown = heroes().GetHeroByID(m_panel.getCurrentHeroId());
    const UniConfigData* shownSkill = shown ? UniConfig::instance()->GetUniConfigData(shown->skillId) : nullptr;
    const int stars = shownSkill ? shownSkill->E : 0;
    m_panel.setCurrentStarNum(stars);
    m_stars->removeAllChildren();
    // While the learning effect runs the stars use the other picture; the redraw at the end of
    // runStarEffect() brings the usual one back.
    m_stars->add(starRow(stars, m_panel.getIsRunningStarEffect() ? "ico_star_big_02.png" : "ico_star_big_01.png"));
    m_figure->setHeroInfo(hero->heroId, hero->quality, true, false);
}

// Plays the skill on the figure and holds both the button and the table's touches until it ends,
// so the page can't be dragged away or the skill started twice in between.
void GameSkillCell::_skill()
{
    CTableViewLayer* table = m_panel.getTable();
    if (!table || !table->getTableView()->getIsNodeVisible(m_play))
        return;
    m_play->setEnabled(false);
    table->getTableView()->setTouchEnabled(false);
    // The callback is set before the action starts, since it is what gives the button and the
    // table back.
    m_figure->setSkillFinishCallback([this, table] {
        m_play->setEnabled(true);
        table->getTableView()->setTouchEnabled(true);
    });
    m_figure->runSkillAction();
}

SkillAttributeNode::SkillAttributeNode(int skillId, int level)
{
    Node* node = this;
    const UniEffectConfigData* row = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level);
    node->add(sprite("t_fengexian_004.png"), {.at = fromTopLeft(530, 182), .anchor = kTopLeft, .z = kLinesZ});
    node->add(sprite("t_fengexian_004.png"), {.at = fromTopLeft(530, 358), .anchor = kTopLeft, .z = kLinesZ});
    node->add(sprite("t_shuzhiditu_001.png"), {.at = fromTopLeft(615, 215), .z = kLinesZ});
    node->add(sprite("t_shuzhiditu_001.png"), {.at = fromTopLeft(615, 384), .z = kLinesZ});
    node->add(label(text("juezhaoshuxing"), 20, kPlainText), {.at = fromTopLeft(590, 215), .z = kLinesZ});
    // A skill and level without a row still get the dividers and the heading, but no lines.
    if (!row)
        return;
    const SkillEffect& effect = row->effect;
    const BuffSlot& first = effect.buffs[0];
    // A skill that does no damage reaches whom its first effect reaches.
    const bool damaging = effect.damageRange != 0;
    const std::string side = damaging ? text("difang") : text(skillSideKey(first.side));
    const std::string range = text(skillRangeKey(damaging ? effect.damageRange : first.range));
    // The lines under the range line start at their points as it does: centred there, a long attack or effect line
    // would run out of the frame on the left.
    node->add(label(Strprintf("%s : %s%s", text("juezhaofanwei"), side, range), 18, kPlainText),
              {.at = fromTopLeft(675, 215), .anchor = kLeft, .z = kLinesZ});
    if (effect.damageRange != 0)
        node->add(label(skillAttackLine(effect, text("gongjili"), text("wugong"), text("juegong")), 18, kPlainText),
                  {.at = fromTopLeft(553, 249), .anchor = kLeft, .z = kLinesZ});
    // Counts the rows used below the attack line. With a stun line the first effect goes to 271 +
    // 30 = 301, without one it takes 271 itself.
    int rowCount = 0;
    if (effect.stunRange != 0) {
        // The chance is in ten-thousandths, so 2500 shows as 25%.
        node->add(richLabel({{text(skillRangeKey(effect.stunRange)), kEnemyColor},
                             {Strprintf("%s%d%% %d%s", text("xuanyungailv"), effect.stunChance / 100, effect.stunRounds,
                                        text("huihe")),
                              kPlainText}},
                            18, 1000),
                  {.at = fromTopLeft(553, 271), .anchor = kLeft, .z = kLinesZ});
        rowCount = 1;
    }
    for (const BuffSlot& buff : effect.buffs) {
        // A slot with side 0 is empty. It is skipped without using up a row, so the lines stay
        // close together.
        if (buff.side == 0)
            continue;
        const EffectLine line = skillEffectLine(buff, text("lv"), text("huihe"));
        const Color sideColor = line.ownSide ? kOwnColor : kEnemyColor;
        node->add(
            richLabel(
                {{line.range, sideColor}, {line.name, kPlainText}, {line.verb, sideColor}, {line.value, kPlainText}},
                18, 1000),
            {.at = fromTopLeft(553, 271 + 30.f * static_cast<float>(rowCount)), .anchor = kLeft, .z = kLinesZ});
        ++rowCount;
    }
}

SkillItemsNode::SkillItemsNode(const std::vector<RewardItem>& goods)
{
    Node* node = this;
    node->add(label(text("suoxucailiao"), 20, kPlainText), {.at = fromTopLeft(590, 384)});
    // Three goods to a row, by integer division: the fifth, i = 4, is in column 1 of row 1, at 597
    // + 107 = 704 and 429 + 95 = 524.
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // A little smaller and higher than on the hero screen: at the hero screen's size the middle material's count
        // would hide under the upgrade button.
        const Point at = fromTopLeft(597 + 107.f * static_cast<float>(i % 3), 429 + 95.f * static_cast<float>(i / 3));
        node->add(create<SkillFragmentNode>(goods[i].id, goods[i].count), {.at = at, .z = 2, .scale = 0.85f});
    }
}

GameSkillPanel::GameSkillPanel()
{
    buildBoard();
    // Both observers ignore messages while the panel is hidden. The content is refreshed before
    // the effect, because the redraw of the cells also updates the star count that the effect
    // uses.
    observe(kSkillLearnt, [this](bool active) {
        if (active && isVisible()) {
            updateContent();
            runLearnEffect();
        }
    });
    observe(kSkillUpgraded, [this](bool active) {
        if (active && isVisible()) {
            updateContent();
            runUpgradeEffect();
        }
    });
}

void GameSkillPanel::buildBoard()
{
    add(sprite("img/t_shuyebeijing_001.png"), {.at = fromTopLeft(85, 7), .anchor = kTopLeft, .z = -1});
    add(mirroredSprite("img/t_shuyebeijing_001.png"), {.at = fromTopLeft(497, 7), .anchor = kTopLeft, .z = -1});
    add(sprite("img/t_longbeijing_001.png"), {.at = fromTopLeft(120, 59), .anchor = kTopLeft});
    add(sprite("skill_panel/cangjingge_wenzi_cangjingge.png"), {.at = fromTopLeft(295, 48)});
    Menu* buttons = add(menu(kMenuPriority), {.z = 2});
    buttons->add(button("t_anniu_020.png",
                        [this] {
                            guide().showGuidePanelWithLevel(true, false, true);
                            HideSkillPanel();
                        }),
                 {.at = fromTopLeft(850, 50)});
    add(sprite("t_yemadi_001.png"), {.at = fromTopLeft(261, 520), .anchor = kTopLeft});
    m_pageLabel = add(label("", 15, kPlainText), {.at = fromTopLeft(299, 530), .z = 1, .tag = 1});
    buttons->add(button("t_yemaanniu_001.png", [this] { moveLeft(); }),
                 {.at = fromTopLeft(240, 521), .anchor = kTopLeft});
    // The mirrored button needs a pressed picture of its own, mirrored and tinted by hand.
    Sprite* pressed = mirroredSprite("t_yemaanniu_001.png");
    pressed->setColor(kPressedTint);
    buttons->add(
        create<MenuItemScale>(mirroredSprite("t_yemaanniu_001.png"), pressed, nullptr, [this] { moveRight(); }),
        {.at = fromTopLeft(341, 521), .anchor = kTopLeft});
    m_leftArrow = add(mirroredSprite("t_jiantou_003.png"), {.at = fromTopLeft(144, 283), .z = 2, .tag = 2});
    // Each arrow sways 10 points outwards and back, so the steps cancel out and it doesn't drift
    // however long it runs.
    m_leftArrow->run(act::forever(act::sequence(act::moveBy(0.5f, {-10, 0}), act::moveBy(0.5f, {10, 0}))));
    m_rightArrow = add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(447, 281), .z = 2, .tag = 3});
    m_rightArrow->run(act::forever(act::sequence(act::moveBy(0.5f, {10, 0}), act::moveBy(0.5f, {-10, 0}))));
}

void GameSkillPanel::ShowSkillPanel()
{
    open([this] {
        // A fresh visit also puts lastPage back to -1, which no page equals, so the first update()
        // refreshes the content. The ids are a copy taken at opening, and cells and page numbers
        // index into this list until the next one.
        m_visit = {};
        for (const HeroInfo* hero : heroes().GetActiveHeros(false))
            m_visit.heroIds.push_back(hero->heroId);
        // A table left from an earlier opening goes first. The exchange clears m_table before the
        // removal, so the getters never see a table that is being taken out.
        if (m_table)
            removeChild(std::exchange(m_table, nullptr));
        // The ids have to be complete by now, as the table takes its page count from them and its
        // cells look their heroes up there.
        m_table =
            add(create<GameSkillTable>(*this, static_cast<int>(m_visit.heroIds.size())), {.at = fromTopLeft(124, 516)});
        // Only works after m_table is set: until then getCurrentHeroId() gives 0 and no hero is
        // found for the right side.
        updateContent();
        scheduleUpdate();
    });
    guide().advance(kSkillLibraryOpened);
}

// Takes down the table and stops the polling. The node on the right stays until the next
// updateContent() replaces it.
void GameSkillPanel::HideSkillPanel()
{
    if (m_table)
        removeChild(std::exchange(m_table, nullptr));
    unscheduleUpdate();
    close();
}

GameSkillTable::GameSkillTable(GameSkillPanel& panel, int count) : m_panel(panel)
{
    // View and cell have the same size, so one cell fills the view and the paging arithmetic can
    // use kPage.width throughout.
    init({.view = kPage,
          .cell = kPage,
          .direction = ScrollDirection::Horizontal,
          .count = count,
          .priority = kTablePriority,
          .swallows = false,
          .paged = true,
          .makeCell = [this] { return create<GameSkillCell>(m_panel); }});
}

int GameSkillTable::getPageIndex() const
{
    // The offset runs negative as the pages go on: -694 is page 2. Truncation keeps -500 on page 1
    // until -694 is reached, while a pull past the first page, at +50, still gives 0.
    return static_cast<int>(-getTableView()->getContentOffset().x / kPage.width);
}

int GameSkillTable::getCurrentHeroID() const
{
    const HeroInfo* hero = heroAt(m_panel.heroIds(), getPageIndex());
    return hero ? hero->heroId : 0;
}

void GameSkillTable::moveLeft()
{
    const float x = getTableView()->getContentOffset().x;
    // An offset that is no whole multiple of the page width means the table is between pages.
    // Starting from there would land it off a page, so the call is dropped.
    if (getPageIndex() == 0 || std::fmod(x, kPage.width) != 0)
        return;
    getPageView()->SetTableViewOffset(x + kPage.width, true);
}

void GameSkillTable::moveRight()
{
    const float x = getTableView()->getContentOffset().x;
    // Comparing page + 1 with the count also covers an empty table.
    if (getPageIndex() + 1 >= getCellCount() || std::fmod(x, kPage.width) != 0)
        return;
    getPageView()->SetTableViewOffset(x - kPage.width, true);
}

int GameSkillPanel::getPageIndex() const
{
    // The getters and moves of the panel stand in for the table's while there is none, between a
    // hiding and the next opening.
    return m_table ? m_table->getPageIndex() : 0;
}

int GameSkillPanel::getCurrentHeroId() const
{
    return m_table ? m_table->getCurrentHeroID() : 0;
}

void GameSkillPanel::moveLeft()
{
    if (m_table)
        m_table->moveLeft();
}

void GameSkillPanel::moveRight()
{
    if (m_table)
        m_table->moveRight();
}

// Polls the page instead of being told about it, so drags and button moves are handled the same
// way.
void GameSkillPanel::update(float)
{
    if (!isVisible())
        return;
    const int page = getPageIndex();
    const int count = static_cast<int>(m_visit.heroIds.size());
    m_pageLabel->setText(Strprintf("%d / %d", page + 1, count));
    m_leftArrow->setVisible(page != 0);
    m_rightArrow->setVisible(page + 1 < count);
    // The rebuild is limited to a change of page, because updateContent() throws away and
    // recreates the whole right side.
    if (page != m_visit.lastPage)
        updateContent();
    m_visit.lastPage = page;
}

namespace {

// Draws what the learn and upgrade nodes have in common. The shade lies at level 0 and the border
// at kFrameZ, leaving room for the parts between them.
void addFrame(Node* node, std::string_view heading)
{
    // The shade is placed by the lower edge of the frame: 65 + 452 = 517.
    Node* shade = node->add(dimmer(kLightDim), {.at = fromTopLeft(526, 517), .z = 0});
    shade->setContentSize({349, 452});
    node->add(nineSlice("img/t_zhuangshi_001.png", {349, 452}),
              {.at = fromTopLeft(526, 65), .anchor = kTopLeft, .z = kFrameZ});
    node->add(sprite("t_shuzhiditu_001.png"), {.at = fromTopLeft(615, 93)});
    node->add(label(text(heading), 20, kPlainText), {.at = fromTopLeft(590, 93)});
}

} // namespace

// An unknown skill id still gives a framed node, with empty texts, no stars and no goods, and
// _learn() then turns the button's click down.
LearnSkillNode::LearnSkillNode(GameSkillPanel& panel, int skillId)
{
    addFrame(this, "kexuexi");
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    add(label(skill ? skill->name : "", 18, kValueText), {.at = fromTopLeft(686, 93)});
    for (int i = 0; skill && i < skill->E; ++i)
        add(sprite("ico_star_big_01.png"), {.at = fromTopLeft(762 + 19.f * static_cast<float>(i), 93), .scale = 0.33f});
    add(boxLabel(skill ? skill->description : "", 18, kPlainText, {310, 60}),
        {.at = fromTopLeft(550, 121), .anchor = kTopLeft});
    // A skill not yet learnt is shown with its values at level 1.
    add(create<SkillAttributeNode>(skillId, 1), {.z = kPartsZ});
    add(create<SkillItemsNode>(skill ? skillGoods(skill->G) : std::vector<RewardItem>{}), {.z = kPartsZ});
    add(menu(kMenuPriority))
        ->add(captionButton("t_anniu_047.png", {"juezhaoxuexi", 20, kValueText, {0, 1}},
                            [&panel, skillId] { panel._learn(skillId); }),
              {.at = fromTopLeft(635, 511), .anchor = kTopLeft});
}

UpgradeSkillNode::UpgradeSkillNode(GameSkillPanel& panel, int skillId, int level)
{
    addFrame(this, "juezhaomiaoshu");
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    add(boxLabel(skill ? skill->description : "", 18, kPlainText, {310, 60}),
        {.at = fromTopLeft(550, 121), .anchor = kTopLeft});
    add(create<SkillAttributeNode>(skillId, level), {.z = kPartsZ});
    const UniEffectConfigData* row = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level);
    // The goods are those in the row of the present level, the same row that _upgrade() checks,
    // not those of the level to come.
    add(create<SkillItemsNode>(row ? row->neededItems : std::vector<RewardItem>{}), {.z = kPartsZ});
    if (level < UniEffectConfig::GetUniMaxLevel()) {
        Node* upgrade = add(menu(kMenuPriority), {.z = kButtonZ})
                            ->add(captionButton("t_anniu_047.png", {"juezhaoshengji", 20, kValueText, {0, 1}},
                                                [&panel, skillId, level] { panel._upgrade(skillId, level); }),
                                  {.at = fromTopLeft(635, 511), .anchor = kTopLeft});
        // Each rebuild makes a new button, so the guide has to be given the current one every
        // time.
        guide().registerButton(kSkillLibraryUpgrade, upgrade);
    }
}

void GameSkillPanel::updateContent()
{
    if (m_right)
        m_right->removeFromParent();
    // Cleared before the early return below, so without a hero no pointer to the removed node is
    // left behind.
    m_right = nullptr;
    const HeroInfo* hero = heroes().GetHeroByID(getCurrentHeroId());
    if (!hero)
        return;
    const int next = heroes().getNextSkillID(hero->heroId);
    // Learning needs both a skill at the top level and a next one. At the top without a next skill
    // the upgrade node appears, which leaves out its button there. The cast gives both branches
    // the common type Node*.
    m_right = hero->skillLevel >= UniEffectConfig::GetUniMaxLevel() && next != 0
                  ? static_cast<Node*>(add(create<LearnSkillNode>(*this, next)))
                  : add(create<UpgradeSkillNode>(*this, hero->skillId, hero->skillLevel));
    if (m_table)
        m_table->UpdateCellUsed();
}

// Stops at the first shortage, so one message appears however many goods are missing. An empty
// list passes.
bool GameSkillPanel::goodsAtHand(const std::vector<RewardItem>& goods) const
{
    for (const RewardItem& needed : goods)
        if (pack().GetPackItemNum(needed.id) < needed.count) {
            showMessage("cailiaobuzu");
            return false;
        }
    return true;
}

void GameSkillPanel::_learn(int skillId)
{
    const int heroId = getCurrentHeroId();
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    if (!skill || !goodsAtHand(skillGoods(skill->G)))
        return;
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    // The level is read again at the click rather than taken from when the button was made. The
    // request names only the hero, not the skill.
    if (hero && hero->skillLevel >= UniEffectConfig::GetUniMaxLevel())
        sendAndLock(msg::LearnSkill{heroId});
}

void GameSkillPanel::_upgrade(int skillId, int level)
{
    const int heroId = getCurrentHeroId();
    // The guide step is finished before the goods are checked, so pressing the button completes it
    // even when the upgrade can't be paid.
    if (!guide().getIsIdPassed(GuideId::SkillUpgrade))
        guide().finishId(GuideId::SkillUpgrade, true, false);
    const UniEffectConfigData* row = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level);
    if (row && goodsAtHand(row->neededItems))
        sendAndLock(msg::UpgradeSkill{heroId});
}

void GameSkillPanel::runLearnEffect()
{
    add(playOnce("texiao/ui/tx_juezhaolearn/tx_juezhaolearn.ani", [this] { runStarEffect(); }),
        {.at = fromTopLeft(295, 390), .z = kEffectZ});
    // From here to the end of runStarEffect(), which follows when this animation is over, the
    // cells draw their stars with the effect's picture. The flag must be set before the redraw for
    // them to pick it up.
    m_starEffect = true;
    if (m_table)
        m_table->UpdateCellUsed();
}

void GameSkillPanel::runStarEffect()
{
    // The animations lie over the star row of the cell: the table's left edge at 124 and the row's
    // 231 make 355, and 516 - 452.5 + 387 comes to about 450 below the top.
    const Point origin = fromTopLeft(0, 0);
    for (int i = 0; i < m_starNum; ++i)
        add(playOnce("texiao/ui/tx_starstar/tx_starstar.ani"),
            {.at = {origin.x + 355 + static_cast<float>(starOffset(i, m_starNum)), origin.y - 450}, .z = kEffectZ});
    // The usual stars return 0.35 seconds into the burst, through a redraw after the flag is
    // cleared.
    run(act::after(0.35f, [this] {
        m_starEffect = false;
        if (m_table)
            m_table->UpdateCellUsed();
    }));
}

void GameSkillPanel::runUpgradeEffect()
{
    add(playOnce("texiao/ui/tx_juezhaoup/tx_juezhaoup.ani"), {.at = fromTopLeft(295, 430), .z = kEffectZ});
}

} // namespace wuxia
