/*
 * Shows one column for each hill with its output now and at the next level, the price of that
 * level, and either an upgrade button or a countdown that can be bought off. The constructor
 * builds the widgets without figures; showing the panel starts the worker animations and the
 * scheduled update, which copies the resource records into the columns. A changed record therefore
 * appears by itself at the next update. The static senders look the record up again and check it
 * before they send a request.
 */
#include "features/city/storage/CGameHilltecPanel.h"

#include "base/Strings.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "engine/action/Animate.h"
#include "protocol/messages/Build.h"
#include "shell/dialogs/CBuyCoolTime.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "widgets/CTimeSlider.h"

namespace wuxia {
namespace {

// Null when the table has no row for the next level; callers take that as the highest level
// reached.
const HillTecConfigData* nextLevelOf(const ResourceInfo& hill)
{
    return HillTecConfig::instance()->find(hill.id, hill.level + 1);
}

} // namespace

CGameHilltecPanel* CGameHilltecPanel::getSingletonPtr(bool build)
{
    // A panel is created only on request, when none exists yet and the scene has a dialog layer.
    // Otherwise the call just returns what the base class holds, which can be null.
    if (Node* dialogs = build && !Panel::getSingletonPtr() ? GetCurSceneDialog() : nullptr)
        dialogs->add(create<PanelContainer>(create<CGameHilltecPanel>()));
    return Panel::getSingletonPtr();
}

CGameHilltecPanel::CGameHilltecPanel()
{
    loadAtlas("cangku_panel.plist");
    add(nineSlice("t_zhutikuang_001.png", {751, 436}), {.at = fromTopLeft(472, 268)});
    add(nineSlice("t_zhutikuang_002.png", {719, 411}), {.at = fromTopLeft(472, 268)});
    add(nineSlice("t_fengexian_001.png", {398, 4}), {.at = fromTopLeft(473, 267), .rotation = 90});
    add(sprite("cangku_shitoutubiao_001.png"), {.at = fromTopLeft(356, 204)});
    add(sprite("cangku_mutou_001.png"), {.at = fromTopLeft(640, 182)});

    auto* buttons = add(menu(kTraits.touchPriority - 1), {.z = 1});
    buttons->add(button("t_anniu_020.png", [this] { HideHilltecPanel(); }), {.at = fromTopLeft(836, 60)});
    for (int i = 0; i < std::ssize(m_columns); ++i) {
        Column& column = m_columns[i];
        column.hill = &kHills[i];
        // The titles stand 356 apart but the column contents 360, so the second title is at 295 +
        // 356 = 651 while its contents are shifted by 360.
        const Point title = fromTopLeft(295 + 356 * i, 92);
        add(nineSlice("hecheng_cailiaobiaoti_001.png", {354, 56}), {.at = title});
        column.title = add(label("", 20, kHeaderText), {.at = title});
        buildColumn(column, 360 * i, buttons);
    }

    // The names rely on the order of kHills, stone first and lumber second. Another order would
    // play each work animation at the other hill's picture.
    auto& [quarry, woods] = m_columns;
    quarry.worker = add(mirroredSprite({}), {.at = fromTopLeft(260, 185)});
    woods.worker = add(sprite(), {.at = fromTopLeft(723, 200)});
}

void CGameHilltecPanel::buildColumn(Column& column, float left, Menu* buttons)
{
    const auto at = [left](float right, float down) { return fromTopLeft(left + right, down); };

    column.outputNow = addOutputRow(*column.hill, left, 264, kAshText);
    column.outputNext = addOutputRow(*column.hill, left, 316, kValueText);
    add(sprite("t_zhixiangjiantou_001.png"), {.at = at(292, 290)});

    add(label(text("shengjisuoxu"), 18, kAshText), {.at = at(288, 348)});
    add(sprite("ico_shi_003.png"), {.at = at(188, 380)});
    column.stoneCost = add(label("", 18, kAshText), {.at = at(203, 378), .anchor = kLeft});
    add(sprite("ico_mu_003.png"), {.at = at(330, 380)});
    column.lumberCost = add(label("", 18, kAshText), {.at = at(345, 378), .anchor = kLeft});
    add(sprite("t_fengexian_002.png"), {.at = at(288, 406), .rotation = 90});

    // The callbacks keep a copy of the kind, so they depend on neither the column nor the panel.
    const int kind = column.hill->kind;
    column.upgrade = buttons->add(captionButton("t_anniu_001.png", {"shengji", 18}, [kind] { SendLevelUp(kind); }),
                                  {.at = at(288, 436)});
    column.buyOff = buttons->add(button("t_anniu_035.png", [kind] { CBuyCoolTime::show(BuyCoolType::Hill, kind); }),
                                 {.at = at(350, 436), .visible = false});
    column.timeBar = add(create<CTimeSlider>("t_shuaxinshijiandi_001.png", "t_shuaxinshijiantiao_001.png"),
                         {.at = at(248, 436), .visible = false});
}

Label* CGameHilltecPanel::addOutputRow(const Hill& hill, float left, float down, Color color)
{
    add(sprite("t_xinxibeijing_001.png"), {.at = fromTopLeft(left + 294, down)});
    add(label(text("danrencanshu:"), 20, color), {.at = fromTopLeft(left + 208, down)});
    add(sprite(hill.icon), {.at = fromTopLeft(left + 276, down)});
    return add(label("", 20, color), {.at = fromTopLeft(left + 296, down), .anchor = kLeft});
}

void CGameHilltecPanel::ShowHilltecPanel()
{
    // Old actions are stopped first, so that showing the panel twice does not run two loops on one
    // worker.
    for (const Column& column : m_columns) {
        column.worker->stopAllActions();
        column.worker->run(act::forever(act::animate(column.hill->workAnimation)));
    }
    scheduleUpdate();
    open([this] { update(0); });
}

void CGameHilltecPanel::HideHilltecPanel()
{
    for (const Column& column : m_columns)
        column.worker->stopAllActions();
    unscheduleUpdate();
    close();
}

void CGameHilltecPanel::update(float)
{
    if (!isShown())
        return;
    // A hill without a record is skipped and its column keeps what it showed before.
    for (Column& column : m_columns)
        if (const ResourceInfo* record = gameData().GetResourceInfo(column.hill->kind))
            updateColumn(column, *record);
}

void CGameHilltecPanel::updateColumn(Column& column, const ResourceInfo& record)
{
    column.title->setText(Strprintf("%slv%d", text(column.hill->techniqueKey), record.level));
    // Both output rows are for a single farmer, the default of hourlyOutputText, so they compare
    // the levels regardless of how many farmers work there.
    column.outputNow->setText(hourlyOutputText(record.yield, record.period));

    const HillTecConfigData* next = nextLevelOf(record);
    column.outputNext->setText(next ? hourlyOutputText(next->Yield, next->Period) : text("yimanji"));
    column.stoneCost->setText(next ? utilString::resourcenumTostring(next->Stone) : "");
    column.lumberCost->setText(next ? utilString::resourcenumTostring(next->Lumber) : "");

    // The upgrade button shares its place with the time bar and the buy-off button, so exactly one
    // of the two sets is visible.
    column.upgrade->setVisible(!record.upgrading);
    column.buyOff->setVisible(record.upgrading);
    column.timeBar->setVisible(record.upgrading);
    column.timeBar->InitTimeSlider({record.upgrading, record.startTime, record.endTime});
    column.timeBar->UpdateTimeSlider();
}

void CGameHilltecPanel::SendLevelUp(int kind)
{
    const ResourceInfo* hill = gameData().GetResourceInfo(kind);
    if (!hill || hill->upgrading)
        return;
    // A technique may rise up to the player's own level but not past it: at player level 10, a
    // technique at 9 can still go to 10, while one at 10 is refused.
    if (hill->level >= user().level)
        return showMessage("houshangkejilimit");
    const HillTecConfigData* next = nextLevelOf(*hill);
    if (!next)
        return showMessage("yimanji");
    if (user().checkResouceEnough(true, 0, 0, next->Stone, next->Lumber))
        sendAndLock(msg::RaiseHillTechnique{kind});
}

void CGameHilltecPanel::SendCoolTime(int kind)
{
    const ResourceInfo* hill = gameData().GetResourceInfo(kind);
    if (!hill || !hill->upgrading)
        return;
    // The price is worked out from the end time at the moment of the call and sent along; a price
    // of 0 sends nothing.
    if (const auto cost = static_cast<int>(gameData().GetCoolIngot(hill->endTime)); cost != 0)
        sendAndLock(msg::FinishWork{msg::WorkKind::HillTechnique, kind, cost});
}

} // namespace wuxia
