/*
 * Runs the dialog that raises one hero's rank, from the tap on a circle to the redraw after the
 * reply. The window draws attributes, piece counts and a scrolling path of circles, and reads the
 * rank afresh from the hero data instead of keeping a copy. A tap passes the rules, turns the
 * circle under locked input and then sends the request. The level-up notice brings control back to
 * the window, which refreshes the path, shows a tip, plays an effect and rebuilds the rest. Rank 0
 * stands both for an unranked hero and for one that is not found.
 */
#include "features/growth/invest/CGameInvestPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/GameData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "features/city/map/BulidScene.h"
#include "features/growth/GrowthGuideSteps.h"
#include "features/growth/invest/InvestRules.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/HeroView.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "protocol/messages/Heroes.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/net/NetworkErrorManager.h"
#include "shell/system/Prompts.h"
#include "toolkit/LayerTransiTion.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollMenu.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {
namespace {

constexpr Size kFrame{898, 528};
// The cell is far wider than the view, 4145 against 810 points, so the path can scroll by 3335
// points.
constexpr Size kRankView{810, 200}, kRankCell{4145, 200};
constexpr int kMenuPriority = priority::kInvest - 1, kRankViewPriority = priority::kInvest - 2;
constexpr float kTurnSeconds = 0.8f;
constexpr int kRankUpSound = 5025, kTraceSound = 5051;
// Both arrays follow one order, stone pieces first and scroll pieces second. UpdateInvestLayer
// fills its owned and needed pairs in the same order, so a change here must be made there too.
constexpr std::array kPieceIcons{"ico_lssp_01.png", "ico_mjcj_01.png"};
constexpr std::array kPieceNames{"lingshisuipian", "mijicanpian"};

int rankOf(int heroId)
{
    const std::optional<HeroView> hero = viewHero(heroId);
    return hero ? hero->xuanRank : 0;
}

} // namespace

CXuanRankItem::CXuanRankItem(int level, Callback callback) : MenuItem(std::move(callback)), m_level(level)
{
    // The item has no picture of its own, only child sprites, so its size is set by hand. The
    // children are also centred on this size.
    setContentSize({56, 50});
}

CXuanRankView::CXuanRankView(CGameInvestPanel& panel)
{
    // One cell holds the whole path. The view does not swallow touches, so a tap on it can still
    // reach the menu of circles inside the cell.
    init({.view = kRankView,
          .cell = kRankCell,
          .direction = ScrollDirection::Horizontal,
          .count = 1,
          .priority = kRankViewPriority,
          .swallows = false,
          .makeCell = [&panel] { return create<CXuanRankCell>(panel); }});
}

CXuanRankCell::CXuanRankCell(CGameInvestPanel& panel) : m_panel(panel)
{
    // The lines have a group of their own below the circles, so a refresh can clear them without
    // touching the menu.
    m_lines = add(group(), {.z = 0});
    auto* items = add(create<ScrollMenu>(kMenuPriority), {.z = 1});
    // Slot i stands for rank i + 1, so slot 0 is rank 1 and slot 29 is rank 30. Positions, lines
    // and taps go by slot, while config rows and requests go by rank.
    for (int i = 0; i < kRanks; ++i) {
        Item& item = m_items[static_cast<std::size_t>(i)];
        item.item =
            items->add(create<CXuanRankItem>(i + 1, [this, i] { menu_XuanRankItem(i); }), {.at = GetCirclePos(i)});
        const Size size = item.item->getContentSize();
        item.icon = item.item->add(sprite(), {.at = size.center()});
        item.word = item.item->add(sprite(), {.at = {size.width / 2, -10}});
        item.effect = item.item->add(sprite(), {.at = {size.width / 2 - 2, size.height / 2 + 2}});
    }
    guide().registerButton(kRankUpFirstCircle, m_items[0].item);
}

Point CXuanRankCell::GetCirclePos(int index)
{
    return rankCirclePos(index);
}

void CXuanRankCell::onUpdateViewCell(int)
{
    // With no hero to read, the cell keeps its last drawing instead of falling back to rank 0.
    if (!viewHero(m_panel.heroId()))
        return;
    const int rank = m_panel.heroRank();
    m_lines->removeAllChildren();
    // Joins neighbouring reached circles only. Rank 3 draws 0 to 1 and 1 to 2, ranks 0 and 1 draw
    // nothing, and the second bound stops at the last circle.
    for (int i = 1; i < rank && i < kRanks; ++i)
        drawlightline(i - 1, i, false);
    for (int k = 0; k < kRanks; ++k) {
        Item& item = m_items[static_cast<std::size_t>(k)];
        const XuanRankConfigData* row = XuanRankConfig::instance()->GetXuanRankConfigData(k + 1);
        item.item->setOpen(k + 1 <= rank);
        if (!item.item->isOpen()) {
            item.icon->setPicture("shoufeng_ico_suoding.png");
            item.word->setVisible(false);
            // The lock and the rank picture need different small offsets. Each is added to the
            // computed position, not the current one, so repeated refreshes do not make the circle
            // drift.
            item.item->setPosition(GetCirclePos(k) + Point{-2, 1});
            // At rank 3 this is slot 3, the circle of rank 4. Later closed circles get an empty
            // animation, which replaces any glow left from an earlier refresh.
            if (k + 1 == rank + 1)
                loopAnimation(item.effect, "texiao/ui/sftx_ksj_01/sftx_ksj_01.ani");
            else
                loopAnimation(item.effect, {});
        } else {
            check(row, "GetXuanRankConfigData failed");
            item.icon->setPicture(row ? "icon_xuanRank/" + row->Icon : std::string());
            item.word->setPicture(row ? "icon_xuanRank/" + row->Word_Icon : std::string());
            item.word->setVisible(true);
            item.item->setPosition(GetCirclePos(k) + Point{2, 1});
            loopAnimation(item.effect, "texiao/ui/sftx_pt_01/sftx_pt_01.ani");
        }
    }
}

// Takes slots, not ranks. The sprite is anchored at its left end on the first circle, so both the
// rotation and the stretching start from there.
void CXuanRankCell::drawlightline(int from, int to, bool animated)
{
    const Point start = GetCirclePos(from), end = GetCirclePos(to);
    auto* line = m_lines->add(sprite("shoufeng_xian_001.png"), {.at = start, .anchor = kLeft});
    const Point along = end - start;
    // Converts radians to degrees and flips the sign, because the node's rotation runs opposite to
    // the angle from atan2. A step of (100, 100) gives -45.
    line->setRotation(-std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
    // Stretches the picture to the distance between the centres: 120 points with a picture 60 wide
    // gives 2. The lower bound of 1 prevents a division by zero when the picture has no width.
    const float scale = std::hypot(along.x, along.y) / std::max(1.f, line->getWidth());
    if (animated) {
        line->setScaleX(0);
        line->run(act::scaleTo(kTurnSeconds, scale, 1));
    } else {
        line->setScaleX(scale);
    }
}

// Gathers the hero's rank and the player's level and pieces, and leaves the verdict to
// rankUpRefusal. A refusal is an error code whose text is shown here, so calling this has a
// visible effect although it is const.
bool CXuanRankCell::CheckXuanRankLevelUp(int level) const
{
    const RankUpState state{.heroRank = m_panel.heroRank(),
                            .playerLevel = user().level,
                            .scrollPieces = user().bookFragments,
                            .stonePieces = user().stoneFragments};
    const XuanRankConfigData* row = XuanRankConfig::instance()->GetXuanRankConfigData(level);
    check(row, "GetXuanRankConfigData faile");
    const std::optional<int> refusal = rankUpRefusal(level, state, row);
    if (refusal)
        showText(NetworkErrorManager::instance()->getErrorText(*refusal));
    return !refusal;
}

void CXuanRankCell::menu_XuanRankItem(int index)
{
    const Item& item = m_items[static_cast<std::size_t>(index)];
    // The order matters: another player's hero or a circle already reached is ignored silently,
    // and only then does the check run, which may show a refusal.
    if (!m_panel.isOwnHero() || item.item->isOpen() || !CheckXuanRankLevelUp(index + 1))
        return;
    if (index > 0)
        drawlightline(index - 1, index, true);
    // The locker goes up at once, and the request follows when the circle has turned.
    const int heroId = m_panel.heroId();
    // A full turn leaves the icon upright again. Hero and rank are captured now, so the request
    // carries what was tapped, and the line above grows over the same 0.8 seconds.
    item.icon->run(act::sequence(act::rotateBy(kTurnSeconds, 360),
                                 act::call(this, [this, heroId, index] { callbackSendLevelUp(heroId, index + 1); })));
    m_turning = item.icon;
    lockInput();
}

void CXuanRankCell::onExit()
{
    // The window can close under a turning circle: its closing was tapped just before.
    if (Sprite* circle = std::exchange(m_turning, nullptr)) {
        // Stopping the sequence also drops the call at its end, so no request is sent. The
        // exchange has already cleared the pointer, so a second exit cannot release the input
        // twice.
        circle->stopAllActions();
        circle->setRotation(0);
        unlockInput();
    }
}

void CXuanRankCell::callbackSendLevelUp(int heroId, int level)
{
    // Cleared before sending: from here the hold belongs to the reply, and an exit of the cell
    // must not release it as well.
    m_turning = nullptr;
    // The reply releases the hold taken at the touch.
    if (!send(msg::RankUpHero{heroId, level}))
        unlockInput();
}

void CXuanRankCell::ShowXuanRankLevelUp(int rank)
{
    if (rank < 1 || rank > kRanks)
        return;
    // Added to the cell and not to the line group, because the refresh that follows in the window
    // empties that group and would cut the effect short.
    add(playOnce("texiao/ui/sftx_cg_01/sftx_cg_01.ani"), {.at = GetCirclePos(rank - 1), .z = 2});
    playSound(kRankUpSound);
}

// Returns null when the scene has no dialog layer to put the window on.
CGameInvestPanel* CGameInvestPanel::showPanelPerUiLoading(int heroId)
{
    // Its building closed, the window logs that and opens all the same: the server judges a rank-up.
    Node* layer = GetCurSceneDialog();
    return layer ? layer->add(create<CGameInvestPanel>(heroId)) : nullptr;
}

CGameInvestPanel::CGameInvestPanel(int heroId) : Dialog(priority::kInvest), m_heroId(heroId)
{
    check(gameData().CheckBuildOpen(building::kInvestiture), "CheckBuildOpen buildId_Investiture failed");
    loadAtlases({"shoufeng_panel.plist", "world_atr.plist"});
    m_frame = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", kFrame), {.at = fromTopLeft(470, 307)});
    const float w = kFrame.width, h = kFrame.height;
    m_frame->add(nineSlice("t_xinxikuang_001.png", {823, 111}), {.at = {457, h - 115}});
    m_frame->add(nineSlice("t_xinxikuang_001.png", {823, 75}), {.at = {457, h - 473}});
    m_attributes = m_frame->add(group());
    addHeading(text("invest_string_1"), {w / 2, h - 40});
    Menu* buttons = m_frame->add(menu(kMenuPriority));
    buttons->add(button("t_anniu_055.png",
                        [this] {
                            board()->run(act::sequence(LayerTransiTion::LayerScaleBackOut(0.4f),
                                                       act::call(this, [this] { RemovePanel(); })));
                        }),
                 {.at = {w - 10, h - 20}});
    buildPieces(m_frame, buttons);
    m_rankView = m_frame->add(create<CXuanRankView>(*this), {.at = {50, h - 380}});
    // Has to come after the piece labels and the rank view are made, since it writes to both.
    UpdateInvestLayer();
    MoveXuanRankToCenter();
    // The handler takes the new rank from the hero data and not from the notice, so that data must
    // be updated before the notice is posted.
    observe(kXuanRankLevelUp, [this] { ShowXuanRankLevelUp(); });
    m_frame->run(LayerTransiTion::LayerScaleBackIn(0.4f));
    windows().show(EWindowShowId::Invest);
    guide().advance(kRankUpOpened);
}

void CGameInvestPanel::addHeading(std::string_view words, Point at)
{
    Label* heading = m_attributes->add(label(words, 20, kGoldText), {.at = at});
    const float half = heading->getWidth() / 2;
    m_attributes->add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = at - Point{half + 5, 0}, .anchor = kRight});
    m_attributes->add(mirroredSprite("xiakecaoz_xiaotiao_01.png"), {.at = at + Point{half + 5, 0}, .anchor = kLeft});
}

void CGameInvestPanel::buildPieces(Node* frame, Menu* menu)
{
    const float h = kFrame.height;
    for (std::size_t i = 0; i < 2; ++i) {
        const float x0 = 425.f * static_cast<float>(i);
        frame->add(sprite("t_tubiaodi_001.png"), {.at = {x0 + 120, h - 120}, .z = -1});
        frame->add(sprite(Strprintf("itemIcon/%s", kPieceIcons[i])), {.at = {x0 + 120, h - 120}});
        frame->add(label(text(kPieceNames[i]), 18, kGainText), {.at = {x0 + 168, h - 96}, .anchor = kLeft});
        m_pieceLabels[i] = frame->add(create<CColorLabel>("", 18, 0, 0, "#"), {.at = {x0 + 168, h - 125}});
        m_traceButtons[i] = menu->add(button("renwu_zhuizong_001.png", [this] { menu_TraceItem(); }),
                                      {.at = {x0 + 346, h - 116}, .visible = isOwnHero()});
    }
}

bool CGameInvestPanel::isOwnHero() const
{
    // The answer comes from the shared viewing state of the hero screen, not from the hero's id.
    return HeroViewing::instance()->m_heroPanelType == HeroViewing::Type::Own;
}

int CGameInvestPanel::heroRank() const
{
    return rankOf(m_heroId);
}

CXuanRankCell* CGameInvestPanel::rankCell() const
{
    return m_rankView->cellAtIndex<CXuanRankCell>(0);
}

// Rebuilds everything that depends on the rank and can be called repeatedly. A missing hero is
// reported and then drawn as rank 0, level 0.
void CGameInvestPanel::UpdateInvestLayer()
{
    const std::optional<HeroView> hero = viewHero(m_heroId);
    check(hero, "GetHeroByID failed");
    const int rank = hero ? hero->xuanRank : 0, level = hero ? hero->level : 0;
    // Null when the table has no further rank. That one pointer then switches the second heading,
    // the gains and the costs to their final form.
    const XuanRankConfigData* next = XuanRankConfig::instance()->GetXuanRankConfigData(rank + 1);
    const float w = kFrame.width, h = kFrame.height;

    // The attribute texts are created anew on each call, so the old ones must go first or they
    // would pile up. The piece labels lie outside this group and are reused.
    m_attributes->removeAllChildren();
    addHeading(text("invest_string_1"), {w / 2, h - 40});
    addHeading(text(next ? "invest_string_2" : "invest_string_6"), {w / 2, h - 420});
    const HeroFormula formula;
    // The order of the six values must match kNames below. Five come from the hero formula and the
    // last straight from the rank table.
    const auto values = [&](int r) {
        const HeroAttributeData a = formula.getHeroXRAttribute(level, r);
        return std::array{a.phyAttack, a.uniAttack, a.blood,
                          a.phyDF,     a.uniDF,     XuanRankConfig::instance()->Get_meta_Num(r)};
    };
    const std::array<int, 6> now = values(rank), then = next ? values(rank + 1) : now;
    constexpr std::array kNames{"wugong", "juegong", "qixue", "wufang", "juefang", "yuanshen_01"};
    for (std::size_t i = 0; i < 6; ++i) {
        // Lays out three columns and two rows: i = 4 falls in column 1, row 1, at x 365 and y 35.
        const Point at{85 + 280.f * static_cast<float>(i % 3), h - 458 - 35.f * static_cast<float>(i / 3)};
        Label* name =
            m_attributes->add(label(Strprintf("%s:", text(kNames[i])), 18, kValueText), {.at = at, .anchor = kLeft});
        float x = at.x + name->getWidth();
        if (now[i] > 0)
            x += m_attributes->add(label(Strprintf("%d", now[i]), 18), {.at = {x, at.y}, .anchor = kLeft})->getWidth();
        // x moves right by each label's width, so the parts follow one another. Going from 120 to
        // 135 reads 120 and +15, while going from 0 to 12 shows only +12.
        if (next && then[i] > now[i]) {
            x += m_attributes
                     ->add(label(Strprintf("+%d", then[i] - now[i]), 18, kGainText), {.at = {x, at.y}, .anchor = kLeft})
                     ->getWidth();
            m_attributes->add(sprite("word_zd_26.png"), {.at = {x + 8, at.y}, .scale = 0.8f});
        }
    }

    const std::array<int, 2> owned{user().stoneFragments, user().bookFragments};
    const std::array<int, 2> needed{next ? next->Stone_Num : 0, next ? next->Scroll_Num : 0};
    for (std::size_t i = 0; i < 2; ++i) {
        std::string shown;
        // The counts in user() are the player's own, so another player's hero gets question marks.
        // For an own hero, 3 of 5 pieces picks invest_string_3 and 5 of 5 picks invest_string_5.
        if (!isOwnHero())
            shown = next ? text("invest_string_5", "?", "?") : text("invest_string_4", "?");
        else if (next)
            shown = text(owned[i] < needed[i] ? "invest_string_3" : "invest_string_5", std::to_string(owned[i]),
                         std::to_string(needed[i]));
        else
            shown = text("invest_string_4", std::to_string(owned[i]));
        m_pieceLabels[i]->setString(shown);
        // The label is placed by its centre, so half its width is added to keep the left edge at
        // 168 or 593 whatever the length of the text.
        m_pieceLabels[i]->setPosition(
            {425.f * static_cast<float>(i) + 168 + m_pieceLabels[i]->getWidth() / 2, h - 125});
    }
    m_rankView->UpdateCellUsed();
}

void CGameInvestPanel::MoveXuanRankToCenter()
{
    CTableViewControl* table = m_rankView->getTableView();
    const int rank = heroRank();
    // With no next rank to aim at, the path is scrolled to its minimum offset.
    if (!XuanRankConfig::instance()->GetXuanRankConfigData(rank + 1))
        return table->setContentOffset(table->minContainerOffset());
    // Used as a slot, the current rank is the circle of the next one. A circle at x 1000 gives
    // -(1000 - 405) = -595, and the clamp below keeps the ends of the path from being pulled into
    // the view.
    const float x = -(CXuanRankCell::GetCirclePos(std::min(rank, CXuanRankCell::kRanks - 1)).x - kRankView.width / 2);
    table->setContentOffset(
        {std::clamp(x, table->minContainerOffset().x, table->maxContainerOffset().x), table->getContentOffset().y});
}

void CGameInvestPanel::ShowXuanRankLevelUp()
{
    const int rank = heroRank();
    // The circles are refreshed before the effect starts, so it plays over a circle already drawn
    // as reached. The tip and the redraw happen even if no cell is found.
    m_rankView->UpdateCellUsed();
    showText(GetXuanRankTip(rank));
    if (CXuanRankCell* cell = rankCell())
        cell->ShowXuanRankLevelUp(rank);
    UpdateInvestLayer();
}

std::string CGameInvestPanel::GetXuanRankTip(int rank)
{
    const XuanRankConfigData* row = XuanRankConfig::instance()->GetXuanRankConfigData(rank);
    check(row, "GetXuanRankConfigData failed");
    return rankUpTip(row ? row->Name : std::string(), text("qi"));
}

void CGameInvestPanel::showLevelUpAttribute(Node* parent, int rank)
{
    const XuanRankConfig& ranks = *XuanRankConfig::instance();
    const std::pair<std::string_view, int (XuanRankConfig::*)(int) const> kGrowths[] = {
        {"neigong_01", &XuanRankConfig::Get_in_Attack},
        {"waigong_01", &XuanRankConfig::Get_out_Attack},
        {"qixue_01", &XuanRankConfig::Get_blood},
        {"yuanshen_01", &XuanRankConfig::Get_meta_Num},
    };
    std::string words;
    // Compares the row of this rank with the one before: 300 against 250 adds +50, and values that
    // did not grow are left out.
    for (const auto& [key, value] : kGrowths)
        if (const int grown = (ranks.*value)(rank) - (ranks.*value)(rank - 1); grown > 0)
            words += Strprintf("%s +%d ", text(key), grown);
    Label* line = parent->add(label(words, 18, kValueText), {.at = parent->toLocal(screenCenter()), .z = kTopmostZ});
    line->setOpacity(0);
    // Rises for 1.5 seconds, then fades while still moving and removes itself, so the caller has
    // nothing to clean up.
    line->run(act::sequence(act::fadeIn(0.02f), act::moveBy(1.5f, {0, 100}),
                            act::spawn(act::moveBy(0.2f, {0, 20}), act::fadeOut(0.2f)), act::removeSelf()));
}

void CGameInvestPanel::menu_TraceItem()
{
    const sceneState scene = GetCurSceneState();
    if (scene == sceneState::City) {
        // In the city, a closed tower shows its message and returns here, leaving this window and
        // the hero screen open. The other paths go on to close both.
        if (!gameData().CheckBuildOpen(building::kTower))
            return showText(
                text("shoufengtaizhuizhong", NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData().ShiLianZhen));
        if (TraceEvent* event = TraceEventData::instance()->registerEvent(eTraceEventType::OpenBuilding))
            event->id = building::kTower;
        if (BulidScene* city = BulidScene::getSingletonPtr())
            city->TraceBuilding(building::kTower);
    } else if (scene == sceneState::Campaign) {
        InitSceneTo(SceneInitType::Tower);
    }
    // removeFromParent may free this window, so the lines after this call use no members.
    RemovePanel();
    if (GameHeroPanel* heroScreen = GameHeroPanel::getSingletonPtr())
        heroScreen->HideHeroPanel();
    playSound(kTraceSound);
}

void CGameInvestPanel::RemovePanel()
{
    windows().hide(EWindowShowId::Invest);
    removeFromParent();
}

} // namespace wuxia
