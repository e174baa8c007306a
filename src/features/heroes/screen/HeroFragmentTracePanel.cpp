/*
 * Shows where a hero's fragments drop and takes the player there. HeroFragmentTracePanel lists one
 * HeroFragmentTraceItem for each positive gate id in the hero's row, below a bar of fragments held
 * against needed. Tapping an item closes the panel and the hero screen first, then routes by the
 * current scene: the city gets a trace event and a notification, the campaign turns to the gate's
 * map. SkillFragmentNode works in the same way for a skill's material, but asks first and leads to
 * the tower.
 */
#include "features/heroes/screen/HeroFragmentTracePanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "engine/Ref.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/campaign/CampaignRules.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/CFBUi.h"
#include "features/city/map/BulidScene.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroScreenParts.h"
#include "features/mainui/SceneGame.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/loading/SceneBase.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/LayerTransiTion.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {

using namespace act;
using namespace heroParts;
namespace {

constexpr Size kBoard{406, 528};
constexpr Size kList{363, 379};
// The pitch of the list and not the item's own height: items are 110 high, which leaves 18 between
// neighbours.
constexpr float kGateHeight = 128;
constexpr int kButtonSound = 5051;
constexpr Color kGateName = kValueText;
constexpr Color kNeedText = kStoneText;

// Reports a missing row and still returns null, so each caller has to stop by itself.
const CopyConfigData* traceGate(int gateId)
{
    const CopyConfigData* copy = CopyConfig::instance()->GetCopyConfigData(gateId);
    check(copy, "GetCopyConfigData failed", "HeroFragmentTracePanel");
    return copy;
}

} // namespace

// Without a row for the gate the item keeps its two frames and has neither text nor button.
HeroFragmentTraceItem::HeroFragmentTraceItem(int gateId) : m_gateId(gateId)
{
    setContentSize({362, 110});
    add(nineSlice("renwu_dikuang_001.png", {362, 110}, {114, 48, 2, 3}), {.anchor = kBottomLeft});
    add(nineSlice("t_xinxikuang_001.png", {242, 72}), {.at = {18, 22}, .anchor = kBottomLeft, .z = 1});
    const CopyConfigData* copy = traceGate(gateId);
    if (!copy)
        return;
    // LocatedMap counts from 0 and the chapter shown from 1, so map 0 reads as chapter 1.
    add(label(Strprintf("%s %d %s", text("di"), copy->LocatedMap + 1, text("zhang")), 20), {.at = {91, 71}, .z = 2});
    add(label(copy->CopyName, 22, kGateName), {.at = {91, 44}, .z = 2});
    add(sprite(copy->CopyType == 1 ? "xiakecaoz_putong.png" : "xiakecaoz_lianyu.png"), {.at = {206, 58}, .z = 2});
    // One answer decides both the button's picture and whether it can be pressed, so the two
    // cannot disagree.
    const bool open = CheckOpenFB(gateId, false);
    auto* buttons = add(create<ScrollMenu>(heroScreen::kPopupMenu), {.z = 2});
    MenuItem* trace =
        buttons->add(button(open ? "renwu_zhuizong_001.png" : "renwu_zhuizong_002.png", [this] { _menu_trace(); }),
                     {.at = {317, 58}});
    trace->setEnabled(open);
}

// Closes first and routes afterwards, so the popup and the hero screen are gone even when the
// gate's row is missing or its map turns out to be closed.
void HeroFragmentTraceItem::_menu_trace()
{
    // The item goes with its panel below, and is used to the end.
    const Ref<Node> keep(this);
    GameHeroPanel* panel = screen();
    // The trace panel goes with the screen on every road, so that the next opening does not find it there.
    Node* tracePanel = getParent();
    // The item sits several levels deep, in the list's container on the board, so the panel is
    // found by type on the way up. If none is found the pointer ends as null, and the removal is
    // skipped.
    while (tracePanel && !dynamic_cast<HeroFragmentTracePanel*>(tracePanel))
        tracePanel = tracePanel->getParent();
    // Cleared before the removal, so the static record that _menu_info() sets does not go on
    // pointing at a panel that has left.
    GameHeroPanel::setHeroFragmentTracePanel(nullptr);
    if (tracePanel)
        tracePanel->removeFromParent();
    if (panel)
        panel->HideHeroPanel();

    const CopyConfigData* copy = traceGate(m_gateId);
    if (!copy)
        return;
    const MapId map{copy->LocatedMap, copy->CopyType};
    if (!CheckOpenMap(map))
        return showText(text("dituweikaifang"));
    switch (GetCurSceneState()) {
    case sceneState::City:
        // While the city is already tracing a building, the tap registers no second event and
        // plays no sound.
        if (const BulidScene* city = BulidScene::getSingletonPtr(); city && city->IsTraceBuild())
            return;
        // The event is registered before the notification, so the gate's id is in place for
        // whoever answers kTraceBuilding.
        traceEvents().registerEvent(eTraceEventType::Gate)->id = m_gateId;
        notify(kTraceBuilding, building::kCampaign);
        break;
    case sceneState::Campaign:
        // The map is brought up before TraceFB() is asked to trace the gate on it. Either
        // singleton may be absent; the event is registered regardless.
        if (CFBScene* maps = CFBScene::getSingletonPtr())
            maps->CreateFBMap(map, EM_FBMAP_SCROLLTYPE::Auto);
        traceEvents().registerEvent(eTraceEventType::Gate)->id = m_gateId;
        if (CFBUi* ui = CFBUi::getSingletonPtr())
            ui->TraceFB(m_gateId);
        break;
    default: break;
    }
    // A closed map or a trace already under way says nothing more.
    playSound(kButtonSound);
}

// Builds the board from top to bottom: portrait, name, fragment bar, gate list. When the hero has
// no row it stops after the dimmer, the empty board and the close button.
HeroFragmentTracePanel::HeroFragmentTracePanel(int heroId, int quality, int need) : m_heroId(heroId)
{
    add(dimmer(204), {.z = -2});
    Node* board =
        add(nineSlice("wupin_zuiditoumingkuang_01.png", kBoard), {.at = fromTopLeft(525, 305), .tag = kBackgroundTag});
    board->run(LayerTransiTion::LayerScaleBackIn(0.4f));
    board->add(menu(heroScreen::kPopupMenu), {.z = 6})
        ->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = {403, 525}});

    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    if (!check(row, "GetHeroConfig failed", "HeroFragmentTracePanel"))
        return;
    // Keeps q - 1 within the five frames below: a quality of 0 uses the first, one of 7 the fifth.
    // The name's colour follows the same value.
    const int q = std::clamp(quality, 1, 5);
    static constexpr std::array<std::string_view, 5> kFrames{
        "head/zhandou_touxiangkuang_001.png", "head/zhandou_touxiangkuang_002.png",
        "head/zhandou_touxiangkuang_003.png", "head/zhandou_touxiangkuang_004.png",
        "head/zhandou_touxiangkuang_005.png"};
    Node* frame = board->add(sprite(kFrames[static_cast<std::size_t>(q - 1)]), {.at = {125, 461}});
    board->add(sprite(Strprintf("head/%d.png", row->ModelId)), {.at = {125, 461}, .z = 1, .scale = 0.7f});
    const bool owned = heroes().GetHeroByID(heroId) != nullptr;
    auto* info = board->add(menu(heroScreen::kPopupMenu), {.z = 2});
    // The tap area lies over the portrait for owned heroes too, though only others get the visible
    // button; _menu_info() ignores the tap when the hero is owned.
    info->add(tapArea(frame->getContentSize(), [this] { _menu_info(); }), {.at = {125, 461}, .anchor = {0.5f, 0.5f}});
    info->add(button("t_anniu_017.png", [this] { _menu_info(); }), {.at = {82, 438}, .visible = !owned});
    board->add(label(row->Hero_Name, 20, ResourceData::GetColorByQua(q)), {.at = {188, 488}, .anchor = kLeft});

    const int held = pack().GetPackItemNum(row->PieceId);
    Node* trough = board->add(sprite("xiakacaoz_suip_01.png"), {.at = {174, 435}, .anchor = kBottomLeft});
    auto* bar = board->add(create<ProgressTimer>(Picture("xiakacaoz_suip_02.png")),
                           {.at = trough->getBounds().center(), .z = 1});
    // 15 held of 20 fills 75 per cent, and 30 of 20 stops at 100. A need of 0 counts as met, which
    // also avoids dividing by it. The label beside it shows the uncapped count.
    bar->setPercentage(need > 0 ? std::min(100.f, 100.f * static_cast<float>(held) / need) : 100);
    board->add(label(Strprintf("%d/%d", held, need), 20), {.at = trough->getBounds().center(), .z = 2});
    board->add(nineSlice("t_fengexian_007.png", {370, 4}), {.at = {17, 398}, .anchor = kBottomLeft, .z = 3});

    std::vector<int> gates;
    // Entries of 0 or below name no gate. They are dropped before counting, so they leave no gaps
    // in the list and a row of nothing else gives the text for heroes without a gate.
    for (const int gate : row->pieceGates)
        if (gate > 0)
            gates.push_back(gate);
    if (gates.empty()) {
        board->add(label(text("gaixiakebuyoufubenchanchu"), 25), {.at = {204, 258}, .z = 2});
    } else {
        auto* list = board->add(create<ScrollView>(kList, ScrollDirection::Vertical, heroScreen::kPopupList),
                                {.at = {16, 16}, .z = 2});
        const auto n = static_cast<float>(gates.size());
        // Positions count from the bottom, so the content is never shorter than the view;
        // otherwise one or two gates would not start at its top. Two gates need 256 and get 379,
        // three get 384.
        const float height = std::max(kList.height, n * kGateHeight);
        list->getContainer()->setContentSize({kList.width, height});
        // With three gates the items' lower edges stand at 266, 138 and 10: the first gate is on
        // top, with 8 free above each item and 10 below.
        for (std::size_t i = 0; i < gates.size(); ++i)
            list->getContainer()->add(
                create<HeroFragmentTraceItem>(gates[i]),
                {.at = {0, height - (static_cast<float>(i) + 1) * kGateHeight + 10}, .anchor = kBottomLeft, .z = 1});
        list->scrollToStart();
        board->add(create<ScrollBar>(Point{384, 386}, 361), {.z = 3})->follow(list);
    }

    setTouchPriority(heroScreen::kPopup);
    setTouchEnabled(true);
}

// While shown, the panel claims each touch that reaches it. Once _menu_info() has hidden it, it
// lets them go.
bool HeroFragmentTracePanel::onTouchBegan(const Touch& /*touch*/)
{
    return isShown();
}

// The board plays its closing action first, and the whole panel is removed when that ends.
// Removing it at once would cut the action off.
void HeroFragmentTracePanel::_menu_exit()
{
    if (Node* board = findChild(kBackgroundTag))
        board->run(sequence(LayerTransiTion::LayerScaleBackOut(0.4f), call(this, [this] { _closePanel(); })));
}

// Opens the hero screen on a hero the player does not own. The id and the view type go into
// HeroViewing before the screen is made, because the left panels choose their home by that type.
// The trace panel is only hidden and handed to the screen, not removed.
void HeroFragmentTracePanel::_menu_info()
{
    if (heroes().GetHeroByID(m_heroId))
        return;
    HeroViewing& viewing = *HeroViewing::instance();
    viewing.m_notInviteHeroId = m_heroId;
    viewing.m_heroPanelType = HeroViewing::Type::NotRecruited;
    GameHeroPanel::setHeroFragmentTracePanel(this);
    GameHeroPanel::createAndShowPanel(static_cast<int>(OpenHeroPanelType::OHPT_ATTRIBUTE));
    setVisible(false);
}

// Without a goods row only the back plate remains, with nothing to tap.
SkillFragmentNode::SkillFragmentNode(int goodsId, int need) : m_goodsId(goodsId)
{
    add(sprite("t_tubiaodi_001.png"), {.z = -1});
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(goodsId);
    if (!check(goods, "GetGoodConfigData failed"))
        return;
    const std::string icon = "itemIcon/" + goods->icon;
    add(menu(heroScreen::kMenus))->add(create<ImageMenuItem>(sprite(icon), sprite(icon), nullptr, [this] {
        _selectCallback();
    }));
    add(label(goods->name, 20, ResourceData::GetColorByQua(goods->quality)), {.at = {0, -54}});
    const int held = pack().GetPackItemNum(goodsId);
    // Only the held count changes colour: 3/10 has its 3 in the lacking colour, while 10/10
    // already counts as enough.
    add(richLabel({{Strprintf("%d/", held), held < need ? kLackText : kGoldText}, {Strprintf("%d", need), kNeedText}},
                  20, 1000),
        {.at = {0, -66}, .anchor = {0.5f, 0.5f}});
}

// The callback captures nothing and calls a static method, so the answer does not rely on this
// node still being there when the player confirms.
void SkillFragmentNode::_selectCallback()
{
    askToConfirm({.text = {{text("shifouqianwang"), kPlainText},
                           {Strprintf(" %s ", text("shilianzhen")), kValueText},
                           {text("dacailiao"), kPlainText}},
                  .onConfirm = [] { _confirmGoShilian(); }});
}

// Tests the player's level first and names the required one if it is not reached. In the city the
// event is registered ahead of the notification and the hero screen closes last; from the campaign
// the scene itself changes. In other scenes a confirmation has no effect.
void SkillFragmentNode::_confirmGoShilian()
{
    const int level = NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData().ShiLianZhen;
    if (user().level < level)
        return showText(Strprintf("%s%d%s", text("jueweidaoda"), level, text("ji")));
    switch (GetCurSceneState()) {
    case sceneState::City:
        traceEvents().registerEvent(eTraceEventType::OpenBuilding)->id = building::kTower;
        check(gameData().GetBuildInfo(building::kTower + 1), "GetBuildInfo failed");
        notify(kTraceBuilding, building::kTower);
        if (GameHeroPanel* panel = screen())
            panel->HideHeroPanel();
        break;
    case sceneState::Campaign: InitSceneTo(SceneInitType::Tower); break;
    default: break;
    }
}

Node* makeHeroFragmentTrace(int heroId, int quality, int need)
{
    return create<HeroFragmentTracePanel>(heroId, quality, need);
}

} // namespace wuxia
