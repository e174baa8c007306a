/*
 * Combines a piece of equipment with a scroll and materials into another piece, and leads the
 * player to where a missing ingredient is found. The popup draws the piece, its ingredients and
 * the result from the recipe; the button runs CheckCombine and then SendCombineMsg, and the
 * answer, kCombined, redraws the popup for the new piece. A tap on an ingredient offers to go to
 * its source, and accepting registers a trace event or changes the scene and closes the popup.
 * m_uid names the piece on show and moves on with each success.
 */
#include "features/items/equipment/CEquipCombineLayer.h"

#include "base/Check.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "config/CampaignTables.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/PackManager.h"
#include "features/campaign/CampaignRules.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/CFBUi.h"
#include "features/city/map/BulidScene.h"
#include "features/items/ItemMessages.h"
#include "features/items/equipment/EquipmentGuideSteps.h"
#include "features/items/equipment/EquipmentParts.h"
#include "features/items/equipment/EquipmentRules.h"
#include "features/mainui/SceneGame.h"
#include "protocol/messages/Items.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/TouchPriorities.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

// The frame's size. Heights below are written as kH less the distance from the top edge, so kH -
// 70 is 458.
constexpr float kW = 615, kH = 528;

// Null both for a missing piece and for one without a recipe; callers treat the two alike unless
// they check the piece first.
const EquipCombineConfigData* recipeOf(const PackItemInfo* piece)
{
    if (!piece)
        return nullptr;
    return EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(piece->itemId);
}

// Finds where an ingredient can be won. The callers read a positive result as a copy's id, a
// negative one as the tower and zero as nowhere to go.
int traceCopyOf(int goodsId, int recipeId)
{
    const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigData(recipeId);
    if (!check(recipe, "GetEquipCombineConfigData failed"))
        return 0;
    std::vector<CopyConfigData> copies;
    for (const auto& [id, copy] : CopyConfig::instance()->GetCopyConfigDatas())
        copies.push_back(copy);
    const equipRules::EliteLimits elite{
        .record = [](int copyId) -> const CreamCopyInfo* { return gameData().GetCreamCopyInfo(copyId); },
        .fightsPerGate = gameLimits().CreamNum,
        .resets = VipConfig::instance()->GetResetCopyNum(user().vipLevel)};
    return equipRules::itemTraceCopy(goodsId, *recipe, copies, elite);
}

/// The popup leaves, and so do the bag and the hero screen that it stood over.
void leaveForTrace()
{
    if (CEquipCombineLayer* popup = CEquipCombineLayer::getSingletonPtr())
        popup->RemovePanel();
    notify(kHidePackForTrace);
    notify(kHideHeroForTrace);
}

} // namespace

// A recipeId below 1 makes a slot that looks up no source, as for the piece being combined.
CEquipCombineItem::CEquipCombineItem(int goodsId, int have, int need, int recipeId)
{
    setContentSize({100, 97});
    setAnchor(kCenter);
    const Point middle{50, 48.5f};
    add(ResourceData::GetGoodItemSprite(goodsId), {.at = middle});
    const auto* row = GoodConfig::instance()->GetGoodConfigData(goodsId);
    if (!check(row, "GetGoodConfigData failed"))
        return;
    add(label(row->name, 18, ResourceData::GetColorByQua(row->quality)), {.at = {50, -15}});
    // Equipment shows no count. For other goods the two labels meet at x 50: with 3 of 5 the left
    // one reads 3 in the lack colour and the right one /5.
    if (row->type != GoodsType::Equipment) {
        add(label(std::to_string(have), 18, have < need ? kLackText : kGainText), {.at = {50, -35}, .anchor = kRight});
        add(label(Strprintf("/%d", need), 18), {.at = {50, -35}, .anchor = kLeft});
    }
    if (recipeId >= 1)
        m_target = traceCopyOf(goodsId, recipeId);
}

void CEquipCombineItem::activate()
{
    MenuItem::activate();
    if (m_target == 0)
        return;
    std::string place;
    // A negative target stands for the tower, which has a fixed name and no row in the copy table.
    if (m_target < 0) {
        place = text("shilianzhen");
    } else if (const auto* copy = CopyConfig::instance()->GetCopyConfigData(m_target);
               check(copy, "GetCopyConfigData failed")) {
        place = copy->CopyName;
    }
    // The Ref keeps this slot alive while the question is open, since redrawing or closing the
    // popup removes the slot from its parent.
    auto* dialog = CGameMessageDlg::create(true, [self = Ref<CEquipCombineItem>(this)] { self->callbackTraceItem(); });
    if (!dialog)
        return;
    dialog->SetItemVisible(true, false);
    // The colour marks go in as arguments because inside the format string their percent sign
    // would be read as a conversion.
    dialog->ShowGameMessageDlg(
        Strprintf("%s%s %s%s %s%s?", "%cffffff", text("qianwang"), "%cffea00", place, "%cffffff", text("huoqucailiao")),
        true);
}

// Sends the player to the source that activate named. A closed map or a closed tower shows a
// message and returns early, which leaves the popup standing.
void CEquipCombineItem::callbackTraceItem()
{
    const sceneState scene = GetCurSceneState();
    if (m_target > 0) {
        const auto* copy = CopyConfig::instance()->GetCopyConfigData(m_target);
        if (!check(copy, "GetCopyConfigData failed"))
            return;
        const MapId map{copy->LocatedMap, copy->CopyType};
        if (!CheckOpenMap(map))
            return showMessage("dituweikaifang");
        // The loop keeps the last id above zero: gates of 101, 102 and 0 give 102.
        int gate = 0;
        for (const int id : copy->gates)
            if (id > 0)
                gate = id;
        if (scene == sceneState::City) {
            // With a trace already under way in the city, nothing new is registered and the popup
            // stays.
            if (const BulidScene* city = BulidScene::getSingletonPtr(); city && city->IsTraceBuild())
                return;
            *traceEvents().registerEvent(eTraceEventType::Gate) = {m_target, gate, true};
            // The event is registered before the notice goes out, so it is already there for
            // whoever answers the notice.
            notify(kTraceBuilding, building::kCampaign);
        } else if (scene == sceneState::Campaign) {
            // The map is changed first, and the campaign's own panel is then told which copy to
            // trace.
            if (CFBScene* maps = CFBScene::getSingletonPtr())
                maps->CreateFBMap(map, EM_FBMAP_SCROLLTYPE::Auto);
            *traceEvents().registerEvent(eTraceEventType::Gate) = {m_target, gate, false};
            if (CFBUi* ui = CFBUi::getSingletonPtr())
                ui->TraceFB(m_target);
        }
    } else {
        if (!gameData().CheckBuildOpen(building::kTower))
            return showText(text("shoufengtaizhuizhong", featureLevels().ShiLianZhen));
        if (scene == sceneState::City) {
            traceEvents().registerEvent(eTraceEventType::OpenBuilding)->id = building::kTower;
            notify(kTraceBuilding, building::kTower);
        } else {
            // Away from the city there is no map to move: the tower has a scene of its own.
            InitSceneTo(SceneInitType::Tower);
        }
    }
    // Comes last, as it removes the popup that holds this slot; the dialog's Ref still keeps the
    // slot itself alive.
    leaveForTrace();
}

// Returns null when the player's level is too low or the scene has no panel node, so callers must
// allow for it. Otherwise the popup is a child of that panel node.
CEquipCombineLayer* CEquipCombineLayer::create(int uid)
{
    const int opensAt = featureLevels().Synthe;
    if (user().level < opensAt) {
        showText(Strprintf("%s%d%s", text("bengongneng"), opensAt, text("jikaifang")));
        return nullptr;
    }
    Node* panels = GetCurScenePanel();
    if (!check(panels, "CEquipCombineLayer::create failed"))
        return nullptr;
    return panels->add(wuxia::create<CEquipCombineLayer>(uid), {.z = 3});
}

CEquipCombineLayer::CEquipCombineLayer(int uid)
    : ModalLayer(priority::kEquipPopup), m_uid(uid), m_window(EWindowShowId::EquipCombine, this)
{
    loadAtlas(equipParts::kAtlas);
    m_frame = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", {kW, kH}), {.at = fromCenter(0, -18)});
    m_frame->add(sprite("xiakacaoz_hechengdi.png"), {.at = {kW / 2, kH - 210}});
    m_frame->add(nineSlice("t_fengexian_007.png", {585, 4}), {.at = {kW / 2, kH - 365}});
    // Five empty boxes, drawn once. UpdateCombineLayer puts the piece, the scroll and three
    // materials at the same points, so a change here must be made there too.
    for (const Point at :
         {Point{296, kH - 268}, Point{120, kH - 175}, Point{212, kH - 70}, Point{385, kH - 70}, Point{475, kH - 175}})
        m_frame->add(nineSlice("t_xinxikuang_001.png", {100, 97}), {.at = at});
    // What depends on the piece goes in this group, which UpdateCombineLayer empties; the frame's
    // boxes and buttons are left alone.
    m_content = m_frame->add(group(), {.z = 1});
    Menu* buttons = m_frame->add(menu(priority::kEquipPopup - 1), {.z = 2});
    auto* closer = buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = {kW - 10, kH - 20}});
    auto* combine = buttons->add(
        captionButton("t_anniu_054.png", {"pack_string_2", 25, kValueText}, [this] { menu_CombineItem(); }),
        {.at = {514, kH - 452}});
    guide().registerButton(kCombineCloseButton, closer);
    guide().registerButton(kCombineButton, combine);

    observe(kCombined, [this](const CombinedEquip& combined) { ShowCombineSuccess(combined); });
    UpdateCombineLayer(uid);
    setTouchEnabled(true);
    popIn();
    // Paired with the hide in RemovePanel.
    windows().show(EWindowShowId::EquipCombine);
}

// Rebuilds the content from the pack for the given piece, at opening and again after each success.
// A piece that isn't in the pack leaves the content empty.
void CEquipCombineLayer::UpdateCombineLayer(int uid)
{
    m_uid = uid;
    m_content->removeAllChildren();
    Menu* slots = m_content->add(menu(priority::kEquipPopup - 1));
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    if (!check(piece, "GetPackItemInfo failed"))
        return;
    // The piece itself is in hand, so its recipe id is 0 and a tap on it offers no journey.
    slots->add(wuxia::create<CEquipCombineItem>(piece->itemId, 1, 1, 0), {.at = {296, kH - 268}});

    const EquipCombineConfigData* recipe = recipeOf(piece);
    if (!recipe) {
        // A piece at the top of its line has no recipe: said in the log, and shown.
        debugLog("GetEquipCombineConfigDataByEquipId failed");
        m_content->add(label(text("strong_string_2"), 25, kGoldText), {.at = {150, kH - 424}, .anchor = kLeft});
        return;
    }
    const auto place = [&](int id, int need, Point at) {
        slots->add(wuxia::create<CEquipCombineItem>(id, pack().GetPackItemNum(id), need, recipe->Good_ID), {.at = at});
    };
    place(recipe->Good_ID, 1, {120, kH - 175});
    const std::array<Point, 3> places{{{212, kH - 70}, {385, kH - 70}, {475, kH - 175}}};
    // Starts at 1, so ingredient 0 gets no slot here. Ingredient 1 goes to places[0], and places
    // has room for k up to 3; an id of zero leaves its box empty.
    for (std::size_t k = 1; k < recipe->ingredients.size(); ++k)
        if (const Ingredient& material = recipe->ingredients[k]; material.id != 0)
            place(material.id, material.count, places[k - 1]);

    m_content->add(nineSlice("t_xinxikuang_001.png", {100, 97}), {.at = {82, kH - 424}});
    m_content->add(ResourceData::GetGoodItemSprite(recipe->Des_Good_ID), {.at = {82, kH - 424}});
    const auto* result = GoodConfig::instance()->GetGoodConfigData(recipe->Des_Good_ID);
    if (check(result, "GetGoodConfigData failed"))
        m_content->add(label(result->name, 18, ResourceData::GetColorByQua(result->quality)),
                       {.at = {150, kH - 390}, .anchor = kLeft});
    // For equipment the count is the level. The result's line and attributes are worked out at the
    // level of the present piece.
    const int level = piece->count;
    m_content->add(label(equipParts::levelLine(level), 18, ResourceData::GetEquipColorByLv(level)),
                   {.at = {150, kH - 424}, .anchor = kLeft});
    if (const auto* row = EquipConfig::instance()->GetEquipConfigData(recipe->Des_Good_ID);
        check(row, "GetEquipConfigData failed"))
        equipParts::addAttributeGrid(m_content,
                                     EquipConfig::instance()->GetEquipAttributeData(recipe->Des_Good_ID, level),
                                     row->rates, {195, kH - 458}, 145);
}

// An empty refusal means that the piece can be combined. Without a recipe both numbers are zero
// and combineRefusal gets the null recipe to judge. With tellPlayer false the check is silent.
bool CEquipCombineLayer::CheckCombine(int uid, bool tellPlayer) const
{
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    const EquipCombineConfigData* recipe = recipeOf(piece);
    const int scrolls = recipe ? pack().GetPackItemNum(recipe->Good_ID) : 0;
    const int shortfall = recipe ? equipRules::combineShortfall(equipRules::materialsOf(*recipe, pack())) : 0;
    const std::string_view refusal = equipRules::combineRefusal(recipe, scrolls, shortfall);
    if (!refusal.empty() && tellPlayer)
        showMessage(refusal);
    return refusal.empty();
}

void CEquipCombineLayer::SendCombineMsg(int uid) const
{
    const EquipCombineConfigData* recipe = recipeOf(pack().GetPackItemInfo(uid));
    if (!recipe)
        return;
    // The recipe names the scroll by item id, but the message needs the uid of a scroll in the
    // pack; the first one found is used.
    const std::vector<PackItemInfo> scrolls = pack().GetPackItemInfoById(recipe->Good_ID);
    if (!check(!scrolls.empty(), "GetPackItemInfoById failed"))
        return;
    sendAndLock(msg::CombineEquip{.autoIngots = false, .scrollUid = scrolls.front().uid, .equipUid = uid});
}

void CEquipCombineLayer::menu_CombineItem()
{
    guide().advance(kCombineButton);
    if (!pack().EquipCombineLvShort(m_uid))
        return menu_Combine_Certain();
    // The popup may have closed or moved on to another piece while the question was open, so it is
    // looked up again and its uid compared. A question asked for piece 12 does nothing once the
    // popup shows piece 15.
    askToConfirm({.text = {{text("zhuangbeiwufabeidai"), kValueText}}, .onConfirm = [uid = m_uid] {
                      if (CEquipCombineLayer* popup = getSingletonPtr(); popup && popup->uid() == uid)
                          popup->menu_Combine_Certain();
                  }});
}

void CEquipCombineLayer::menu_Combine_Certain()
{
    // Checked at the moment of sending, so a change in the pack while the question was open is
    // taken into account.
    if (CheckCombine(m_uid, true))
        SendCombineMsg(m_uid);
}

void CEquipCombineLayer::menu_CloseItem()
{
    popOut([this] { RemovePanel(); });
    guide().advance(kCombineCloseButton);
}

// Removes the popup at once, without popping out; menu_CloseItem calls it after the animation, and
// leaveForTrace calls it directly.
void CEquipCombineLayer::RemovePanel()
{
    windows().hide(EWindowShowId::EquipCombine);
    removeFromParent();
}

void CEquipCombineLayer::ShowCombineSuccess(const CombinedEquip& combined)
{
    playSound(equipParts::kSuccessSound);
    // The effect is added to the frame, because the update below empties m_content at once.
    equipParts::playResult(m_frame, centerOf(m_frame), equipParts::kSuccessAnimation, Picture("hecheng_2_tx.png"));
    if (combined.takenOff)
        showMessage("zhuangbeiyiwufabeidai");
    // The new piece takes the old one's place, and m_uid with it, so the player can go straight on
    // to its next recipe.
    UpdateCombineLayer(combined.newUid);
}

} // namespace wuxia
