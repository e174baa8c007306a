/*
 * Builds one scrolling window on the arena ranking: the player's rank with its rewards, the best
 * rank, the rules text, then a reward row for each of ranks 1 to 10. PvpRewardNode serves both the
 * player's row and the ten listed ones. The whole layout is made once in the constructor from the
 * board data held at that moment, so later changes of rank do not reach an open window.
 */
#include "features/arena/PvpHelpLayer.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "config/ContestTables.h"
#include "config/GuideTables.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr Size kFrameSize{634, 528};
constexpr Size kViewSize{581, 501};
constexpr float kContentHeight = 750;
constexpr int kRulesText = 10001;
constexpr Color kRankText = kTitleText;
constexpr int kMenuPriority = priority::kArenaWindow - 1;
constexpr int kListPriority = priority::kArenaWindow - 2;

} // namespace

PvpRewardNode::PvpRewardNode(int rank)
{
    const PvpAwardConfigData* row = PvpAwardConfig::instance()->GetPvpAwardConfigData(rank);
    // A rank without a table row leaves the node with no children, so the window shows nothing
    // beside that rank.
    if (!row)
        return;
    // x is where the next piece begins. Every piece is anchored at its left edge and moves x on by
    // its width and a gap; rewards of other kinds take no room.
    float x = 0;
    for (const Rewards& reward : row->rewards) {
        if (reward.kind == GoodsKind::Value) {
            const auto type = static_cast<PureNumType>(reward.id);
            auto* icon = add(sprite(smallIconWithPureNumType(type)), {.at = {x, 0}, .anchor = {0, 0.5f}});
            // The content size leaves out the scale, so it is multiplied in: an icon 40 wide at
            // scale 0.5 moves x on by 25.
            x += icon->getContentSize().width * icon->getScale() + 5;
            auto* amount = add(label(utilString::resourcenumTostring(reward.count), 20, kGoldText),
                               {.at = {x, 0}, .anchor = {0, 0.5f}});
            x += amount->getContentSize().width + 15;
        } else if (reward.kind == GoodsKind::Item) {
            const SGoods goods = SGoods::item(reward.id, reward.count);
            auto* name = add(label(Strprintf("%s%s%d", GoodsInfo::getItemGoodsShowName(reward.id, reward.count, false),
                                             text("chenghao"), reward.count),
                                   20, GoodsInfo::getGoodsNameColor(goods)),
                             {.at = {x, 0}, .anchor = {0, 0.5f}});
            x += name->getContentSize().width + 15;
        }
    }
    setContentSize({x, 24});
}

void PvpHelpLayer::show()
{
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(wuxia::create<PvpHelpLayer>());
}

PvpHelpLayer::PvpHelpLayer() : Dialog(priority::kArenaWindow)
{
    auto* frame = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", kFrameSize), {.at = screenCenter(), .tag = 1});
    frame->add(menu(kMenuPriority))->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = {627, 515}});

    auto* view = frame->add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, kListPriority), {.at = {28, 15}});
    view->setContentSize({kViewSize.width, kContentHeight});
    frame->add(create<ScrollBar>(Point{588, 474}, 448), {.z = 1})->follow(view);
    Node* content = view->getContainer();

    auto* title = content->add(label(text("paimingguize"), 25, kRankText), {.at = {kViewSize.width / 2, 709}});
    // The two bars stand 58 beyond the title's measured ends, so they keep their distance whatever
    // the length of the text.
    const float half = title->getContentSize().width / 2;
    content->add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = {kViewSize.width / 2 - half - 58, 709}});
    content->add(mirroredSprite("xiakecaoz_xiaotiao_01.png"), {.at = {kViewSize.width / 2 + half + 58, 709}});

    const ArenaBoard& board = user().arena.board;
    content->add(
        label(Strprintf("%s%d%s", text("nidangqiandepaimingshi"), board.rank, text("kehuodeyixiajiangli")), 20),
        {.at = {52, 674}, .anchor = {0, 1}});
    content->add(create<PvpRewardNode>(board.rank), {.at = {52, 629}});
    auto* best = content->add(label(text("nidelishizuigaopaiming"), 20), {.at = {52, 591}, .anchor = {0, 0.5f}});
    content->add(label(std::to_string(board.bestRank), 25, kRankText),
                 {.at = {best->getContentSize().width + 52, 591}, .anchor = {0, 0.5f}});

    const std::string* rules = Text::instance()->GetTextData(kRulesText);
    auto* rulesText =
        content->add(create<ColorMultiLabel>(NewStepTextConfig::getVecSegByString(rules ? *rules : ""), 20, 480.f),
                     {.at = {52, 556}, .anchor = {0, 1}});
    // Row 1 starts 25 below the end of the rules, whose top is at 556. With rules 100 high, y is
    // 750 - 319 = 431, and row 10 lands at 71. Rules higher than 171 would push row 10 below the
    // content's lower edge.
    float y = kContentHeight - (rulesText->getContentSize().height + 219);
    for (int n = 1; n <= 10; ++n, y -= 40) {
        content->add(label(Strprintf("%s%s%s", text("di"), text("num" + std::to_string(n)), text("ming")), 20),
                     {.at = {52, y}, .anchor = {0, 0.5f}});
        content->add(create<PvpRewardNode>(n), {.at = {132, y}});
    }
    // The content's origin is at its bottom, so an offset of 501 - 750 = -249 brings its top into
    // view at the start.
    view->setContentOffset({0, kViewSize.height - kContentHeight});
    popIn();
}

void PvpHelpLayer::_menu_exit()
{
    close();
}

} // namespace wuxia
