/*
 * Builds the wall's defence tab: a list of battle reports, two hero columns and two buttons below
 * them. Each report listens for its own taps, while the columns have no listener and are told
 * apart by rectangles in the tab's own. Taps and the enemy button end in openOverTheWall, which
 * creates a window and hands it to the wall panel, so it lies over both tabs. MyHeroNode is built
 * with empty texts and needs setHeroId before it shows a hero.
 */
#include "features/city/wall/WallDefencePanel.h"

#include "base/Format.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "features/city/wall/EnemyListPanel.h"
#include "features/city/wall/GameWallPanel.h"
#include "features/city/wall/HeroChoosers.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/HeroModelNode.h"
#include "widgets/WindowParts.h"

namespace wuxia {
namespace {

constexpr int kReportCount = 10;
/// The heroes' title bars are that much wider than the bar's picture.
constexpr float kColumnTitleWidening = 1.4772727f;

/// A column's title bar: the bar's picture widened.
Node* titleBar(float widening)
{
    Node* bar = sprite("hecheng_cailiaobiaoti_001.png");
    // Only the width is stretched, so bars of different widening keep one height.
    bar->setScale(widening, 1);
    return bar;
}

template <class Window>
void openOverTheWall()
{
    // The panel is looked up at the moment of the tap; if there is none, no window is created.
    if (auto* wall = GameWallPanel::getSingletonPtr())
        wall->addWindow(create<Window>());
}

} // namespace

BattleInfoItem::BattleInfoItem()
{
    setContentSize({346, 100});
    auto* background = add(sprite("chengqiang_junqingbeijing_001.png"), {.anchor = kBottomLeft, .tag = 1});
    add(sprite("chengqiang_junqingluxiang_001.png"), {.at = {329, background->getHeight() / 2}, .z = 1});
    // While a report is shown, it accepts a touch that begins anywhere in the list's window, and
    // its picture is tested on release. At the release point the picture decides which report
    // answers, so a tap in a gap between reports asks nothing.
    listenForTaps(
        *this, wallPriority::kTab, [this](Point point) { return isInScrollWindows(*this, point); },
        [background](Point point) {
            if (background->containsWorldPoint(point))
                askToConfirm({.text = {{text("chakanbenchangluxiang"), kPlainText}}, .onConfirm = _watchVideo});
        });
}

MyHeroNode::MyHeroNode()
{
    Node* nameRow = add(group(), {.at = {142, 338}, .tag = 1});
    m_name = nameRow->add(label("", 20), {.anchor = kRight, .tag = 2});
    m_role = nameRow->add(sprite(), {.anchor = kLeft, .tag = 3});
    add(label(text("dengji"), 20, kPlainText), {.at = {130, 319}, .anchor = kTopRight});
    m_level = add(label("", 20, kValueText), {.at = {140, 319}, .anchor = kTopLeft, .tag = 4});

    m_figure = add(create<HeroModelNode>(), {.at = {132, 126}, .z = 3, .tag = 6});
    m_figure->setIgnoreHeroClick(true);

    add(sprite("t_shuzhiditu_001.png"), {.at = {149, 47}});
    add(sprite("t_wenzi_zhandouli.png"), {.at = {85, 47}, .z = 2});
    m_fightPower = add(label("", 18, kValueText), {.at = {134, 58}, .anchor = kTopLeft, .z = 1, .tag = 5});
}

// The configured row gives the name and role, and the player's own hero gives the quality, level
// and fight power. Both are looked up before any text changes, so a failed call leaves the card as
// it was.
void MyHeroNode::setHeroId(int heroId)
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    if (!row || !hero)
        return;

    m_name->setText(row->Hero_Name);
    m_name->setColor(ResourceData::GetColorByQua(hero->quality));
    m_role->setPicture(Strprintf("icon_dingwei/word_dingwei_%02d.png", row->Hero_Dir));
    // The name ends at the seam and the role picture starts there, so this offset centres the pair
    // on the row's origin. With a name 80 wide and a picture 30 wide the seam is 25, and the pair
    // runs from -55 to 55. Text and picture must be set first, because their widths are measured
    // here.
    const float seam = (m_name->getWidth() - m_role->getWidth()) / 2;
    m_name->setX(seam);
    m_role->setX(seam);

    // A hero at or above the highest level gets an extra word after the number.
    const bool atTop = hero->level >= HeroExpConfig::instance()->GetMaxLevel();
    m_level->setText(Strprintf("%d%s%s", hero->level, text("ji"), atTop ? text("manji") : ""));
    m_fightPower->setText(std::to_string(hero->getFightNum()));
    m_figure->setHeroInfo(heroId, hero->quality, true);
}

WallDefencePanel::WallDefencePanel()
{
    buildReports();
    add(nineSlice("t_zhutikuang_002.png", {542, 484}), {.at = fromTopLeft(393, 74), .anchor = kTopLeft});
    buildHeroColumn({"liushouxiake", 402, 403, 534, 401});
    buildHeroColumn({"mengyuexiake", 666, 665, 796, 666});
    // The first active hero fills the card; with no active hero the column stays empty, though a
    // tap on it still opens the chooser.
    if (const auto active = heroes().GetActiveHeros(); !active.empty())
        add(create<MyHeroNode>(), {.at = fromTopLeft(403, 488), .z = 3})->setHeroId(active.front()->heroId);

    auto* buttons = add(menu(wallPriority::kTab), {.z = 2});
    buttons->add(wallButton("chengfangzhenxing", _buzhen), {.at = fromTopLeft(534, 522)});
    buttons->add(wallButton("chourenliebiao", _enemy), {.at = fromTopLeft(810, 522)});

    // Any starting point is accepted and the place is judged on release. The columns span 403 to
    // 661 and 668 to 926 from the left, so the 7-point gap between them opens nothing, and both
    // end at 490, above the middle of the buttons at 522.
    listenForTaps(
        *this, wallPriority::kTab, [](Point) { return true; },
        [](Point point) {
            if (areaFromTopLeft(403, 80, {258, 410}).contains(point))
                _myHero();
            else if (areaFromTopLeft(668, 80, {258, 410}).contains(point))
                _friendHero();
        });
}

void WallDefencePanel::buildReports()
{
    add(nineSlice("t_zhutikuang_002.png", {364, 484}), {.at = fromTopLeft(21, 74), .anchor = kTopLeft});
    add(titleBar(2), {.at = fromTopLeft(27, 79), .anchor = kTopLeft, .z = 1});
    add(label(text("junqing"), 20, kHeaderText), {.at = fromTopLeft(203, 104), .z = 2});

    auto* list = add(create<ScrollView>(Size{354, 424}, ScrollDirection::Vertical, wallPriority::kTabList),
                     {.at = fromTopLeft(27, 555), .z = 3});
    list->setIsHideInvisibleNodes(true);
    std::vector<Node*> reports(kReportCount);
    std::ranges::generate(reports, [] { return create<BattleInfoItem>(); });
    list->setRows(reports, 8);
}

void WallDefencePanel::buildHeroColumn(const HeroColumn& layout)
{
    add(nineSlice("t_zhutikuang_003.png", {261, 407}),
        {.at = fromTopLeft(layout.column, 82), .anchor = kTopLeft, .z = 1});
    // The bar lies above the column's board at depth 1 and below the ornaments and the title at
    // depth 3.
    add(titleBar(kColumnTitleWidening), {.at = fromTopLeft(layout.titleBar, 79), .anchor = kTopLeft, .z = 2});
    addCornerOrnaments(this, areaFromTopLeft(layout.corners, 78, {262, 411}), 3);
    add(label(text(layout.titleKey), 20, kHeaderText), {.at = fromTopLeft(layout.title, 104), .z = 3});
}

void WallDefencePanel::_myHero()
{
    openOverTheWall<ChooseMyHeroLayer>();
}

void WallDefencePanel::_friendHero()
{
    openOverTheWall<ChooseFriendHeroLayer>();
}

void WallDefencePanel::_enemy()
{
    openOverTheWall<EnemyListPanel>();
}

} // namespace wuxia
