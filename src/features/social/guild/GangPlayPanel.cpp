/*
 * Shows the guild's stove: ten places for players fanning it, a log of notices, the store of pills
 * and the buttons to fan, add firewood and pick. Its data lives in the guild manager;
 * notifications tell the panel which part to redraw from there, while a new notice is handed over
 * directly. The stove level, picks left and button states are read on each update once the stove's
 * data has been received. Each place is a node of its own that keeps a copy of its player's data
 * and counts the time down by itself.
 */
#include "features/social/guild/GangPlayPanel.h"

#include "base/Format.h"
#include "config/Quality.h"
#include "config/SocialTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/heroes/PackManager.h"
#include "data/social/GangManager.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GuildRules.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr int kMenuPriority = GameGangPanel::kMenuPriority;
constexpr int kViewPriority = GameGangPanel::kListPriority;
constexpr float kFrameWidth = 78;
constexpr Size kLogSize{189, 229};
constexpr Size kStoreSize{189, 90};
constexpr float kLogWidth = 192;
constexpr float kStoreLine = 30;
constexpr float kPlatePadding = 22;

enum Tag { kPickingsLeft = 1, kLog, kStore, kStoveLevel };
constexpr int kTimeTag = 1;

// Up the left side of the stove, across its top and down its right side.
constexpr std::array<Point, GangManager::kBlastPositions> kPositions{{{317, 484},
                                                                      {317, 367},
                                                                      {317, 250},
                                                                      {317, 133},
                                                                      {465, 133},
                                                                      {726, 133},
                                                                      {874, 133},
                                                                      {874, 250},
                                                                      {874, 367},
                                                                      {874, 484}}};

Color plain()
{
    return colorOfQuality(kLowestQuality);
}

Color value()
{
    return colorOfQuality(5);
}

/// Scaled to the width of a position's frame.
Sprite* framed(Picture picture)
{
    Sprite* shown = sprite(std::move(picture));
    // Pictures of different sizes end up equally wide: one 156 wide is scaled by 0.5 to reach 78.
    // A picture without width keeps its scale, which avoids a division by zero.
    if (const float width = shown->getContentSize().width; width > 0)
        shown->setScale(kFrameWidth / width);
    return shown;
}

Node* separator(float length)
{
    // Made as an upright strip and turned by 90 degrees, so the length passed in becomes its width
    // on screen.
    auto* line = nineSlice("t_fengexian_002.png", {4, length});
    line->setRotation(90);
    return line;
}

} // namespace

BlastPositionNode::BlastPositionNode()
{
    setBlastInfo({});
    scheduleUpdate();
}

// Rebuilds the whole place, because a free and a taken one have different children. Player id 0
// stands for a free place, which gets just the frame and a placeholder picture, and no time label.
void BlastPositionNode::setBlastInfo(const BlastInfo& info)
{
    m_info = info;
    removeAllChildren();
    add(framed("t_touxiangkuang_002.png"));
    if (info.playerId == 0) {
        add(framed("t_houbutouxiang_001.png"), {.z = 1});
        return;
    }
    add(framed(ResourceData::GetUserIcon(info.sex != 0, info.head)), {.z = 1});
    add(sprite("hero_name.png"), {.at = {0, -30}, .z = 2});
    add(label(info.nickname, 15, plain()), {.at = {0, -30}, .z = 3});
    add(label("", 15, value()), {.at = {0, -50}, .z = 3, .tag = kTimeTag});
    // Fills in the time at once if the node is shown; otherwise the empty label waits for the next
    // update that finds it shown.
    update(0);
}

Label* BlastPositionNode::timeLabel() const
{
    return findChild<Label>(kTimeTag);
}

void BlastPositionNode::update(float)
{
    if (m_info.playerId == 0 || !isShown())
        return;
    // When there is no text for the time left, the label keeps the last one it showed.
    if (const auto left = guildRules::timeLeftText(m_info.time, gameData().GetServerTime()))
        if (Label* time = timeLabel())
            time->setText(*left);
}

GangPlayPanel::GangPlayPanel()
{
    loadAtlases({"gang_panel.plist", "pvp_panel.plist", "buzhen_panel.plist", "commonResource.plist"});
    buildBoxes();
    buildStove();
    buildButtons();
    buildViews();
    // The places must exist before updateAllBlastInfo() below, which writes to every entry of
    // m_positions. In the same way the two scroll updates need the views that buildViews()
    // creates.
    for (int i = 0; i < GangManager::kBlastPositions; ++i)
        m_positions[i] =
            add(create<BlastPositionNode>(), {.at = fromTopLeft(kPositions[i].x, kPositions[i].y), .z = 4});
    // Registered before the first fill. The notification with an index redraws a single place and
    // the one without redraws all, so a single change leaves the other nodes untouched.
    observe(kUpdateAllBlastInfo, [this] { updateAllBlastInfo(); });
    observe(kUpdateBlastInfo, [this](int index) { updateBlastInfo(index); });
    observe(kUpdateDrugScroll, [this] { updateDrugScroll(); });
    observe(kUpdateNoticeScroll, [this] { updateNoticeScroll(); });
    observe(kAddStoveNotice, [this](const StoveNoticeStruct& notice) { addNotice(notice); });
    updateAllBlastInfo();
    updateDrugScroll();
    updateNoticeScroll();
    scheduleUpdate();
    setVisible(false);
}

void GangPlayPanel::buildBoxes()
{
    add(nineSlice("t_zhutikuang_002.png", {927, 484}), {.at = fromTopLeft(17, 75), .anchor = kTopLeft});
    add(nineSlice("t_fengexian_004.png", {476, 4}), {.at = fromTopLeft(240, 81), .anchor = kLeft, .z = 1})
        ->setRotation(90);
    add(nineSlice("t_zhutikuang_003.png", {204, 236}), {.at = fromTopLeft(28, 86), .anchor = kTopLeft, .z = 1});
    add(nineSlice("t_zhutikuang_003.png", {204, 134}), {.at = fromTopLeft(28, 331), .anchor = kTopLeft, .z = 1});
    add(separator(200), {.at = fromTopLeft(130, 366), .z = 2});
    add(label(text("danyaoxiang"), 20, plain()), {.at = fromTopLeft(130, 349), .z = 2});
}

void GangPlayPanel::buildStove()
{
    add(sprite("gang_panel/bangpai_danlu_001.jpg"), {.at = fromTopLeft(252, 84), .anchor = kTopLeft, .z = 1});
    add(sprite("gang_panel/bangpai_danluding_001.png"), {.at = fromTopLeft(589, 156), .anchor = kTop, .z = 2});
    m_plate = add(nineSlice("t_shuzhiditu_001.png"), {.at = fromTopLeft(528, 426), .anchor = kTopLeft, .z = 2});
    add(label("", 18, value()), {.at = fromTopLeft(539, 445), .anchor = kLeft, .z = 3, .tag = kStoveLevel});
    add(label(text("shengyucishu"), 18, plain()), {.at = fromTopLeft(118, 485), .z = 2});
    add(label("0", 18, value()), {.at = fromTopLeft(158, 485), .anchor = kLeft, .z = 2, .tag = kPickingsLeft});
}

void GangPlayPanel::buildButtons()
{
    auto* buttons = add(menu(kMenuPriority), {.z = 3});
    m_pick = buttons->add(
        CControlTools::GetLabelButton3("t_anniu_036.png", {"quyao", 25, plain()}, plain(), [this] { _pick(); }),
        {.at = fromTopLeft(33, 499), .anchor = kTopLeft});
    // Builds one round button from three layers: the background at z 2, the button inside the menu
    // at z 3 and the caption at z 4. The caption is therefore a child of the panel, not of the
    // button. The press callback copies the member pointer, because it runs long after this lambda
    // and its arguments are gone.
    const auto bellows = [&](float x, std::string_view caption, void (GangPlayPanel::*press)()) {
        add(sprite("shilianzhen_zhuangbeibeijing_001.png"), {.at = fromTopLeft(x, 325), .z = 2, .scale = 0.69f});
        add(label(text(caption), 22, plain()), {.at = fromTopLeft(x, 325), .z = 4});
        return buttons->add(CControlTools::GetButton3("t_anniu_037.png", [this, press] { (this->*press)(); }),
                            {.at = fromTopLeft(x, 325), .scale = 0.68f});
    };
    m_fan = bellows(466, "gufeng", &GangPlayPanel::_fan);
    m_firewood = bellows(713, "tianchai", &GangPlayPanel::_firewood);
}

void GangPlayPanel::buildViews()
{
    m_log = add(create<ScrollView>(kLogSize, ScrollDirection::Vertical, kViewPriority),
                {.at = fromTopLeft(35, 319), .z = 2, .tag = kLog});
    m_store = add(create<ScrollView>(kStoreSize, ScrollDirection::Vertical, kViewPriority),
                  {.at = fromTopLeft(35, 462), .z = 2, .tag = kStore});
    // The store has lines of one fixed height to give here; the log does not, since its notices
    // wrap to different heights.
    m_store->setAutoAdapt(true, kStoreLine);
}

void GangPlayPanel::showPanel()
{
    GangBasePanel::showPanel();
    // The stove is asked for only while the manager does not record it as asked, so reopening the
    // page uses the data already held.
    if (!gang().getIsAskedGangPlayerInfo())
        sendAndLock(msg::AskStove{});
}

void GangPlayPanel::updateBlastInfo(int index)
{
    // The index arrives with a notification, so one outside the places is ignored instead of
    // reaching past the array.
    if (index >= 0 && index < GangManager::kBlastPositions)
        m_positions[index]->setBlastInfo(gang().getBlasterInfo(index));
}

void GangPlayPanel::updateAllBlastInfo()
{
    for (int i = 0; i < GangManager::kBlastPositions; ++i)
        updateBlastInfo(i);
}

void GangPlayPanel::updateDrugScroll()
{
    Node* container = m_store->getContainer();
    container->removeAllChildren();
    const std::vector<DrugCount>& drugs = gang().getDrugInfo().drugs;
    const auto n = static_cast<int>(drugs.size());
    for (int i = 0; i < n; ++i) {
        auto* line = container->add(richLabel(guildRules::drugRow(drugs[i]), 18));
        // Centres each line by its measured width and stacks the lines from the top: with 3 drugs
        // they are placed at 90, 60 and 30.
        line->setPosition({(kStoreSize.width - line->getContentSize().width) / 2, (n - i) * kStoreLine});
    }
    const float height = n * kStoreLine;
    m_store->setContentSize({kStoreSize.width, height});
    // Lines up the top of the content with the top of the 90 high view. One drug gives an offset
    // of 60, three give 0, and five give 90 - 150 = -60.
    m_store->setContentOffset({0, kStoreSize.height - height});
}

void GangPlayPanel::addNotice(const StoveNoticeStruct& notice)
{
    Node* container = m_log->getContainer();
    // The line is built first because its wrapped height decides how far everything else moves.
    auto* line = richLabel(guildRules::noticeRuns(notice), 18, kLogWidth);
    const float height = line->getContentSize().height;
    for (Node* shown : container->getChildren())
        shown->setPosition(shown->getPosition() + Point{0, height + 20});
    container->add(line, {.at = {0, height + 5}});
    const float content = m_log->getContentSize().height + height + 20;
    m_log->setContentSize({kLogSize.width, content});
    // A short log stands at the top of the view; a long one shows its newest line at the bottom.
    m_log->setContentOffset({0, content < kLogSize.height ? kLogSize.height - content : 0});
}

void GangPlayPanel::updateNoticeScroll()
{
    m_log->getContainer()->removeAllChildren();
    m_log->setContentSize({kLogSize.width, 0});
    // An empty log gets the offset that addNotice() would work out for no content. The size must
    // be reset as well, since addNotice() adds to the current one and would otherwise keep the
    // height of the removed lines.
    m_log->setContentOffset({0, kLogSize.height});
    // Each notice pushes up those before it, so the last one in the list ends up lowest.
    for (const StoveNoticeStruct& notice : gang().getVecStoveNotice())
        addNotice(notice);
}

void GangPlayPanel::update(float)
{
    // Until the data arrives, the labels keep the texts they were built with and the buttons are
    // left alone.
    if (!isShown() || !gang().getIsReceivedGangPlayInfo())
        return;
    const DrugInfo& stock = gang().getDrugInfo();
    if (auto* level = findChild<Label>(kStoveLevel)) {
        level->setText(guildRules::stoveLevelText(stock.stoveExp));
        // Measured after the text is set, so the plate fits the new text: a label 100 wide gives a
        // plate of 122. Its height stays as it is.
        m_plate->setContentSize({level->getContentSize().width + kPlatePadding, m_plate->getContentSize().height});
    }
    if (auto* left = findChild<Label>(kPickingsLeft))
        left->setText(std::to_string(stock.restPickCount));
    m_pick->setEnabled(stock.restPickCount >= 1);
    m_fan->setEnabled(!gang().getIsMeWinding());
}

void GangPlayPanel::_fan()
{
    // A full stove is answered here with a message, and no request is sent.
    if (gang().getIsBlastPositionFull())
        return showMessage("stove_wind_full");
    sendAndLock(msg::TakeBlasterPosition{});
}

void GangPlayPanel::_firewood()
{
    // The same table value is shown in the question and passed on as the dialog's cost, so the two
    // can't differ. The request goes out only on confirmation.
    const int cost = PartyValueSet::instance()->GetPartyValueSetData().AddFireNeedYuanBao;
    askToConfirm({.text = {{text("querenhuafei"), plain()},
                           {std::to_string(cost), value()},
                           {text("tianchai_prompt_2"), plain()}},
                  .onConfirm = [] { sendAndLock(msg::AddFirewood{}); },
                  .cost = cost});
}

void GangPlayPanel::_pick()
{
    // An empty store is reported before the pack is looked at. The number of picks left is not
    // tested here, because update() disables the button when it falls below 1. With a full pack
    // nothing is sent.
    if (!guildRules::hasPills(gang().getDrugInfo()))
        return showMessage("none_drug_prompt");
    if (!pack().IsPackFull(true))
        sendAndLock(msg::TakePill{});
}

} // namespace wuxia
