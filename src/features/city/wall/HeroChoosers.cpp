/*
 * Builds the two windows in which heroes are looked through, one for the player's own and one for
 * allies'. HeroChooser makes the board, the title, the close button and the list, and each derived
 * window hands its rows to setItems. A row's skill button finds its chooser and calls
 * showSkillBoard. The replyer added last hides that board at the next touch, before the touched
 * control can act, so a tap on another skill button replaces the board.
 */
#include "features/city/wall/HeroChoosers.h"

#include "config/SkillTables.h"
#include "data/heroes/HeroManager.h"
#include "features/city/wall/HeroItems.h"
#include "features/city/wall/WallParts.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr int kSampleRows = 10;
constexpr int kSampleHero = 50002, kSampleSkill = 400411;

} // namespace

HeroChooser::HeroChooser(std::string_view titleKey, float left) : ModalLayer(wallPriority::kWindow)
{
    // Places are measured from the window's own left edge, so one layout serves both: the title's
    // 233 becomes 253 when left is 20 and 439 when it is 206.
    const auto at = [left](float right, float down) { return fromTopLeft(left + right, down); };

    add(dimmer(), {.z = -2});
    add(nineSlice("t_zhutikuang_002.png", {459, 484}), {.at = at(0, 74), .anchor = kTopLeft});
    add(nineSlice("hecheng_cailiaobiaoti_001.png", {446, 62}), {.at = at(6, 78), .anchor = kTopLeft, .z = 1});
    add(label(text(titleKey), 20, kPlainText), {.at = at(233, 109), .z = 2});
    add(menu(wallPriority::kWindowMenu), {.z = 3})
        ->add(button("t_guanbi_001.png", [this] { _exit(); }), {.at = at(455, 78), .anchor = kTopRight});
    m_list = add(create<ScrollView>(Size{453, 417}, ScrollDirection::Vertical, wallPriority::kWindowList),
                 {.at = at(2, 556), .z = 2, .tag = 2});
    setTouchEnabled(true);
}

void HeroChooser::setItems(const std::vector<Node*>& heroes, Node* lastRow)
{
    std::vector<Node*> rows;
    for (Node* item : heroes) {
        Node* row = group(kRowSize);
        // The row is not in the vector yet, so its size is the new row's index, and rows 0, 2, 4
        // and so on get the stripe.
        if (rows.size() % 2 == 0)
            row->add(nineSlice("t_zhutikuang_003.png", kRowSize), {.anchor = kBottomLeft});
        row->add(item);
        rows.push_back(row);
    }
    if (lastRow) {
        rows.push_back(group(kRowSize));
        rows.back()->add(lastRow);
    }
    m_list->setRows(rows);
}

void HeroChooser::showSkillBoard(int skillId, Point point)
{
    // The board hangs on the chooser and not on the row, so a list that kept rolling would leave
    // it beside the wrong hero.
    m_list->stopScrolling();
    // The old board goes before the lookup, so an unknown skill leaves no board at all.
    hideSkillBoard();
    const auto* skill = UniConfig::instance()->GetUniConfigData(skillId);
    if (!skill)
        return;

    // The world point is used as a position inside this layer, which is right while the layer lies
    // unscaled at the world's origin. A button at (300, 200) puts the board at (374, 178).
    m_skillBoard = add(group(), {.at = point + Point{74, -22}, .z = 6, .tag = 1});
    // The selection frame keeps its own height and is squeezed to 43 points.
    Node* frame = m_skillBoard->add(nineSlice("t_tubiaoxuanze_001.png"), {.anchor = kBottomRight, .z = 1});
    frame->setContentSize({150, frame->getHeight()});
    frame->setScaleY(43 / frame->getHeight());
    m_skillBoard->add(sprite("t_tubiaoxiangxixinxi_001.png"), {.anchor = kBottomLeft});
    m_skillBoard->add(label(skill->name, 20, kNameText), {.at = {107, 88}, .z = 1});
    m_skillBoard->add(boxLabel(skill->description, 15, kPlainText, {200, 102}),
                      {.at = {10, 68}, .anchor = kTopLeft, .z = 1});
}

void HeroChooser::hideSkillBoard()
{
    if (m_skillBoard)
        std::exchange(m_skillBoard, nullptr)->removeFromParent();
}

ChooseMyHeroLayer::ChooseMyHeroLayer() : HeroChooser("wodexiake", 20)
{
    std::vector<Node*> items;
    for (const HeroInfo* hero : heroes().GetActiveHeros(true))
        items.push_back(create<MyHeroItem>(hero->heroId));
    setItems(items);
    add(create<ChooseMyHeroLayerReplyer>());
}

ChooseFriendHeroLayer::ChooseFriendHeroLayer() : HeroChooser("youjunliebiao", 206)
{
    std::vector<Node*> items(kSampleRows);
    std::ranges::generate(items, [] { return create<FriendHeroItem>(111, kSampleHero, 10000, 100, kSampleSkill); });
    setItems(items, create<AddFriendItem>());
    add(create<ChooseFriendHeroLayerReplyer>());
}

} // namespace wuxia
