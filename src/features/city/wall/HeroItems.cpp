/*
 * Builds the rows of the two hero choosers. MyHeroItem and FriendHeroItem each gather a Facts
 * record, from the player's heroes or from their arguments, and pass it to WallHeroItem, which
 * draws the head, the texts and the buttons from it. The skill button looks up the tree for its
 * HeroChooser, and the tick box flips a picture. AddFriendItem stands apart as one large tap area
 * that opens the friend panel.
 */
#include "features/city/wall/HeroItems.h"

#include "base/Format.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "features/city/wall/HeroChoosers.h"
#include "features/city/wall/WallParts.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {
namespace {

constexpr Size kItemSize{442, 113};

int birthQualityOf(int heroId)
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    return row ? row->Hero_Qua : 0;
}

} // namespace

// Facts is read during construction and only the skill id is kept, so the view in its owner field
// need not outlive the constructor.
WallHeroItem::WallHeroItem(const Facts& hero) : Node(kItemSize), m_skillId(hero.skillId)
{
    buildHead(hero.heroId);
    buildTexts(hero);

    auto* buttons = add(rowMenu(), {.z = 1});
    m_skillButton = buttons->add(CControlTools::GetButton("t_anniu_034.png", [this] { _skill(); }), {.at = {266, 28}});
    m_skillButton->setScale(0.85f, 0.7f);
    buttons->add(CControlTools::GetButton("t_gouxuankuang_001.png", [this] { _choose(); }), {.at = {387, 57}});
    // The tick lies exactly over the box and is hidden at first; its visibility is the sole record
    // of the choice.
    m_tick = add(sprite("t_gouxuan_002.png"), {.at = {387, 57}, .z = 2, .tag = 1, .visible = false});
}

void WallHeroItem::buildHead(int heroId)
{
    auto* frame = add(sprite("t_touxiangkuang_002.png"), {.at = {63, 60}});
    if (const auto* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId))
        frame->add(sprite(model->headPicture), {.at = centerOf(frame), .scale = 0.65f});
}

void WallHeroItem::buildTexts(const Facts& hero)
{
    add(label(hero.owner, 18, kPlainText), {.at = {196, 97}, .z = 1});
    // An unknown hero loses the name, but the other texts are still added.
    if (const auto* row = HeroConfig::instance()->GetHeroConfig(hero.heroId))
        add(label(row->Hero_Name, 15, ResourceData::GetColorByQua(hero.quality)), {.at = {153, 66}, .z = 1});
    add(label(Strprintf("%s:", text("zhandouli")), 15, kPlainText), {.at = {222, 66}, .z = 1});
    add(label(std::to_string(hero.fightPower), 15, kValueText), {.at = {249, 66}, .anchor = kLeft, .z = 1});
    add(label(Strprintf("%d%s", hero.level, text("ji")), 15, kValueText), {.at = {150, 31}, .z = 1});

    // Caption and skill name meet at x 247, one anchored at its right edge and the other at its
    // left, so texts of differing length neither overlap nor drift apart.
    add(label(Strprintf("%s: ", text("juezhao")), 15, kPlainText), {.at = {247, 29}, .anchor = kRight, .z = 2});
    if (const auto* skill = UniConfig::instance()->GetUniConfigData(hero.skillId))
        add(label(skill->name, 15, kValueText), {.at = {247, 29}, .anchor = kLeft, .z = 2});
}

void WallHeroItem::_choose()
{
    m_tick->setVisible(!m_tick->isVisible());
}

void WallHeroItem::_skill()
{
    // The search waits for the tap because the row has no parent yet while it is being built.
    // Outside a chooser the tap does nothing.
    if (auto* chooser = findAncestor<HeroChooser>())
        chooser->showSkillBoard(m_skillId, m_skillButton->getWorldPosition());
}

WallHeroItem::Facts MyHeroItem::factsOf(int heroId)
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    // A hero the player does not have yields a row with quality, fight power, level and skill id
    // all 0.
    if (!hero)
        return {user().name, heroId};
    return {user().name, heroId, hero->quality, hero->getFightNum(), hero->level, hero->skillId};
}

// The quality comes from the hero's configuration, or is 0 without a row there, since the
// arguments carry none.
FriendHeroItem::FriendHeroItem(int playerId, int heroId, int fightNum, int level, int skillId)
    : WallHeroItem({"abcde", heroId, birthQualityOf(heroId), fightNum, level, skillId}), m_playerId(playerId)
{}

AddFriendItem::AddFriendItem()
{
    setContentSize(kItemSize);
    add(nineSlice("t_zhutikuang_003.png", HeroChooser::kRowSize), {.anchor = kBottomLeft});
    add(sprite("t_anniu_040.png"), {.at = {137, 62}, .z = 1});
    add(label(text("tianjiahaoyou"), 30, kPlainText), {.at = {229, 62}, .z = 1});
    // Both tests are needed: the first keeps to this row, and the second refuses the part of it
    // that is scrolled out of the list's window.
    listenForTaps(
        *this, wallPriority::kWindow,
        [this](Point point) { return containsWorldPoint(point) && isInScrollWindows(*this, point); },
        [](Point) { showPanel(RecordId::Friends); });
}

} // namespace wuxia
