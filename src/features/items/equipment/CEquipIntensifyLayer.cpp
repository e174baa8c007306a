/*
 * Runs a popup that strengthens one piece of equipment, by one level or by several with a single
 * message. The constructor builds the parts that stay, while UpdateIntensifyLayer empties and
 * refills m_content with what depends on the level and places the buttons to match. A tap goes
 * through CheckIntensify to SendIntensifyMsg; nothing changes on screen until kStrengthened
 * arrives, whose handler plays the result and refills the content. The piece is kept as the unique
 * id m_uid and looked up in the pack at each use, so the level shown is the pack's.
 */
#include "features/items/equipment/CEquipIntensifyLayer.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "features/items/ItemMessages.h"
#include "features/items/equipment/EquipmentGuideSteps.h"
#include "features/items/equipment/EquipmentParts.h"
#include "features/items/equipment/EquipmentRules.h"
#include "protocol/messages/Items.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/TouchPriorities.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

// Heights are written as kH minus a drop from the top edge, so kH - 75 comes to 453.
constexpr float kW = 406, kH = 528;
// Result kinds 1 to 3 index this at kind - 1, so kind 2 shows qianghua4.png.
constexpr std::array<std::string_view, 3> kWords{"qianghua_2_tx.png", "qianghua4.png", "qianghua5.png"};

} // namespace

CEquipIntensifyLayer* CEquipIntensifyLayer::create(int uid)
{
    // The required level itself is enough; below it the player reads a text with that level in the
    // middle.
    const int opensAt = featureLevels().EquipStrong;
    if (user().level < opensAt) {
        showText(Strprintf("%s%d%s", text("bengongneng"), opensAt, text("jikaifang")));
        return nullptr;
    }
    Node* panels = GetCurScenePanel();
    if (!check(panels, "CEquipIntensifyLayer::create failed"))
        return nullptr;
    return panels->add(wuxia::create<CEquipIntensifyLayer>(uid), {.z = 3});
}

CEquipIntensifyLayer::CEquipIntensifyLayer(int uid)
    : ModalLayer(priority::kEquipPopup), m_uid(uid), m_window(EWindowShowId::EquipStrengthen, this)
{
    loadAtlas(equipParts::kAtlas);
    m_frame = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", {kW, kH}));
    for (const float y : {kH - 208, kH - 360})
        m_frame->add(nineSlice("t_fengexian_007.png", {370, 4}), {.at = {kW / 2, y}});
    m_frame->add(nineSlice("t_xinxikuang_001.png", {100, 97}), {.at = {kW / 2, kH - 75}});

    // Without the piece or its table row the popup is still built, but m_item stays null and the
    // result effects fall back to a fixed point.
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    check(piece, "GetPackItemInfo failed");
    const auto* row = piece ? GoodConfig::instance()->GetGoodConfigData(piece->itemId) : nullptr;
    if (piece && check(row, "GetGoodConfigData failed")) {
        m_item = m_frame->add(ResourceData::GetGoodItemSprite(piece->itemId), {.at = {kW / 2, kH - 75}});
        keepClearOfGuideWords(m_item);
        keepClearOfGuideWords(
            m_frame->add(label(row->name, 18, ResourceData::GetColorByQua(row->quality)), {.at = {kW / 2, kH - 145}}));
    }

    auto* heading = m_frame->add(label(text("strong_string_1"), 20, kGoldText), {.at = {kW / 2, kH - 230}});
    // The ornaments follow the measured text: a heading 80 wide puts their inner ends 45 from the
    // middle on both sides.
    const float half = heading->getWidth() / 2;
    m_frame->add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = {kW / 2 - half - 5, kH - 230}, .anchor = kRight});
    m_frame->add(mirroredSprite("xiakecaoz_xiaotiao_01.png"), {.at = {kW / 2 + half + 5, kH - 230}, .anchor = kLeft});

    // A group of its own, so that a refill can clear it without losing the frame or the buttons.
    m_content = m_frame->add(group());
    Menu* buttons = m_frame->add(menu(priority::kEquipPopup - 1), {.z = 2});
    const Caption once{"pack_string_1", 25, kValueText};
    m_once = buttons->add(captionButton("t_anniu_054.png", once, [this] { menu_IntensifyItem(); }));
    m_many = buttons->add(button("t_anniu_054.png", [this] { menu_Intensify10Item(); }));
    // Kept apart from the button because its text changes with the number of levels on offer.
    m_manyCaption = m_many->add(label(text("pack_string_15"), 25, kValueText), {.at = centerOf(m_many)});
    auto* closer = buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = {kW - 10, kH - 20}});
    guide().registerButton(kStrengthenOnceButton, m_once);
    // After a strengthening her words leave the way to the next one in view.
    keepClearOfGuideWords(m_once);
    keepClearOfGuideWords(m_many);
    guide().registerButton(kStrengthenCloseButton, closer);

    observe(kStrengthened, [this](int kind) { ShowIntensifyEffect(kind); });
    // Has to come after the buttons exist, since it moves them and shows or hides the second one.
    UpdateIntensifyLayer();
    setTouchEnabled(true);
    popIn();
    windows().show(EWindowShowId::EquipStrengthen);
}

int CEquipIntensifyLayer::GetIntensifyNum(int uid) const
{
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    // A piece that is gone counts as level 0.
    return equipRules::GetIntensifyNum(user().level, piece ? piece->count : 0);
}

void CEquipIntensifyLayer::UpdateIntensifyLayer()
{
    // Without this the lines and costs of the former level would stay under the new ones.
    m_content->removeAllChildren();
    const PackItemInfo* piece = pack().GetPackItemInfo(m_uid);
    if (!check(piece, "GetPackItemInfo failed"))
        return;
    // For equipment, the pack's count field holds the strengthening level and not an amount.
    const int level = piece->count;
    m_content->add(label(equipParts::levelLine(level), 18, ResourceData::GetEquipColorByLv(level)),
                   {.at = {kW / 2, kH - 175}});
    const auto* row = EquipConfig::instance()->GetEquipConfigData(piece->itemId);
    if (check(row, "GetEquipConfigData failed"))
        equipParts::addAttributeGrid(m_content, EquipConfig::instance()->GetEquipAttributeData(piece->itemId, level),
                                     row->rates, {106, kH - 270}, 178);

    const int many = GetIntensifyNum(m_uid);
    // The second button needs a VIP level above 0 and at least two levels to gain; with one it
    // would only repeat the first.
    const bool both = user().vipLevel > 0 && many > 1;
    m_many->setVisible(both);
    // Two buttons stand at x 103 and 303; a single one takes the middle at 203.
    m_once->setPosition(both ? Point{kW / 2 - 100, kH - 430} : Point{kW / 2, kH - 430});
    if (both) {
        m_many->setPosition({kW / 2 + 100, kH - 430});
        m_manyCaption->setText(text("pack_string_16", many));
        addCost(kW / 2 + 100, equipRules::GetIntensifyCost(piece->itemId, level, many));
    }
    // At the top level there is no next step to price. The cost is centred on m_once, so the
    // button must have its position by now.
    if (level <= equipRules::kTopLevel - 1)
        addCost(m_once->getPosition().x, equipRules::GetIntensifyCost(piece->itemId, level, 1));
    // Each line of what it gives, and the costs under the buttons, one by one: the room between them is free.
    for (const Ref<Node>& line : m_content->getChildren())
        keepClearOfGuideWords(line.get());
}

void CEquipIntensifyLayer::addCost(float x, std::int64_t copper)
{
    auto* icon = m_content->add(sprite("ico_tongbi_003.png"), {.anchor = kLeft});
    auto* amount = m_content->add(label(utilString::resourcenumTostring(copper), 18), {.anchor = kLeft});
    // Centres icon and amount as one block: widths of 30 and 50 around x 203 start at 163, and the
    // amount follows at 193.
    const float left = x - (icon->getWidth() + amount->getWidth()) / 2;
    icon->setPosition({left, kH - 485});
    amount->setPosition({left + icon->getWidth(), kH - 485});
}

bool CEquipIntensifyLayer::CheckIntensify(int uid, int n, bool tellPlayer) const
{
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    if (!check(piece, "GetPackItemInfo failed"))
        return false;
    // The price covers all n levels, counted from the present one.
    const std::int64_t cost = equipRules::GetIntensifyCost(piece->itemId, piece->count, n);
    // An empty refusal means the strengthening may go ahead; otherwise it is the message to show.
    const std::string_view refusal = equipRules::strengthenRefusal(piece->count, n, user().level, user().copper, cost);
    if (!refusal.empty() && tellPlayer)
        showMessage(refusal);
    return refusal.empty();
}

void CEquipIntensifyLayer::SendIntensifyMsg(int uid, int n) const
{
    // This popup never lets ingots fill a gap, so autoIngots is fixed to false.
    sendAndLock(msg::StrengthenEquip{.uid = uid, .autoIngots = false, .levels = n});
}

void CEquipIntensifyLayer::menu_IntensifyItem()
{
    // Runs before the check, so the guide gets the tap even when the strengthening is refused.
    guide().advance(kStrengthenOnceButton);
    if (CheckIntensify(m_uid, 1, true))
        SendIntensifyMsg(m_uid, 1);
}

void CEquipIntensifyLayer::menu_Intensify10Item()
{
    // Worked out again at the tap, by the same call that set the caption and the price.
    const int n = GetIntensifyNum(m_uid);
    if (CheckIntensify(m_uid, n, true))
        SendIntensifyMsg(m_uid, n);
}

void CEquipIntensifyLayer::menu_CloseItem()
{
    // If the guide still waits for a strengthening when the player closes, that button is released
    // and the guide goes on with the step after closing.
    if (!guide().advance(kStrengthenCloseButton) && guide().isAt(kStrengthenOnceButton)) {
        guide().deactivateButton(kStrengthenOnceButton);
        guide().showNewbieGuidePanel(kStrengthenCloseButton.next());
    }
    popOut([this] { RemovePanel(); });
}

void CEquipIntensifyLayer::RemovePanel()
{
    // Pairs with the show call at the end of the constructor.
    windows().hide(EWindowShowId::EquipStrengthen);
    removeFromParent();
}

void CEquipIntensifyLayer::ShowIntensifyEffect(int kind)
{
    // The bound of 3 keeps the index inside kWords. A higher kind plays nothing, but the content
    // is refilled all the same.
    if (kind <= 0)
        ShowIntensifyFailed();
    else if (kind <= 3)
        ShowIntensifySuccess(kind);
    UpdateIntensifyLayer();
}

void CEquipIntensifyLayer::ShowIntensifySuccess(int kind)
{
    playSound(equipParts::kSuccessSound);
    // The picture sits at kH - 75, so 80 lower is kH - 155, the same height as the fallback.
    const Point at = m_item ? m_item->getPosition() - Point{0, 80} : Point{kW / 2, kH - 155};
    equipParts::playResult(m_frame, at, equipParts::kSuccessAnimation,
                           Picture(kWords[static_cast<std::size_t>(kind - 1)]));
}

void CEquipIntensifyLayer::ShowIntensifyFailed()
{
    const Point at = m_item ? m_item->getPosition() - Point{0, 80} : Point{kW / 2, kH - 155};
    equipParts::playResult(m_frame, at, equipParts::kFailureAnimation, Picture("qianghua3.png"));
}

} // namespace wuxia
