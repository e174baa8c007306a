/*
 * Shows the rewards for the arena score: a row of rules, then a row for each milestone with its
 * goods and a claim button. A row reads its reward from the score table once, when it is built;
 * afterwards only its button changes, when kUpdateCreditButtons tells that the states in
 * user().arena have changed. A claim is noted as pending and sent to the server, and the button
 * waits for that notification. While the layer is open it also keeps up the flag that says whether
 * a reward is waiting.
 */
#include "features/arena/CreditLayer.h"

#include "config/ContestTables.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "features/arena/ArenaMessages.h"
#include "features/arena/ArenaRules.h"
#include "protocol/messages/Arena.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

constexpr Size kRowSize{840, 135};
constexpr Size kViewSize{900, 420};
constexpr Size kSlotSize{81, 81};
/// The fifth slot takes the next step to the right: at the fourth's place it would cover it.
constexpr float kSlotX[] = {242, 335, 428, 521, 614};
constexpr int kMenuPriority = priority::kArenaScore;
constexpr int kListPriority = priority::kArenaScore - 1;
constexpr Color kButtonText = kIvoryText;

} // namespace

// The row number settles everything else: row 3 is milestone 6, and its marker carries 7. Row 0 is
// the rules row.
CreditCell::CreditCell(int row) : m_row(row), m_milestone(milestoneOfRow(row))
{
    setContentSize(kRowSize);
    add(sprite("njjc_tielian.png"), {.at = {121, 70}});
    add(sprite("richang_yuandi_001.png"), {.at = {58, 70}});
    add(nineSlice("yingxiongbang_dengjidi_01.png", {666, 122}), {.at = {501, 70}});
    m_marker = add(sprite("njjc_di_03.png"), {.at = {120, 10}, .tag = 7, .visible = false});
    m_marker->add(label(std::to_string(2 * row + 1), 25), {.at = centerOf(m_marker) + Point{15, 0}});
    m_rules = add(boxLabel("    " + text("lunjianjifengguize"), 20, kWhite, {600, 0}),
                  {.at = {202, 70}, .anchor = {0, 0}, .tag = 5});

    auto* buttons = add(menu(kMenuPriority));
    auto* number = digitLabel(std::to_string(m_milestone), "font/word_zd_31.png", {38, 50});
    number->setAnchor({0.5f, 0.5f});
    add(number, {.at = {58, 70}, .z = 1});
    // Slots begin disabled and without a count; fill turns on those that have something to show.
    for (int slot = 0; slot < 5; ++slot) {
        m_slots[slot] = buttons->add(tapArea(kSlotSize, [this, slot] { btn_item(slot); }), {.at = {kSlotX[slot], 70}});
        m_slots[slot]->setEnabled(false);
        m_counts[slot] = m_slots[slot]->add(create<CItemNumNode>(),
                                            {.at = {kSlotSize.width - 6, 8}, .z = 2, .tag = slot, .visible = false});
    }
    m_claim = buttons->add(captionButton("t_anniu_054.png", {.key = "kelingqu", .size = 25, .color = kButtonText},
                                         [this] { btn_getReward(); }),
                           {.at = {743, 70}});
    // The only call of fill, so the marker and the icons show the state at the time the layer was
    // opened.
    fill();
    observe(kUpdateCreditButtons, [this] { updateBtnState(); });
}

void CreditCell::fill()
{
    // Set before the return for the rules row, since that row has a marker too: it shows at a
    // score of 1.
    m_marker->setVisible(showsScoreMarker(m_row, user().arena.score));
    const bool rulesRow = m_row == 0;
    m_rules->setVisible(rulesRow);
    m_claim->setVisible(!rulesRow);
    m_claim->setEnabled(!rulesRow);
    for (MenuItem* slot : m_slots)
        slot->setVisible(!rulesRow);
    if (rulesRow)
        return;

    const PvpscoreConfigData* row = PvpScoreConfig::instance()->GetPvpscoreConfigData(m_milestone);
    // Puts an icon on its base into a slot, in place of any earlier one, and makes the slot
    // touchable.
    const auto fillSlot = [this](int slot, Node* icon, int count) {
        if (m_icons[slot])
            m_icons[slot]->removeFromParent();
        auto* base = sprite("t_tubiaodi_001.png");
        base->add(icon, {.at = centerOf(base)});
        m_icons[slot] = m_slots[slot]->add(base, {.at = centerOf(m_slots[slot])});
        m_slots[slot]->setEnabled(true);
        m_counts[slot]->setNum(false, count);
        m_counts[slot]->setVisible(true);
    };
    // A milestone that the table lacks leaves all slots empty, but its button is still set below.
    if (row) {
        // Each kind has a fixed slot: 0 for hero coins, 1 for copper, 2 to 4 for goods. An amount
        // of 0 leaves a gap; the others do not move up.
        if (row->HeroCoin != 0)
            fillSlot(0, GoodsInfo::createValueGoodsIcon(PureNumType::HeroCoins), row->HeroCoin);
        if (row->CopperCoin != 0)
            fillSlot(1, GoodsInfo::createValueGoodsIcon(PureNumType::Copper), row->CopperCoin);
        for (int k = 0; k < 3; ++k)
            if (row->goods[k].id != 0) {
                m_goods[k] = row->goods[k].id;
                fillSlot(2 + k, GoodsInfo::createItemGoodsIcon(row->goods[k].id), row->goods[k].count);
            }
    }
    updateBtnState();
}

void CreditCell::updateBtnState()
{
    if (m_row == 0)
        return;
    const auto& states = user().arena.scoreRewards;
    const auto found = states.find(m_milestone);
    // A milestone that the server does not list cannot be claimed yet.
    const ScoreRewardState state = found == states.end() ? ScoreRewardState::NotReached : found->second;
    const bool claimable = state == ScoreRewardState::Claimable;
    m_claim->setEnabled(claimable);
    // Disabling alone stops the touch; the grey has to be set with it, and taken off again when
    // the reward can be claimed.
    utilUi::setNodeGrayScale(m_claim, !claimable);
    CControlTools::SetLabelButtonString(m_claim, state == ScoreRewardState::NotReached ? "shangweidacheng"
                                                 : claimable                           ? "kelingqu"
                                                                                       : "yilingqu");
}

// The milestone is marked as pending before the request goes out, so the mark is there when the
// answer comes. The button itself does not change here.
void CreditCell::btn_getReward()
{
    user().arena.claimsPending.insert(m_milestone);
    sendAndLock(msg::ClaimArenaScoreReward{m_milestone});
}

void CreditCell::btn_item(int slot)
{
    CGameSystem* system = GetGameSystemPtr();
    if (!system)
        return;
    const Point at = m_slots[slot]->getWorldPosition();
    // Currencies are told apart by their PureNumType, with 0 in place of an item id.
    if (slot == 0)
        system->ShowItemTip(0, at, 1, PureNumType::HeroCoins);
    else if (slot == 1)
        system->ShowItemTip(0, at, 1, PureNumType::Copper);
    else if (slot == 2 && m_goods[0] != 0)
        system->ShowItemTip(m_goods[0], at);
}

// An open layer is replaced rather than reused, which builds the rows anew from the current score
// and states.
void CreditLayer::show()
{
    if (CreditLayer* open = getSingletonPtr())
        open->removeFromParent();
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(wuxia::create<CreditLayer>());
}

CreditLayer::CreditLayer() : Dialog(priority::kArenaScore, 200)
{
    auto* board = addBoard(sprite("njjc_beijing_01.png"), {.at = fromBottomLeft(481, 261)});
    (void)board;
    add(menu(kMenuPriority), {.z = 2})
        ->add(button("xiakecaoz_fanhui_007.png", [this] { btn_back(); }), {.at = fromTopLeft(907, 55)});
    auto* view = add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, kListPriority),
                     {.at = fromTopLeft(50, 525), .z = 1});
    // Eleven rows of 135 make 1485, of which 420 show at a time.
    view->setContentSize({kViewSize.width, kRowSize.height * kScoreRows});
    // Heights count from the bottom: the rules row lies at 1350 and the row for milestone 20 at 0.
    for (int row = 0; row < kScoreRows; ++row)
        m_cells.push_back(view->getContainer()->add(
            create<CreditCell>(row), {.at = {0, kRowSize.height * static_cast<float>(kScoreRows - 1 - row)}}));
    view->scrollToStart();
    scheduleUpdate();
}

void CreditLayer::update(float)
{
    ArenaState& arena = user().arena;
    // The bounds match rows 1 to 10. Milestones that the server has not listed are passed over,
    // and if it has listed none the flag keeps its value.
    for (int milestone = 2; milestone <= 20; milestone += 2) {
        const auto found = arena.scoreRewards.find(milestone);
        if (found == arena.scoreRewards.end())
            continue;
        arena.scoreRewardWaiting = found->second == ScoreRewardState::Claimable;
        // Stops at the first reward that can be claimed. If 4 is claimable and 6 is not reached,
        // going on to 6 would set the flag back to false.
        if (arena.scoreRewardWaiting)
            break;
    }
}

void CreditLayer::btn_back()
{
    removeFromParent();
}

} // namespace wuxia
